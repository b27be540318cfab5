/*
 * Builds a filled GameState from a seed in two passes. sampleSavedGameText walks savedGameLayout
 * and writes random items of the kinds it lists; sampleGame parses that text and then overwrites
 * fields with values in range. The order of the second pass matters, because later values are
 * limited by or copied from earlier ones. withDayNotes and dayNotesOf work on a finished text and
 * find the notes by counting lines and quotes. Equal seeds and options give equal results within
 * one standard library, as the distributions and the shuffle may differ between libraries.
 */
#pragma once

// A game state with every saved field filled: random items of the right kind for each place of
// the saved-game file, read in, then every value set to one the game writes. Header only, so the
// benchmark and the fuzz seeds can use it too.

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>

#include "persistence/day_notes.h"
#include "persistence/saved_game.h"
#include "state/favor_table.h"
#include "state/game_state.h"
#include "state/match_state.h"
#include "state/tables.h"
#include "state/world_tables.h"

namespace corvale::test {

struct SampleOptions {
    bool commasInTexts = true;  // texts may hold commas (a reader must keep them)
};

// Writes one text line per line of the layout, with commas between the items and CR LF at the end.
// The values fit their types but not yet the rules of the game.
inline std::string sampleSavedGameText(std::uint64_t seed, SampleOptions options = {})
{
    std::mt19937_64 rng(seed);
    // Both bounds can be drawn. Each call advances the one generator, so adding or moving a draw
    // changes everything after it for the same seed.
    auto between = [&rng](std::int64_t lo, std::int64_t hi) {
        return std::uniform_int_distribution<std::int64_t>(lo, hi)(rng);
    };
    // Neither alphabet has a double quote or a line end, since either would cut the quoted item
    // short.
    const std::string letters =
        options.commasInTexts ? "abcdefghij KLMNOP,'-." : "abcdefghij KLMNOP'-.";
    std::string text;
    int lineNumber = 0;
    for (const auto& line : savedGameLayout()) {
        ++lineNumber;
        int itemNumber = 0;
        bool first = true;
        for (SavedItemKind kind : line) {
            // The comma goes in before each item but the first, so an item that adds no text still
            // keeps its place.
            if (!first) text += ',';
            first = false;
            // The day's notes have a form of their own: the empty text, filled in sampleGame.
            if (++itemNumber == DayNotesItem && lineNumber == DayNotesLine) {
                text += "\"\"";
                continue;
            }
            switch (kind) {
                case SavedItemKind::Text: {
                    text += '"';
                    // About one text in four is empty, the others have 1 to 20 characters.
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
                    // Fixed notation keeps exponents out of the file, and to_chars ignores the
                    // locale: 12345 / 100.0 becomes 123.45. It writes the shortest digits that
                    // read back as the same double and adds no terminating null, hence the append
                    // up to written.ptr.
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

// The file's text with its day notes item (a quoted text, DayNotesLine and DayNotesItem)
// replaced by `notes` between quotes: "" makes a file as the game wrote them before the notes.
inline std::string withDayNotes(const std::string& fileText, const std::string& notes)
{
    std::size_t at = 0;
    for (int line = 1; line < DayNotesLine; ++line) at = fileText.find('\n', at) + 1;
    // The line's texts come after its first item, a number: the news kind, then the notes.
    std::size_t open = fileText.find('"', at);
    // From the quote that opens the news kind, the inner search finds its closing quote and the
    // outer one the quote that opens the notes.
    open = fileText.find('"', fileText.find('"', open + 1) + 1);
    const std::size_t close = fileText.find('"', open + 1);
    // The first piece ends with the opening quote and the last begins with the closing one, so
    // both stay. The new notes must hold no double quote, or dayNotesOf would stop there.
    return fileText.substr(0, open + 1) + notes + fileText.substr(close);
}

// The day notes item of a file's text, without its quotes.
inline std::string dayNotesOf(const std::string& fileText)
{
    // The same walk over lines and quotes as in withDayNotes; the two must change together if the
    // items of this line do.
    std::size_t at = 0;
    for (int line = 1; line < DayNotesLine; ++line) at = fileText.find('\n', at) + 1;
    std::size_t open = fileText.find('"', at);
    open = fileText.find('"', fileText.find('"', open + 1) + 1);
    // With the quotes at 10 and 15 this takes 15 - 10 - 1 = 4 characters from position 11.
    return fileText.substr(open + 1, fileText.find('"', open + 1) - open - 1);
}

// A state whose every saved field holds a value, valid for the load checks: the random items
// read in, then every number, key and hall entry set to a value the game writes.
inline GameState sampleGame(std::uint64_t seed, SampleOptions options = {})
{
    GameState s;
    std::string error;
    // When the text is refused, the state is returned as the parse left it, with none of the
    // values below set.
    if (!parseSavedGameItems(sampleSavedGameText(seed, options), s, &error)) return s;
    // Seeded differently from the generator that made the text, so the values here do not repeat
    // its sequence.
    std::mt19937_64 rng(seed ^ 0x5eed);
    auto between = [&rng](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng);
    };
    // The bounds must fit 16 bits, as the cast does not check them.
    auto short16 = [&between](int lo, int hi) {
        return static_cast<std::int16_t>(between(lo, hi));
    };
    // Takes one entry of a table as a string. The table must not be empty, or the upper bound
    // would fall below the lower.
    auto pick = [&between](const auto& table) {
        return std::string(
            table[static_cast<std::size_t>(between(0, static_cast<int>(std::size(table)) - 1))]);
    };

    Manager& m = s.manager;
    // The random texts are at most 20 characters long, so the cut matters only if that length
    // grows.
    m.name = m.name.substr(0, 20);
    m.loyalty = between(-3, 20);
    m.performance = between(0, 20);
    m.development = between(0, 20);
    m.healing = between(0, 20);
    for (std::int32_t* count : {&m.careerWins, &m.careerLosses, &m.careerKills,
                                &m.championshipsReached, &m.championshipsWon})
        *count = between(0, 400);

    s.ludus.primarySlot = between(0, RosterSlots);
    s.ludus.barredSlot = between(0, RosterSlots);
    s.ludus.illegalTacticsFired = between(0, 1);
    s.ludus.arenaLevel = short16(1, ArenaLevelSlots);
    // Quarters and halves are exact in binary, so these amounts can be compared for equality after
    // a trip through the text.
    s.ludus.gold = between(-500, 2'000'000) + 0.25;
    s.ludus.influence = between(0, 40) + 0.5;
    const int capacities[][2] = {{3000, 7000}, {10000, 20000}, {25000, 50000}, {60000, 100000}};
    const int winsUp[][2] = {{20, 40}, {60, 100}, {125, 200}};
    const int pricesUp[][2] = {{750, 2000}, {2500, 4000}, {6000, 12000}};
    // Row k - 1 belongs to level k, so level 2 holds 10000 to 20000. The top level has no
    // promotion and no row in the other two tables, which is why the loop leaves before reading
    // them. ArenaLevelSlots must not exceed the four rows of capacities.
    for (int k = 1; k <= ArenaLevelSlots; ++k) {
        s.arenaLevels[k].capacity = between(capacities[k - 1][0], capacities[k - 1][1]);
        if (k == ArenaLevelSlots) break;
        s.arenaLevels[k].promotionWins = short16(winsUp[k - 1][0], winsUp[k - 1][1]);
        s.arenaLevels[k].promotionPrice = between(pricesUp[k - 1][0], pricesUp[k - 1][1]);
    }

    const int ends[] = {11, 16, 21};
    s.calendar.seasonEndDay = ends[between(0, 2)];
    // Stays below the end day, so the season is still running: an end on day 11 gives days 1 to
    // 10.
    s.calendar.day = between(1, s.calendar.seasonEndDay - 1);
    s.calendar.season = between(1, 40);

    Mission& mi = s.mission;
    const int targets[][2] = {{3000, 12000}, {4, 12}, {2, 6}, {3, 6}, {3, 7}};
    const int rewards[][2] = {{1000, 4000}, {2, 5}, {2, 4}, {1, 3}};
    // The kind is drawn first because it selects the row for the target: kind 2 gives 4 to 12. The
    // progress then stays within that target, and the reward follows the same pattern with its own
    // kind.
    mi.kind = between(1, 5);
    mi.target = between(targets[mi.kind - 1][0], targets[mi.kind - 1][1]);
    mi.progress = between(0, mi.target);
    mi.lastResultMark = std::array{0, 5, 10}[static_cast<std::size_t>(between(0, 2))];
    mi.rewardKind = between(1, 4);
    mi.rewardAmount = between(rewards[mi.rewardKind - 1][0], rewards[mi.rewardKind - 1][1]);

    s.ui.musicOff = short16(0, 1);
    s.ui.combatTextSpeed = std::array{1, 2, 3, 4, 5, 7, 8}[static_cast<std::size_t>(between(0, 6))];
    s.ui.promotionChecksLoading = 0;
    s.ui.trainingChecksBusy = between(0, 1);

    for (UpgradeOffer& o : s.upgradeOffers) {
        // The kind is drawn even when the offer stays empty, and the table needs at least nine
        // entries for the indexes 0 to 8.
        const UpgradeKind& kind = UpgradeKinds[static_cast<std::size_t>(between(0, 8))];
        o.kind = between(0, 3) == 0 ? std::string() : std::string(kind.code);
        // Without a kind there is no amount, but an empty offer still gets a price.
        o.amount = o.kind.empty() ? std::int16_t{0} : short16(kind.amountMin, kind.amountMax);
        o.price = short16(UpgradePriceMin, UpgradePriceMax);
    }
    for (OwnedUpgrade& o : s.ownedUpgrades) {
        const UpgradeKind& kind = UpgradeKinds[static_cast<std::size_t>(between(0, 8))];
        const bool owned = between(0, 1) == 1;
        o.kind = owned ? std::string(kind.code) : std::string();
        // Kind and amount go together: both are set when the upgrade is owned, and neither when it
        // is not.
        o.amount = owned ? short16(kind.amountMin, kind.amountMax) : std::int16_t{0};
    }
    for (ShopWeapon& w : s.shopWeapons) {
        const WeaponKind& kind = WeaponKinds[static_cast<std::size_t>(between(0, 12))];
        // About one weapon in four has no name; its numbers still come from the kind drawn.
        w.name = between(0, 3) == 0 ? std::string() : std::string(kind.name);
        w.damageMin = short16(kind.damageMin.min, kind.damageMin.max);
        w.damageMax = short16(kind.damageMax.min, kind.damageMax.max);
        w.durability = short16(kind.durability.min, kind.durability.max);
        w.price = short16(kind.price.min, kind.price.max);
    }
    for (int k = 1; k <= BrewOfferSlots; ++k) {
        // Slots count from 1 and the range table from 0. The quest offers below do the same.
        const BrewOfferRange& r = BrewOfferRanges[static_cast<std::size_t>(k - 1)];
        BrewOffer& b = s.brewOffers[k];
        b.bonusMinPercent = between(r.bonusMin.min, r.bonusMin.max);
        // Drawn as a spread on top of the minimum, so the maximum cannot fall below it as long as
        // the spread is not negative.
        b.bonusMaxPercent = b.bonusMinPercent + between(r.spread.min, r.spread.max);
        b.danger = between(r.danger.min, r.danger.max);
        b.price = between(r.price.min, r.price.max);
    }
    for (int k = 1; k <= QuestOfferSlots; ++k) {
        const QuestOfferRange& r = QuestOfferRanges[static_cast<std::size_t>(k - 1)];
        QuestOffer& q = s.questOffers[k];
        q.days = between(r.days.min, r.days.max);
        q.danger = short16(r.danger.min, r.danger.max);
        q.glory = short16(r.glory.min, r.glory.max);
    }
    auto favour = [&] { return FavorTable[static_cast<std::size_t>(between(0, 44))]; };
    s.activeFavor.name = between(0, 2) == 0 ? std::string(favour().name) : std::string();
    // The days follow the name: no active favor means 0 days left.
    s.activeFavor.daysLeft = s.activeFavor.name.empty() ? 0 : between(1, 6);
    s.activeFavor.targetSlot = between(0, RosterSlots);
    for (FavorOffer& o : s.favorOffers) {
        // One row is drawn and kept, so that name, description and cost belong to the same favor.
        // Calling favour() for each field would mix rows.
        const FavorRow row = favour();
        o.name = std::string(row.name);
        o.description = std::string(row.description);
        o.days = between(2, 6);
        o.influenceCost = row.influenceCost;
    }

    // Stats and records of every warrior, roster, league and pool.
    auto stats = [&](auto& w) {
        w.portrait = short16(1, 90);
        w.age = between(16, 60);
        for (std::int32_t* stat :
             {&w.strength, &w.speed, &w.agility, &w.durability, &w.intangibles, &w.potential})
            *stat = between(0, 250);
        w.careerWins = between(0, 300);
        w.careerLosses = between(0, 300);
        // Kills are drawn up to the wins, so they never exceed them. The season's kills below
        // follow the same rule.
        w.careerKills = between(0, w.careerWins);
    };
    // Must run after stats, whose career figures it raises where needed: 5 career wins and 12
    // season wins become 12 career wins. Taking the larger figure for wins and kills alike also
    // keeps career kills within career wins.
    auto season = [&](auto& w) {
        w.seasonWins = between(0, 20);
        w.seasonLosses = between(0, 20);
        w.seasonKills = between(0, w.seasonWins);
        // The season's record is part of the career's.
        w.careerWins = std::max(w.careerWins, w.seasonWins);
        w.careerLosses = std::max(w.careerLosses, w.seasonLosses);
        w.careerKills = std::max(w.careerKills, w.seasonKills);
        w.leaguePoints = between(0, 60);
        w.injuryPercent = between(0, 50);
        w.injuryDays = between(0, 36);
        for (std::int32_t* loss : {&w.injuryStrengthLoss, &w.injurySpeedLoss, &w.injuryAgilityLoss,
                                   &w.injuryDurabilityLoss})
            *loss = between(0, 40);
    };
    auto body = [&](auto& w) {
        w.heightFeet = between(4, 7);
        w.heightInches = between(1, 11);
        w.weight = between(80, 400);
        w.hairColor = pick(HairColors);
        w.eyeColor = pick(EyeColors);
    };
    for (RosterWarrior& w : s.roster) {
        stats(w);
        season(w);
        body(w);
        for (std::int32_t* base :
             {&w.baseStrength, &w.baseSpeed, &w.baseAgility, &w.baseDurability, &w.baseIntangibles})
            *base = between(0, 250);
        w.energy = between(0, 100);
        w.salary = between(0, 2000);
        w.contractSeasons = between(0, 5);
        const WeaponKind& kind = WeaponKinds[static_cast<std::size_t>(between(0, 12))];
        w.weaponName = between(0, 2) == 0 ? std::string() : std::string(kind.name);
        w.weaponDamageMin = short16(kind.damageMin.min, kind.damageMin.max);
        w.weaponDamageMax = short16(kind.damageMax.min, kind.damageMax.max);
        w.weaponDurabilityMax = short16(kind.durability.min, kind.durability.max);
        // Limited by this weapon's own maximum, which therefore has to be set first; -1 is a
        // possible value too.
        w.weaponDurability = short16(-1, w.weaponDurabilityMax);
        w.brewIntolerance = between(0, 90);
        w.brewTaken = between(0, BrewOfferSlots);
        for (std::int32_t* boost :
             {&w.brewBoostStrength, &w.brewBoostSpeed, &w.brewBoostAgility, &w.brewBoostDurability})
            *boost = between(0, 60);
        w.daysAway = between(0, 12);
        w.questKind = std::array<const char*, 3>{"", "minor",
                                                 "major"}[static_cast<std::size_t>(between(0, 2))];
        w.questDanger = short16(0, 100);
        w.questGlory = short16(0, 100);
        for (std::int32_t* plan :
             {&w.trainingStrength, &w.trainingSpeed, &w.trainingAgility, &w.trainingDurability,
              &w.trainingIntangibles, &w.trainingAllStats})
            *plan = between(0, 2);
        for (std::int32_t* progress : {&w.trainingStrengthProgress, &w.trainingSpeedProgress,
                                       &w.trainingAgilityProgress, &w.trainingDurabilityProgress,
                                       &w.trainingIntangiblesProgress, &w.trainingAllStatsProgress})
            *progress = between(0, 90);
        w.trainingFee = between(0, 550);
    }
    // The two draws inside the braces run from left to right by the language's rules, so a seed
    // gives the same pair; as function arguments their order would be open.
    for (auto& row : s.headToHead)
        for (HeadToHead& h : row) h = {between(0, 30), between(0, 30)};
    for (LeagueWarrior& w : s.league) {
        // A quarter of the random texts are empty, and a league warrior needs a name; the day log
        // also copies one below.
        if (w.name.empty()) w.name = "Lucius Brand";
        stats(w);
        season(w);
    }
    for (std::int32_t& kills : s.leagueSpareCareerKills) kills = 0;
    for (FreeAgent& a : s.freeAgents) {
        stats(a);
        body(a);
        a.signingFee = between(250, 490);
    }
    // Recruits get a look but no stats or record here, and their portrait may be 0, unlike a
    // warrior's.
    for (DraftRecruit& d : s.draftRecruits) {
        d.portrait = short16(0, 90);
        body(d);
    }

    // The day: nine different league warriors, bets, promotions and the bribe.
    std::array<int, LeagueSlots> draw{};
    // The numbers 1 to LeagueSlots in random order, so that nobody is drawn twice.
    for (int k = 0; k < LeagueSlots; ++k) draw[static_cast<std::size_t>(k)] = k + 1;
    std::shuffle(draw.begin(), draw.end(), rng);
    s.match.opponentIndex = draw[0];
    const int stakes[] = {0, 100, 250, 500};
    // Cleared of the random number read in, since the loop adds up the bets: stakes of 0, 100, 500
    // and 250 give 850.
    s.dayLedger.betsTotal = 0;
    for (int k = 1; k <= RivalMatchSlots; ++k) {
        RivalMatch& rm = s.rivalMatches[k];
        // Entry 0 is today's opponent, so match k takes entries 2k - 1 and 2k: match 1 has 1 and
        // 2, match 2 has 3 and 4. LeagueSlots must be greater than twice RivalMatchSlots.
        rm.sideA = draw[static_cast<std::size_t>(2 * k - 1)];
        rm.sideB = draw[static_cast<std::size_t>(2 * k)];
        rm.oddsA = pick(OddsTable);
        rm.oddsB = pick(OddsTable);
        rm.betSide = between(0, 2);
        rm.betAmount = stakes[between(0, 3)];
        rm.betPanelOpen = between(0, 1);
        s.dayLedger.betsTotal += rm.betAmount;
    }
    DayLedger& d = s.dayLedger;
    // Needs the arena level and the capacities from above, as the crowd cannot exceed what the
    // current arena holds.
    d.attendance = between(0, s.arenaLevels[s.ludus.arenaLevel].capacity);
    // The table holds pointers to members of the ledger, so each promotion names its own fields.
    // The dot binds tighter than .*, so this reads d.*(p.bought).
    for (const Promotion& p : Promotions) d.*p.bought = between(0, 1);
    for (const Promotion& p : Promotions) d.*p.bonus = between(0, 900);
    // The day's notes: the payment's figures on a paid day (the King perhaps with them and his
    // multiplier; the multiplier of an earlier visit perhaps without him), the marks, the clans
    // and news names from the random texts, the match type, a "brew" day's bonus held by
    // today's opponent.
    d.kingAttends = d.attendance > 0 ? between(0, 1) : 0;
    // A King who attends always has a multiplier; without him there is one about half the time.
    d.kingMultiplierText =
        d.kingAttends == 1 || between(0, 1) ? pick(KingMultiplierTexts) : std::string();
    d.baseEarnings = between(0, DayBaseEarningsMost);
    d.attendanceBonus = between(0, DayAttendanceBonusMost);
    d.earnings = between(0, DayEarningsMost);
    for (auto* marks : {&d.strengthGainMark, &d.speedGainMark, &d.agilityGainMark,
                        &d.durabilityGainMark, &d.intangiblesGainMark, &d.allStatsGainMark})
        for (std::int32_t& mark : *marks) mark = between(0, GainMarkMost);
    // The names are copied from warriors filled above, so this has to come after the league's
    // empty names are replaced.
    s.dayLog.clanName[1] = "Clan " + s.freeAgents[1].name;
    s.dayLog.clanName[2] = "Clan of " + s.freeAgents[2].name;
    s.dayLog.clanName[3] = "Clan of the " + s.roster[3].name;
    s.dayLog.winnerName = s.league[between(1, LeagueSlots)].name;
    s.dayLog.loserName = s.roster[between(1, RosterSlots)].name;
    s.calendar.matchType = between(0, 2) == 0 ? pick(MatchTypes) : std::string();
    // Runs once the match type and the opponent are settled, since the bonus depends on both.
    applyBrewMatchBonus(s);  // a "brew" day only
    d.bribeOffer = between(0, 1) ? between(75, 400) : 0;
    // Either 0 or 10.
    d.bribePaid = between(0, 1) * 10;
    d.brewFizzled = between(0, 1);
    s.dayLog.newsKind = pick(NewsKinds);

    // The halls: the Memorial and the Tome filled from entry 1, one champion a season.
    auto fill = [&](auto& hall, int used, const char* stem) {
        // The first `used` entries are filled and the rest reset, so there is never a gap between
        // names. A used entry without a random name gets the stem and its number, such as "Fallen
        // 7".
        for (int k = 1; k <= HallSlots; ++k) {
            auto& e = hall[k];
            if (k > used) {
                e = {};
                continue;
            }
            if (e.name.empty()) e.name = stem + std::to_string(k);
            e.careerWins = between(0, 200);
            e.careerLosses = between(0, 200);
            e.careerKills = between(0, e.careerWins);
        }
    };
    fill(s.memorial, between(0, HallSlots), "Fallen ");
    // Only after the fill is it known which entries are in use; the empty ones get no fate.
    for (MemorialEntry& e : s.memorial)
        if (!e.isEmpty()) e.fate = pick(MemorialCauses);
    // The running season has no champion yet: season 1 gives none, season 12 gives 11, and the
    // count stops at HallSlots.
    fill(s.tome, std::min(s.calendar.season - 1, HallSlots), "Champion ");
    // Entry k is the champion of season k, and an empty entry has season 0 in place of the random
    // number read in.
    for (int k = 1; k <= HallSlots; ++k) s.tome[k].season = s.tome[k].isEmpty() ? 0 : k;
    return s;
}

}  // namespace corvale::test
