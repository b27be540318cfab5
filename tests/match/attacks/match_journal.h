#pragma once

// One journal for everything a match shows, plays and waits for, in the order it happens:
// a fight view, an audio and a pacer that all write their lines into it.

#include <string>
#include <vector>

#include "match/fight_view.h"
#include "state/services.h"

namespace corvale::test {

struct MatchJournal {
    std::vector<std::string> lines;
    void note(std::string line) { lines.push_back(std::move(line)); }
};

class JournalView final : public FightView {
public:
    explicit JournalView(MatchJournal& j) : j_(j) {}
    void showCommentary(const std::string& t) override { j_.note("commentary: " + t); }
    void showEvent(const std::string& t) override { j_.note("event: " + t); }
    void showWelcome(const std::string& t) override { j_.note("welcome: " + t); }
    void showAttacker(Side a) override { j_.note(std::string("attacker ") + side(a)); }
    void showNoAttacker() override { j_.note("attacker none"); }
    void showWp(Side s, int wp) override
    {
        j_.note(std::string("wp ") + side(s) + " " + std::to_string(wp));
    }
    void showRoundDamage(Side s, const std::string& t) override
    {
        j_.note(std::string("round damage ") + side(s) + " " + t);
    }
    void showBleeding(Side s, int n) override
    {
        j_.note(std::string("bleeding ") + side(s) + " " + std::to_string(n));
    }
    void showAttitude(const std::string& t) override { j_.note("attitude: " + t); }
    void showContinueButton(bool v) override { j_.note(v ? "continue shown" : "continue hidden"); }

private:
    static const char* side(Side s) { return s == Side::Player ? "player" : "opponent"; }
    MatchJournal& j_;
};

class JournalAudio final : public Audio {
public:
    explicit JournalAudio(MatchJournal& j) : j_(j) {}
    void playSound(const std::string& n) override { j_.note("sound " + n); }
    void playSoundSync(const std::string& n) override { j_.note("sync " + n); }
    void playMedia(const std::string& t, bool off) override
    {
        j_.note((off ? "media-silent " : "media ") + t);
    }
    void stopMedia() override { j_.note("stop"); }

private:
    MatchJournal& j_;
};

class JournalPacer final : public Pacer {
public:
    explicit JournalPacer(MatchJournal& j) : j_(j) {}
    void waitSeconds(double s) override { j_.note("wait " + std::to_string(static_cast<int>(s))); }
    void waitForContinue() override { j_.note("continue"); }
    void pause(double s) override { j_.note("pause " + std::to_string(s)); }
    bool quitting() const override { return false; }

private:
    MatchJournal& j_;
};

}  // namespace corvale::test
