/*
 * Carries out one retirement and announces it, with the same pop-up class serving the roster and
 * the league. The Retiree value given by each subclass selects the background, the container that
 * is checked and the retirement function. All the work is done in load, so the state has changed
 * before the player sees the text, and the OK button only closes the pop-up.
 */
#include <QLabel>
#include <QPalette>

#include "persistence/hall_of_fame_file.h"
#include "persistence/save_game.h"
#include "personnel/retirement.h"
#include "personnel/ui/personnel_controls.h"
#include "platform/app.h"
#include "platform/fonts.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "state/game_state.h"

namespace corvale {
namespace {

constexpr int Width = 848;  // 12720 x 8475 twips
constexpr int Height = 565;

enum class Retiree { Roster, League };

// ygretire and oretire: the notice of one warrior's retirement at a season's end, for the
// roster or league slot in UiState.handOverValue. Everything happens as it opens; OK closes.
// A notice with nobody to announce closes unseen.
class RetirementNoticePopup : public Popup {
public:
    RetirementNoticePopup(App& app, QWidget* parent, Retiree who) : Popup(app, parent), who_(who)
    {
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        setFixedSize(Width, Height);
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, Qt::black);
        setPalette(palette);
        setBackground(who == Retiree::Roster ? "bg_ygretire.jpg" : "bg_oretire.jpg");

        // In pixels the text box is at 40, 64 and measures 481 by 137: 7215 / 15 = 481.
        text_ = makeTextLabel(this, "Label1", px(600), px(960), px(7215), px(2055),
                              FontGentiumBookBasic, 12, "white");
        text_->setWordWrap(true);
        ClickLabel* ok = makePictureButton(app, this, "Image1", px(9000), px(5880), px(2940),
                                           px(1575), "btn_ok.png", "OK", "");
        connect(ok, &ClickLabel::clicked, this, [this] {
            app_.audio().playSound("train.wav");
            accept();
        });
    }

    void load() override
    {
        GameState& state = app_.state();
        const int slot = state.ui.handOverValue;
        // Tested before the retirement runs, so the sound follows the slot as it was on opening.
        // inRange comes first to keep a bad slot number from being used as an index.
        const bool occupied = who_ == Retiree::Roster
                                  ? state.roster.inRange(slot) && !state.roster[slot].isEmpty()
                                  : state.league.inRange(slot) && !state.league[slot].isEmpty();
        if (occupied && state.ui.musicOff == 0) app_.audio().playSound("retire.wav");
        const RetirementNotice notice =
            who_ == Retiree::Roster ? retireRosterWarrior(state, app_.rng(), slot)
                                    : retireLeagueWarrior(state, app_.rng(), app_.lists(), slot);
        // Leaving here also skips the write of the hall of fame below.
        if (!notice.shown) {
            closeUnseen(*this);
            return;
        }
        text_->setText(toQString(notice.text));
        // A new member is kept at once, so a quit before the next save does not lose him.
        if (notice.hallEntry != 0 && !writeHallOfFameFile(state, app_.saveFolder()))
            app_.dialogs().message(GameTitle, hallOfFameNotWrittenMessage());
    }

private:
    Retiree who_;
    QLabel* text_ = nullptr;
};

// Fixes the Retiree, which leaves a constructor that takes just the app and the parent, like that
// of the other registered pop-ups.
class RosterRetirementNotice : public RetirementNoticePopup {
public:
    RosterRetirementNotice(App& app, QWidget* parent)
        : RetirementNoticePopup(app, parent, Retiree::Roster)
    {
    }
};

class LeagueRetirementNotice : public RetirementNoticePopup {
public:
    LeagueRetirementNotice(App& app, QWidget* parent)
        : RetirementNoticePopup(app, parent, Retiree::League)
    {
    }
};

}  // namespace

CORVALE_REGISTER_POPUP("ygretire", RosterRetirementNotice);
CORVALE_REGISTER_POPUP("oretire", LeagueRetirementNotice);

}  // namespace corvale
