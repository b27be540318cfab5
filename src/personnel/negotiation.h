#pragma once

// Renewing an expired contract at a season's end: the warrior's mood decides his answer and
// whether he names prices per season for contracts of 1 to 5 seasons (ContractOffer 1 to 5,
// element 1 the dearest); the player takes an offer the gold covers or lets him go.

#include <array>
#include <string>

#include "state/game_state.h"
#include "state/random.h"

namespace corvale {

inline constexpr const char* DeclineCaption = "Choose Not to Resign Warrior";
inline constexpr const char* RefusalExitCaption = "Exit Contract Screen";
inline constexpr int GladBandMax = 300;       // discontent up to this: glad
inline constexpr int ReluctantBandMax = 470;  // up to this: reluctant; above: refusal

enum class ContractBand { Glad, Reluctant, Refusal };

// What the negotiation dialog shows after its draws.
struct ContractTalk {
    bool valid = false;  // false: no negotiation for this slot; nothing was drawn or changed
    ContractBand band = ContractBand::Refusal;
    int discontent = 0;
    std::string reply;
    std::array<bool, ContractOfferSlots> offered{};          // element k-1: offer of k seasons
    std::array<std::string, ContractOfferSlots> captions{};  // "1 Season - 250 Gold per season"
    std::string declineCaption = DeclineCaption;
};

// True when roster slot 1-3 holds a warrior whose contract has expired and who has not been
// dealt with in this contract phase.
bool canNegotiate(const GameState& state, int slot);

// The negotiation's draws for slot 1-3, in order: discontent 1..500, the Intangibles step
// (1..220, then 25..50), the Loyalty step (1..40, then 25..50), the reply, then the prices
// (glad: 50..120, four rating tests 1..220 each with 25..50, Intangibles 1..220 with 10..30,
// the Loyalty discount 1..50 with 10..35 per cent; reluctant: 90..170, five tests 1..200 each
// with 30..60), each longer-to-shorter step 20..60 (30..80). The running price is kept in
// whole hundredths, each offer stored rounded half to even; a Greedy Pig adds 5% to every
// offer, rounded the same way. The offers are shown from the 1-season one on, up to the first
// the gold does not cover: as the 1-season offer is the dearest, that is all five or none,
// even where a longer, cheaper offer alone would be affordable. The talk marks whose offers
// are on the table (UiState.contractTalkSlot): this slot's when he names prices, nobody's
// after a refusal, which leaves the offers of the talk before as they were. A slot
// canNegotiate refuses changes nothing.
ContractTalk openContractTalk(GameState& state, RandomSource& rng, int slot);

// The player takes the offer of `seasons` (1-5): its price is paid once, the contract runs
// that many seasons at that price and the slot is settled. False, and nothing changes, when
// the slot cannot negotiate, the offers on the table are not from his talk (none after a
// refusal) or the offer is not shown (contractOfferShown).
bool acceptContractOffer(GameState& state, int slot, int seasons);

// True when the offer of `seasons` (1-5) is shown: the gold covers it and every shorter one.
bool contractOfferShown(const GameState& state, int seasons);

// The player lets him go (or leaves after a refusal): the slot is settled, nothing else.
void declineContract(GameState& state, int slot);

}  // namespace corvale
