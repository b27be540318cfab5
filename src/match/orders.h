#pragma once

// The manager's orders during a match.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "state/game_state.h"

namespace corvale {

struct OrderChoice {
    std::string_view caption;
    std::string_view tooltip;
    bool coach;  // "coach.wav" follows "train.wav"
};

// The six orders, top to bottom (Image1 to Image6).
inline constexpr std::array<OrderChoice, 6> OrderChoices = {{
    {"Normal Attack", "Perform a single, normal attack using the gladiator's judgement.", false},
    {"Normal Attack until end of match",
     "Perform normal attacks using the gladiator's judgement until the match ends.", true},
    {"Defensive Attack",
     "Perform a single, cautious attack favoring defense. Reduces your damage, but also reduces their chance to hit and damage.",
     false},
    {"Defensive Attack until end of match",
     "Perform a cautious attack favoring defense until the end of the match.", false},
    {"Lunge Attack!",
     "Perform a single, all-out aggressive attack that can do 2-4X damage, but leave your warrior more open himself.",
     true},
    {"Precision Vein Attack",
     "Attempt a precise attack with the intent to cause bleeding if successful. Does less damage overall, however.",
     true},
}};

// Opening the orders: every opening starts from a normal, non-cautious order.
void openOrders(GameState& state);
// Order 1-6 as picked.
void giveOrder(GameState& state, int order);
// The sounds of order 1-6, played one after the other to their end.
std::vector<std::string> orderSounds(int order);

}  // namespace corvale
