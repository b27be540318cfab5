#pragma once

#include <optional>
#include <string>

namespace corvale {

// The few things the rules need from the platform. The Qt layer implements them; tests use
// the instant and scripted versions in tests/support.

// Every wait the game makes goes through the pacer.
class Pacer {
public:
    virtual ~Pacer() = default;
    // Wait this long while the interface stays alive; ends at once when the program quits.
    virtual void waitSeconds(double seconds) = 0;
    // Wait until the player presses the space bar or the continue picture.
    virtual void waitForContinue() = 0;
    // A pause that repaints the screen but takes no input.
    virtual void pause(double seconds) = 0;
    // True once the program is closing: loops that wait must stop.
    virtual bool quitting() const = 0;
    // The continue picture of a screen was clicked: ends the wait for continue in progress.
    // A continue given while no such wait runs is ignored (it never skips a later line).
    virtual void signalContinue() {}
};

// Wave sounds and music. Bare names are resolved in the game's data folder; a missing file or
// a missing sound device is skipped silently.
class Audio {
public:
    virtual ~Audio() = default;
    // Start a wave sound and return at once; one wave sound at a time.
    virtual void playSound(const std::string& name) = 0;
    // Play a wave sound and return when it has ended.
    virtual void playSoundSync(const std::string& name) = 0;
    // Replace the current track by this mp3 and start it once from its beginning;
    // silent (but running) when musicOff is true.
    virtual void playMedia(const std::string& track, bool musicOff) = 0;
    // Stop and forget the current track; nothing happens when none plays.
    virtual void stopMedia() = 0;
};

// The icon a message box shows; the game's boxes have none unless they ask to stop the game.
enum class DialogIcon { None, Critical };

// Message boxes and the input box.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A message with an OK button and no icon.
    virtual void message(const std::string& title, const std::string& text) = 0;
    // A Yes/No question, Yes the default button; true for Yes.
    virtual bool askYesNo(const std::string& title, const std::string& text,
                          DialogIcon icon = DialogIcon::None) = 0;
    // The input box; nothing when the player cancels.
    virtual std::optional<std::string> inputBox(const std::string& title, const std::string& prompt,
                                                const std::string& initial) = 0;
};

// A pacer that never waits, for games played without a window (tests, the soak, benchmarks).
class NoWaitPacer final : public Pacer {
public:
    void waitSeconds(double) override {}
    void waitForContinue() override {}
    void pause(double) override {}
    bool quitting() const override { return false; }
};

// Audio that plays nothing.
class SilentAudio final : public Audio {
public:
    void playSound(const std::string&) override {}
    void playSoundSync(const std::string&) override {}
    void playMedia(const std::string&, bool) override {}
    void stopMedia() override {}
};

}  // namespace corvale
