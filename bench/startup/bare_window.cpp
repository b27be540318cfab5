// The start-up bench's yardstick: a bare Qt window of the frame's size showing one picture,
// the title's, and nothing else. Like the game under the bench, it writes the time of its
// first painted frame to the file CORVALE_FIRST_PAINT_FILE names, then ends.
#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <cstdio>

#include "platform/first_paint.h"
#include "platform/frame.h"

namespace {

class PictureWindow final : public QWidget {
public:
    explicit PictureWindow(const QString& file) : picture_(file) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawPixmap(rect(), picture_);
    }

private:
    QPixmap picture_;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: corvale_bare_window PICTURE\n");
        return 2;
    }
    PictureWindow window(QString::fromLocal8Bit(argv[1]));
    window.setFixedSize(corvale::Frame::kWidth, corvale::Frame::kHeight);
    window.show();
    corvale::afterFirstPaint(window, [] {
        corvale::writeFirstPaintTimeIfAsked();
        QApplication::exit(0);
    });
    return QApplication::exec();
}
