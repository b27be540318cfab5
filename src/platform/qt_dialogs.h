#pragma once

#include "state/services.h"

namespace corvale {

// Message boxes and the input box as Qt dialogs over the active window.
class QtDialogs final : public Dialogs {
public:
    void message(const std::string& title, const std::string& text) override;
    bool askYesNo(const std::string& title, const std::string& text, DialogIcon icon) override;
    std::optional<std::string> inputBox(const std::string& title, const std::string& prompt,
                                        const std::string& initial) override;
};

}  // namespace corvale
