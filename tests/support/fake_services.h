#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "state/services.h"

namespace corvale::test {

// Returns at once and records what was asked of it.
class InstantPacer final : public Pacer {
public:
    std::vector<std::string> calls;  // "wait 2", "continue", "pause 0.5"
    bool quit = false;

    void waitSeconds(double s) override { calls.push_back("wait " + fmt(s)); }
    void waitForContinue() override { calls.push_back("continue"); }
    void pause(double s) override { calls.push_back("pause " + fmt(s)); }
    bool quitting() const override { return quit; }

private:
    static std::string fmt(double s)
    {
        std::string t = std::to_string(s);
        while (!t.empty() && t.back() == '0') t.pop_back();
        if (!t.empty() && t.back() == '.') t.pop_back();
        return t;
    }
};

// Records every sound and track in the order asked: "sound x.wav", "sync x.wav",
// "media x.mp3", "media-silent x.mp3", "stop". With a log set, writes them there too, among
// whatever else a test logs.
class RecordingAudio final : public Audio {
public:
    std::vector<std::string> events;
    std::vector<std::string>* log = nullptr;

    void playSound(const std::string& n) override { note("sound " + n); }
    void playSoundSync(const std::string& n) override { note("sync " + n); }
    void playMedia(const std::string& t, bool off) override
    {
        note((off ? "media-silent " : "media ") + t);
    }
    void stopMedia() override { note("stop"); }
    bool heard(const std::string& e) const
    {
        for (const auto& x : events)
            if (x == e) return true;
        return false;
    }

private:
    void note(const std::string& e)
    {
        events.push_back(e);
        if (log) log->push_back(e);
    }
};

// Answers questions and input boxes from a script and records every message.
class ScriptedDialogs final : public Dialogs {
public:
    struct Shown {
        std::string title, text;
        DialogIcon icon = DialogIcon::None;
    };
    std::vector<Shown> messages;
    std::deque<bool> answers;                       // for askYesNo
    std::deque<std::optional<std::string>> inputs;  // for inputBox

    void message(const std::string& t, const std::string& x) override
    {
        messages.push_back({t, x});
    }
    bool askYesNo(const std::string& t, const std::string& x, DialogIcon icon) override
    {
        messages.push_back({t, x, icon});
        if (answers.empty()) throw std::logic_error("unscripted question: " + x);
        bool a = answers.front();
        answers.pop_front();
        return a;
    }
    std::optional<std::string> inputBox(const std::string& t, const std::string& p,
                                        const std::string&) override
    {
        messages.push_back({t, p});
        if (inputs.empty()) throw std::logic_error("unscripted input box: " + p);
        auto a = inputs.front();
        inputs.pop_front();
        return a;
    }
};

}  // namespace corvale::test
