#pragma once

#include "platform/screen.h"

namespace corvale {

class ClickLabel;

// The title screen "colin": the title picture with four hot spots, New Game (Label1), Load
// Game (Label2), Hall of Champions (Label3) and Exit (Label4). Shown at start-up and on return
// from the Hall of Champions.
class TitleScreen final : public Screen {
    Q_OBJECT
public:
    TitleScreen(App& app, QWidget* parent);

    // Rewrites "hof.sav", reads "svi.col", enables Load Game when a slot is in use and starts
    // the intro music; the file work waits while the App holds it (App::whenShown).
    void load() override;
    // The window manager's close on the title is the Exit hot spot.
    void exitRequested() override;

private:
    void newGame();
    void loadGame();
    void hallOfChampions();
    void exitGame();
    // Load Game answers only while a save slot is in use (a code above 0).
    void enableLoadGame();

    ClickLabel* newGame_;
    ClickLabel* loadGame_;
    ClickLabel* hall_;
    ClickLabel* exit_;
};

}  // namespace corvale
