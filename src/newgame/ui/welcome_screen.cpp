/*
 * Builds the page in the constructor: a background picture, four fixed text labels laid out from a
 * local table, and the hub frame. Work that needs the running game is left to load, which fills
 * the status bar and then starts the music with the app's state, random source and audio. The
 * registration at the end ties the class to the name "mainint", the same name the constructor
 * passes to the hub frame.
 */
#include "newgame/ui/welcome_screen.h"

#include "hub/ui/hub_frame.h"
#include "newgame/ui/new_game_pictures.h"
#include "newgame/welcome_music.h"
#include "platform/app.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/text.h"

namespace corvale {

WelcomeScreen::WelcomeScreen(App& app, QWidget* parent) : Screen(app, parent)
{
    setBackground(WelcomeBackgroundPicture);
    struct Text {
        const char* name;
        int left, top, width, height;
        const char* text;
    };
    // Adjacent literals are joined with nothing between them, so each piece except the last of a
    // text ends in its own blank.
    const Text texts[] = {
        {"Label3", 296, 184, 777, 57,
         "Welcome to the world of Corvale, Master! Feel free to skip this section and click on "
         "your choice if you're familar with the game. "},
        {"Label4", 296, 248, 793, 145,
         "The first thing you may want to do is click the Roster Management button to the left "
         "and assign a warrior to be your Primary Fighter, which designates him to fight all of "
         "your matches unless you assign a new one between fights. Look over all your warriors' "
         "stats carefully and choose one you think will be able to fight battles most "
         "effectively. Usually this is the warrior with highest average stats in the first 3 "
         "categories, but even with much higher stats, lucky hits and upsets can and do happen."},
        {"Label19", 312, 400, 761, 89,
         "Make sure to train your other two warriors and build them up for future use, or in "
         "case of injury or death. The Roster screen allows you to assign training, release "
         "fighters, send them on Quests and use performance enhancing Brews as well."},
        {"Label5", 392, 488, 609, 25, "Go ahead and get started, and good luck!"},
    };
    for (const Text& t : texts) {
        QLabel* label = makeLabel(this, t.name, t.left, t.top, t.width, t.height);
        styleLabel(label, FontGentiumBookBasic, 14.25, true, "black",
                   Qt::AlignHCenter | Qt::AlignTop);
        label->setText(toQString(t.text));
    }
    addHubFrame(*this, "mainint");
}

void WelcomeScreen::load()
{
    fillHubStatusBar(*this);
    // The roll comes from the app's random source, so with music on a load moves the random
    // sequence forward.
    playWelcomeMusic(app_.state(), app_.rng(), app_.audio());
}

CORVALE_REGISTER_SCREEN("mainint", WelcomeScreen);

}  // namespace corvale
