#include "newgame/ui/new_game_pictures.h"

#include <QLabel>

#include "platform/app.h"
#include "platform/controls.h"

namespace corvale {

void showPictureOrText(App& app, QLabel* label, const char* picture, const QString& text)
{
    const QPixmap pixmap = *picture ? app.picture(picture) : QPixmap();
    if (!pixmap.isNull()) {
        label->setPixmap(pixmap);
        label->setScaledContents(true);
        return;
    }
    styleLabel(label, "Gentium Book Basic", 18, true, "white", Qt::AlignCenter);
    label->setText(text);
}

}  // namespace corvale
