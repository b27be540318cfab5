#pragma once

// One journal for everything a match shows, plays and waits for, in the order it happens:
// a fight view, an audio and a pacer that all write their lines into it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "match/fight_view.h"
#include "state/services.h"

namespace corvale::test {

// A kept transcript beside these tests. The tests folder comes from the build (the fixtures
// folder's parent), not from __FILE__, which a compiler cache may leave relative to the build.
inline std::filesystem::path keptTranscript(const char* name)
{
    return std::filesystem::path(CORVALE_TEST_DATA_DIR).parent_path() / "match" / "attacks" / name;
}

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

// Compares a transcript with the one kept beside the test. With CORVALE_UPDATE_GOLDEN set to a
// folder outside the source tree, the new transcript is written there for review and the test
// fails, so a run that rewrote nothing can never pass as a check.
inline void compareWithKeptTranscript(const std::string& actual, const std::filesystem::path& kept)
{
    namespace fs = std::filesystem;
    if (const char* folder = std::getenv("CORVALE_UPDATE_GOLDEN")) {
        std::error_code ec;
        const fs::path out = fs::weakly_canonical(fs::path(folder), ec) / kept.filename();
        const fs::path tests =
            fs::weakly_canonical(kept.parent_path().parent_path().parent_path(), ec);
        const auto [end, _] = std::mismatch(tests.begin(), tests.end(), out.begin(), out.end());
        if (end == tests.end()) {
            ADD_FAILURE() << "CORVALE_UPDATE_GOLDEN must name a folder outside the tests: " << out;
            return;
        }
        std::ofstream file(out, std::ios::binary);
        file << actual;
        file.close();
        if (!file) {
            ADD_FAILURE() << "could not write the new transcript to " << out;
            return;
        }
        ADD_FAILURE() << "new transcript written to " << out << "; review it against " << kept
                      << " and copy it over";
        return;
    }
    std::ifstream in(kept, std::ios::binary);
    ASSERT_TRUE(in) << "missing kept transcript " << kept;
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_EQ(actual, ss.str());
}

}  // namespace corvale::test
