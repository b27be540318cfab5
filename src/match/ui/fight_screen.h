#pragma once

#include <QLabel>

#include "match/attack_contract.h"
#include "match/round_driver.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/screen.h"

namespace corvale {

// The arena: both fighters with their names, portraits and WP, the commentary and the event
// line. The start picture runs the whole match inside its click handler; the screen that the
// match's follow-up opens replaces this one, which is deleted once that handler has returned.
class FightScreen final : public Screen, public FightView, public MatchHost {
    Q_OBJECT
public:
    FightScreen(App& app, QWidget* parent);
    void load() override;

    // The attacks the match is fought with (the game's own unless a test gives others).
    void setAttacks(AttackRoutines& attacks) { attacks_ = &attacks; }
    bool matchRunning() const { return running_; }

    // FightView (the widget's own show event stays reachable)
    using Screen::showEvent;
    void showCommentary(const std::string& text) override;
    void showEvent(const std::string& text) override;
    void showWelcome(const std::string& text) override;
    void showAttacker(Side attacker) override;
    void showNoAttacker() override;
    void showWp(Side side, int wp) override;
    void showRoundDamage(Side side, const std::string& text) override;
    void showBleeding(Side side, int perRound) override;
    void showAttitude(const std::string& text) override;
    void showContinueButton(bool visible) override;

    // MatchHost
    void showOrders() override;
    void endOfRegularDay() override;
    void afterSemiFinal() override;
    void afterFinal() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void startClicked();
    void continueClicked();
    QLabel* label(const char* name, QRect place, FontFamily family, double points,
                  const QString& colour, Qt::Alignment align);

    AttackRoutines* attacks_;
    bool running_ = false;
    bool ready_ = false;  // the set-up found a fighter and an opponent
    QLabel *playerName_, *opponentName_, *playerWp_, *opponentWp_;
    QLabel *playerRound_, *opponentRound_, *playerBleed_, *opponentBleed_;
    QLabel *playerBleedIcon_, *opponentBleedIcon_;
    QLabel *attitude_, *favourName_, *favourText_, *welcome_, *commentary_, *event_;
    QLabel *playerPortrait_, *opponentPortrait_, *weapon_;
    ClickLabel *start_, *continue_;
};

}  // namespace corvale
