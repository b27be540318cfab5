// The start-up bench's yardsticks: a bare Qt window of the frame's size showing one picture and
// nothing else. Given a file, the picture is that file, read and decoded as the game reads the
// title's ("corvale_bare_window data/bg_colin.jpg"); given --fill, it is a picture of the
// window's size filled with one colour, so that no file is read and no image plugin loaded.
// Like the game under the bench, it writes the time of its first painted frame to the file
// CORVALE_FIRST_PAINT_FILE names, then ends.
#include <QApplication>
#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <cstdio>
#include <utility>

#include "platform/first_paint.h"
#include "platform/frame.h"

namespace {

class PictureWindow final : public QWidget {
public:
    explicit PictureWindow(QPixmap picture) : picture_(std::move(picture)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawPixmap(rect(), picture_);
    }

private:
    QPixmap picture_;
};

QPixmap filledPicture()
{
    QPixmap picture(corvale::Frame::kWidth, corvale::Frame::kHeight);
    picture.fill(QColor(40, 28, 20));
    return picture;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: corvale_bare_window PICTURE | --fill\n");
        return 2;
    }
    const QString what = QString::fromLocal8Bit(argv[1]);
    PictureWindow window(what == "--fill" ? filledPicture() : QPixmap(what));
    window.setFixedSize(corvale::Frame::kWidth, corvale::Frame::kHeight);
    window.show();
    corvale::afterFirstPaint(window, [] {
        corvale::writeFirstPaintTimeIfAsked();
        QApplication::exit(0);
    });
    return QApplication::exec();
}
