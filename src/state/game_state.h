#pragma once

// The whole state of one running game: one instance for the run, read and written directly
// by every screen and rule. A default-constructed GameState is the initial state: every
// number 0, every text empty.

#include <cstdint>

#include "state/day.h"
#include "state/offers.h"
#include "state/records.h"
#include "state/slot_array.h"
#include "state/warriors.h"

namespace corvale {

inline constexpr int RosterSlots = 3;
inline constexpr int LeagueSlots = 9;
inline constexpr int FreeAgentSlots = 5;
inline constexpr int DraftRecruitSlots = 5;
inline constexpr int HallSlots = 50;
inline constexpr int ShopWeaponSlots = 4;
inline constexpr int BrewOfferSlots = 3;
inline constexpr int UpgradeOfferSlots = 2;
inline constexpr int OwnedUpgradeSlots = 10;
inline constexpr int QuestOfferSlots = 3;
inline constexpr int FavorOfferSlots = 2;
inline constexpr int ContractOfferSlots = 5;
inline constexpr int ArenaLevelSlots = 4;
inline constexpr int RivalMatchSlots = 4;

struct GameState {
    Manager manager;
    Ludus ludus;
    Calendar calendar;
    Mission mission;
    UiState ui;
    SlotArray<MemorialEntry, HallSlots> memorial;  // the Memorial
    SlotArray<TomeEntry, HallSlots> tome;          // the Tome of Champions
    SlotArray<HallEntry, HallSlots> hall;          // the Hall of Champions (never saved)
    SlotArray<RosterWarrior, RosterSlots> roster;
    SlotArray<LeagueWarrior, LeagueSlots> league;
    // League career kills are kept for 12 league slots, of which 10 to 12 never hold a
    // warrior; the saved game still carries them. Element 1 here is slot 10.
    SlotArray<std::int32_t, 3> leagueSpareCareerKills;
    SlotArray<SlotArray<HeadToHead, LeagueSlots>, RosterSlots> headToHead;  // [roster][league]
    SlotArray<FreeAgent, FreeAgentSlots> freeAgents;
    SlotArray<DraftRecruit, DraftRecruitSlots> draftRecruits;
    SlotArray<ShopWeapon, ShopWeaponSlots> shopWeapons;
    SlotArray<BrewOffer, BrewOfferSlots> brewOffers;
    SlotArray<UpgradeOffer, UpgradeOfferSlots> upgradeOffers;
    SlotArray<OwnedUpgrade, OwnedUpgradeSlots> ownedUpgrades;
    SlotArray<QuestOffer, QuestOfferSlots> questOffers;
    SlotArray<FavorOffer, FavorOfferSlots> favorOffers;
    ActiveFavor activeFavor;
    SlotArray<ContractOffer, ContractOfferSlots> contractOffers;
    SlotArray<ArenaLevel, ArenaLevelSlots> arenaLevels;
    SlotArray<RivalMatch, RivalMatchSlots> rivalMatches;
    DayLedger dayLedger;
    DayLog dayLog;
    MatchState match;
    BoxScore boxScore;
    Championship championship;

    bool operator==(const GameState&) const = default;
};

}  // namespace corvale
