// The quest outcome "questres": a warrior's quest has run out; what became of him is decided
// as the screen loads and told in two lines.

#include "development/quest_outcome.h"
#include "development/ui/development_controls.h"
#include "platform/app.h"
#include "platform/fonts.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "state/game_state.h"

namespace corvale {
namespace {

// Loading this screen changes the game: load() settles the quest and shows the result, and the
// close button only ends the music and the pop-up.
class QuestOutcomeScreen : public Popup {
public:
    QuestOutcomeScreen(App& app, QWidget* parent);
    void load() override;

private:
    QLabel* text_ = nullptr;
    QLabel* gold_ = nullptr;
};

QuestOutcomeScreen::QuestOutcomeScreen(App& app, QWidget* parent) : Popup(app, parent)
{
    frameDevelopmentPopup(*this, 10500, 10500);
    setBackground("bg_questres.jpg");
    text_ = twipLabel(this, "Label1", 4080, 2280, 4695, 1650);
    styleLabel(text_, FontGentiumBookBasic, 15.75, true, "black", Qt::AlignCenter);
    text_->setWordWrap(true);
    gold_ = twipLabel(this, "Label2", 1440, 6840, 7575, 615);
    styleLabel(gold_, FontSeagramTfb, 21.75, false, "yellow", Qt::AlignCenter);
    gold_->setStyleSheet("background-color: rgb(64, 64, 64);");
    // Hidden from the start, or the label's grey strip would show with no text in it until load()
    // decides.
    gold_->hide();
    ClickLabel* close = twipPictureButton(app_, this, "Image1", "btn_close.png", 3840, 7920, 2940,
                                          1575, {}, "Close");
    connect(close, &ClickLabel::clicked, this, [this] {
        // Ends the music load() began.
        app_.audio().stopMedia();
        app_.audio().playSound("train.wav");
        accept();
    });
}

void QuestOutcomeScreen::load()
{
    GameState& state = app_.state();
    // The roster slot comes from the UI state. It needs no range check here, as questOutcomeDue()
    // is false for a slot outside 1-3.
    const int slot = state.ui.handOverValue;
    // This test comes before the music and the rolls, so a second load for the same quest neither
    // plays nor rolls again and leaves the texts as they are.
    if (!questOutcomeDue(state, slot)) return;  // nothing to tell, nothing changes
    app_.audio().playMedia("questmus.mp3", state.ui.musicOff == 1);
    // The outcome has to be kept in a variable: resolving ends the quest, so the texts cannot be
    // asked for again.
    const QuestOutcome out = resolveQuestOutcome(state, app_.rng(), app_.lists(), slot);
    text_->setText(toQString(out.text));
    gold_->setText(toQString(out.goldText));
    gold_->setVisible(!out.goldText.empty());
}

}  // namespace

CORVALE_REGISTER_POPUP("questres", QuestOutcomeScreen);

}  // namespace corvale
