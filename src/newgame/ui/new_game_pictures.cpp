/*
 * Shows a picture on a label, or styles the label with bold white centred text when showPicture
 * returns false.
 */
#include "newgame/ui/new_game_pictures.h"

#include <QLabel>

#include "platform/app.h"
#include "platform/controls.h"
#include "platform/fonts.h"

namespace corvale {

void showPictureOrText(App& app, QLabel* label, const char* picture, const QString& text)
{
    if (showPicture(app, label, picture)) return;
    styleLabel(label, FontGentiumBookBasic, 18, true, "white", Qt::AlignCenter);
    label->setText(text);
}

}  // namespace corvale
