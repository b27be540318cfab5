/*
 * Plays out the renewal of an expired contract: draws decide the warrior's mood and prices, then
 * the player accepts or declines. openContractTalk leaves the prices in state.contractOffers, and
 * state.ui.contractTalkSlot records whose they are; acceptContractOffer relies on both. Accepting
 * and declining each set contractSettled, after which canNegotiate refuses the slot. The order of
 * the draws matters, since moving one changes every result after it for the same random sequence.
 */
#include "personnel/negotiation.h"

#include "newgame/trait_names.h"
#include "personnel/contract_replies.h"
#include "state/match_state.h"
#include "state/rounding.h"

namespace corvale {
namespace {

constexpr long long Hundredths = 100;

// One rating test: a draw 1..testMax not above the rating adds a draw lo..hi (in hundredths).
void ratingStep(RandomSource& rng, long long& price, int rating, int testMax, int lo, int hi)
{
    // The second draw happens only when the test passes, so the number of draws varies. A rating
    // of 110 against 220 passes half the time.
    if (rng.randomInt(1, testMax) <= rating) price += rng.randomInt(lo, hi) * Hundredths;
}

// The mood step of one factor: a draw 1..testMax not above the value calms him, else he is
// annoyed, by 25..50 either way.
void moodStep(RandomSource& rng, int& discontent, int value, int testMax)
{
    if (rng.randomInt(1, testMax) <= value) {
        discontent -= rng.randomInt(25, 50);
    } else {
        discontent += rng.randomInt(25, 50);
    }
}

std::string offerCaption(int seasons, int price)
{
    return std::to_string(seasons) + (seasons == 1 ? " Season - " : " Seasons - ") +
           std::to_string(price) + " Gold per season";
}

void priceGlad(GameState& state, RandomSource& rng, const RosterWarrior& w)
{
    // Works from the 5-season price up to the 1-season one. Only the stored copy is rounded: 111
    // gold less 15 per cent is 9435 hundredths, stored as 94, and a step of 40 then gives 13435,
    // stored as 134.
    long long p = rng.randomInt(50, 120) * Hundredths;
    for (int rating : {w.strength, w.speed, w.agility, w.durability})
        ratingStep(rng, p, rating, 220, 25, 50);
    ratingStep(rng, p, w.intangibles, 220, 10, 30);
    if (rng.randomInt(1, 50) <= state.manager.loyalty) {
        const int percent = rng.randomInt(10, 35);
        p -= p * percent / 100;  // exact: p is whole gold here, so p * percent / 100 is whole
    }
    state.contractOffers[5].goldPerSeason = roundHundredthsHalfEven(p);
    for (int k = 4; k >= 1; --k) {
        p += rng.randomInt(20, 60) * Hundredths;
        state.contractOffers[k].goldPerSeason = roundHundredthsHalfEven(p);
    }
}

void priceReluctant(GameState& state, RandomSource& rng, const RosterWarrior& w)
{
    long long p = rng.randomInt(90, 170) * Hundredths;
    for (int rating : {w.strength, w.speed, w.agility, w.durability, w.intangibles})
        ratingStep(rng, p, rating, 200, 30, 60);
    state.contractOffers[5].goldPerSeason = roundHundredthsHalfEven(p);
    // Every step adds at least 30 gold, so a shorter contract is always dearer than a longer one.
    for (int k = 4; k >= 1; --k) {
        p += rng.randomInt(30, 80) * Hundredths;
        state.contractOffers[k].goldPerSeason = roundHundredthsHalfEven(p);
    }
}

}  // namespace

bool canNegotiate(const GameState& state, int slot)
{
    if (!state.roster.inRange(slot)) return false;
    const RosterWarrior& w = state.roster[slot];
    return !w.isEmpty() && w.contractSeasons <= 0 && w.contractSettled == 0;
}

ContractTalk openContractTalk(GameState& state, RandomSource& rng, int slot)
{
    ContractTalk talk;
    if (!canNegotiate(state, slot)) return talk;
    talk.valid = true;
    const RosterWarrior& w = state.roster[slot];

    // The two mood steps can carry this outside 1..500, from -99 up to 600. The bands test upper
    // limits only, so both ends still fall into one.
    int s = rng.randomInt(1, 500);
    moodStep(rng, s, w.intangibles, 220);
    moodStep(rng, s, state.manager.loyalty, 40);
    talk.discontent = s;

    auto pick = [&rng](const auto& list) {
        // The list must not be empty, or the draw would have no valid range.
        const int n = static_cast<int>(list.size());
        return std::string(list[static_cast<std::size_t>(rng.randomInt(1, n) - 1)]);
    };
    if (s <= GladBandMax) {
        talk.band = ContractBand::Glad;
        talk.reply = pick(ContractRepliesGlad);
        priceGlad(state, rng, w);
    } else if (s <= ReluctantBandMax) {
        talk.band = ContractBand::Reluctant;
        talk.reply = pick(ContractRepliesReluctant);
        priceReluctant(state, rng, w);
    } else {
        talk.band = ContractBand::Refusal;
        talk.reply = pick(ContractRepliesRefusal);
        talk.declineCaption = RefusalExitCaption;
        // He names no price: the offers left from an earlier talk are not his to take.
        state.ui.contractTalkSlot = 0;
        return talk;
    }
    state.ui.contractTalkSlot = slot;

    // Must come before the offers are shown, so that the captions, the gold check and the charge
    // agree. Price times 5 is 5 per cent in hundredths: 130 gives 650, or 6.5, which rounds to 6
    // and makes 136.
    if (hasTrait(w, TraitGreedyPig)) {
        for (ContractOffer& offer : state.contractOffers)
            offer.goldPerSeason += roundHundredthsHalfEven(offer.goldPerSeason * 5LL);
    }
    for (int k = 1; k <= ContractOfferSlots; ++k) {
        if (!contractOfferShown(state, k)) break;
        const auto i = static_cast<std::size_t>(k - 1);
        talk.offered[i] = true;
        talk.captions[i] = offerCaption(k, state.contractOffers[k].goldPerSeason);
    }
    return talk;
}

bool acceptContractOffer(GameState& state, int slot, int seasons)
{
    if (!canNegotiate(state, slot) || !state.contractOffers.inRange(seasons)) return false;
    // The stored prices are shared by all slots. If slot 1 names prices and slot 2 then refuses,
    // the mark is 0 and slot 1's offers can no longer be taken without a new talk.
    if (state.ui.contractTalkSlot != slot || !contractOfferShown(state, seasons)) return false;
    const int price = state.contractOffers[seasons].goldPerSeason;
    RosterWarrior& w = state.roster[slot];
    // Cannot take the gold below zero, as contractOfferShown has just found the price covered.
    state.ludus.gold -= price;
    w.contractSeasons = seasons;
    w.salary = price;
    w.contractSettled = 1;
    state.ui.contractTalkSlot = 0;
    return true;
}

bool contractOfferShown(const GameState& state, int seasons)
{
    if (!state.contractOffers.inRange(seasons)) return false;
    // Every shorter offer is checked too: with 200 gold and prices of 250 and 190, the 2-season
    // offer is not shown.
    for (int k = 1; k <= seasons; ++k)
        if (state.contractOffers[k].goldPerSeason > state.ludus.gold) return false;
    return true;
}

void declineContract(GameState& state, int slot)
{
    if (!canNegotiate(state, slot)) return;
    // The seasons stay at 0 or less, so planContractClose vacates the slot later.
    state.roster[slot].contractSettled = 1;
}

}  // namespace corvale
