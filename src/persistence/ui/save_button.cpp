/*
 * Forwards to the longer saveGame overload, handing it the popup as a callback.
 */
#include "persistence/ui/save_button.h"

#include "platform/app.h"

namespace corvale {

SaveOutcome saveGame(App& app)
{
    return saveGame(app.state(), app.audio(), app.dialogs(), app.saveFolder(),
                    [&app] { app.showPopup("savegame"); });
}

}  // namespace corvale
