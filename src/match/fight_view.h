#pragma once

// What the fight screen shows, as the round driver and the attack routines write it. The
// screen implements it with its labels; tests and the benchmark keep a transcript instead.

#include <string>
#include <vector>

#include "state/match_state.h"

namespace corvale {

class FightView {
public:
    virtual ~FightView() = default;
    // Label7: the commentary.
    virtual void showCommentary(const std::string& text) = 0;
    // Label9: the event line (surrender, death, favour and injury events); "" empties it.
    virtual void showEvent(const std::string& text) = 0;
    // Label8: the welcome text; "" empties it.
    virtual void showWelcome(const std::string& text) = 0;
    // Label1 / Label4: the attacker's name yellow, the other white. Both white with
    // showNoAttacker.
    virtual void showAttacker(Side attacker) = 0;
    virtual void showNoAttacker() = 0;
    // Label3 / Label6: a side's willpower.
    virtual void showWp(Side side, int wp) = 0;
    // Label10 / Label11: a side's loss this round as "N-", or "" to empty it.
    virtual void showRoundDamage(Side side, const std::string& text) = 0;
    // Label12 with Image4 / Label13 with Image5: a side's bleeding per round (shown once there
    // is bleeding).
    virtual void showBleeding(Side side, int perRound) = 0;
    // Label14: "Current Attitude: " and the opponent's shown attitude.
    virtual void showAttitude(const std::string& text) = 0;
    // Image3: the continue picture of manual pacing.
    virtual void showContinueButton(bool visible) = 0;
};

// A view that keeps everything it is asked to show, in order, as lines such as
// "commentary: ...", "event: ...", "wp player 38". Used where no screen is open.
class TranscriptFightView final : public FightView {
public:
    std::vector<std::string> lines;
    std::string commentary, event, welcome, attitude;
    std::string playerRoundDamage, opponentRoundDamage;
    int playerWp = 0, opponentWp = 0, playerBleeding = 0, opponentBleeding = 0;
    bool continueVisible = false;
    bool recordLines = true;  // false keeps only the latest values and makes no line

    void showCommentary(const std::string& t) override
    {
        commentary = t;
        if (recordLines) lines.push_back("commentary: " + t);
    }
    void showEvent(const std::string& t) override
    {
        event = t;
        if (recordLines) lines.push_back("event: " + t);
    }
    void showWelcome(const std::string& t) override
    {
        welcome = t;
        if (recordLines) lines.push_back("welcome: " + t);
    }
    void showAttacker(Side a) override
    {
        if (recordLines)
            lines.push_back(a == Side::Player ? "attacker player" : "attacker opponent");
    }
    void showNoAttacker() override
    {
        if (recordLines) lines.push_back("attacker none");
    }
    void showWp(Side s, int wp) override
    {
        (s == Side::Player ? playerWp : opponentWp) = wp;
        if (recordLines) lines.push_back(std::string("wp ") + name(s) + " " + std::to_string(wp));
    }
    void showRoundDamage(Side s, const std::string& t) override
    {
        (s == Side::Player ? playerRoundDamage : opponentRoundDamage) = t;
        if (recordLines) lines.push_back(std::string("round damage ") + name(s) + " " + t);
    }
    void showBleeding(Side s, int n) override
    {
        (s == Side::Player ? playerBleeding : opponentBleeding) = n;
        if (recordLines)
            lines.push_back(std::string("bleeding ") + name(s) + " " + std::to_string(n));
    }
    void showAttitude(const std::string& t) override
    {
        attitude = t;
        if (recordLines) lines.push_back("attitude: " + t);
    }
    void showContinueButton(bool v) override
    {
        continueVisible = v;
        if (recordLines) lines.push_back(v ? "continue shown" : "continue hidden");
    }

private:
    static const char* name(Side s) { return s == Side::Player ? "player" : "opponent"; }
};

}  // namespace corvale
