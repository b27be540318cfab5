#pragma once

// A game state with every saved field filled: random items of the right kind for each place of
// the saved-game file, read in, then the slot numbers and switches set to values the game
// uses. Header only, so the benchmark and the fuzz seeds can use it too.

#include <charconv>
#include <cstdint>
#include <random>
#include <string>

#include "persistence/saved_game.h"
#include "state/game_state.h"

namespace corvale::test {

struct SampleOptions {
    bool commasInTexts = true;  // texts may hold commas (a reader must keep them)
};

inline std::string sampleSavedGameText(std::uint64_t seed, SampleOptions options = {})
{
    std::mt19937_64 rng(seed);
    auto between = [&rng](std::int64_t lo, std::int64_t hi) {
        return std::uniform_int_distribution<std::int64_t>(lo, hi)(rng);
    };
    const std::string letters =
        options.commasInTexts ? "abcdefghij KLMNOP,'-." : "abcdefghij KLMNOP'-.";
    std::string text;
    for (const auto& line : savedGameLayout()) {
        bool first = true;
        for (SavedItemKind kind : line) {
            if (!first) text += ',';
            first = false;
            switch (kind) {
                case SavedItemKind::Text: {
                    text += '"';
                    const auto length = between(0, 3) == 0 ? 0 : between(1, 20);
                    for (std::int64_t i = 0; i < length; ++i)
                        text += letters[static_cast<std::size_t>(
                            between(0, static_cast<std::int64_t>(letters.size()) - 1))];
                    text += '"';
                    break;
                }
                case SavedItemKind::Int16:
                    text += std::to_string(between(-32768, 32767));
                    break;
                case SavedItemKind::Int32:
                    text += std::to_string(between(INT32_MIN, INT32_MAX));
                    break;
                case SavedItemKind::Real: {
                    // Quarters and hundredths, as gold and Influence come out of the rules.
                    const double value = static_cast<double>(between(-400000000, 400000000)) /
                                         (between(0, 1) ? 4.0 : 100.0);
                    char buffer[64];
                    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value,
                                                       std::chars_format::fixed);
                    text.append(buffer, written.ptr);
                    break;
                }
                case SavedItemKind::Empty:
                    break;
            }
        }
        text += "\r\n";
    }
    return text;
}

// A state whose every saved field holds a value, valid for the load checks.
inline GameState sampleGame(std::uint64_t seed, SampleOptions options = {})
{
    GameState s;
    std::string error;
    if (!parseSavedGameItems(sampleSavedGameText(seed, options), s, &error)) return s;
    std::mt19937_64 rng(seed ^ 0x5eed);
    auto between = [&rng](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng);
    };
    s.ludus.primarySlot = between(0, RosterSlots);
    s.ludus.barredSlot = between(0, RosterSlots);
    s.ludus.arenaLevel = static_cast<std::int16_t>(between(1, ArenaLevelSlots));
    s.match.opponentIndex = between(1, LeagueSlots);
    s.activeFavor.targetSlot = between(0, RosterSlots);
    for (auto& m : s.rivalMatches) {
        m.sideA = between(1, LeagueSlots);
        m.sideB = between(1, LeagueSlots);
        m.betSide = between(0, 2);
    }
    for (auto& w : s.roster) {
        w.brewTaken = between(0, BrewOfferSlots);
        w.contractSeasons = between(0, 5);
        w.trainingFee = between(0, 550);
        w.salary = between(0, 2000);
    }
    for (auto& a : s.freeAgents) a.signingFee = between(0, 500);
    const int stakes[] = {0, 100, 250, 500};
    s.dayLedger.betsTotal = 0;
    for (auto& m : s.rivalMatches) {
        m.betAmount = stakes[between(0, 3)];
        s.dayLedger.betsTotal += m.betAmount;
    }
    s.dayLedger.bribeOffer = between(0, 300);
    s.dayLedger.attendance = between(0, 3000);
    s.ludus.gold = between(-500, 2'000'000) + 0.25;
    s.ui.musicOff = static_cast<std::int16_t>(between(0, 1));
    s.ui.combatTextSpeed = between(1, 8);
    const int ends[] = {11, 16, 21};
    s.calendar.seasonEndDay = ends[between(0, 2)];
    s.calendar.day = between(1, s.calendar.seasonEndDay);
    s.calendar.season = between(1, 40);
    s.mission.kind = between(1, 5);
    s.mission.rewardKind = between(1, 4);
    return s;
}

}  // namespace corvale::test
