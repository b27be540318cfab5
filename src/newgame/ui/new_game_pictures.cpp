#include "newgame/ui/new_game_pictures.h"

#include <QLabel>

#include "platform/app.h"
#include "platform/controls.h"

namespace corvale {

void showPictureOrText(App& app, QLabel* label, const char* picture, const QString& text)
{
    if (showPicture(app, label, picture)) return;
    styleLabel(label, "Gentium Book Basic", 18, true, "white", Qt::AlignCenter);
    label->setText(text);
}

}  // namespace corvale
