#pragma once

#include <QTimer>
#include <string>

#include "platform/screen.h"

namespace corvale::test {

// Puts a stand-in under a screen or pop-up name for the life of the object, then restores
// what was registered before (or nothing), so a screen can be tested without the real
// targets it opens.
class ScopedScreen {
public:
    ScopedScreen(std::string name, ScreenEntry entry) : name_(std::move(name))
    {
        if (const ScreenEntry* old = findScreen(name_)) saved_ = *old;
        registerScreen(name_, std::move(entry));
    }
    ~ScopedScreen() { registerScreen(name_, saved_); }
    ScopedScreen(const ScopedScreen&) = delete;
    ScopedScreen& operator=(const ScopedScreen&) = delete;

    // A plain screen that does nothing.
    static ScreenEntry blankScreen()
    {
        return {[](App& a, QWidget* p) -> Screen* { return new Screen(a, p); }, nullptr};
    }
    // A pop-up that runs `onShow` when it is shown modally, then closes.
    template <typename F>
    static ScreenEntry popup(F onShow)
    {
        return {nullptr, [onShow](App& a, QWidget* p) -> Popup* {
                    auto* popup = new Popup(a, p);
                    QTimer::singleShot(0, popup, [popup, onShow] {
                        onShow(*popup);
                        popup->accept();
                    });
                    return popup;
                }};
    }
    // No screen of that name.
    static ScreenEntry none() { return {}; }

private:
    std::string name_;
    ScreenEntry saved_;
};

}  // namespace corvale::test
