/*
 * Turns a GameState into the bytes of a saved game and back, and reads and writes the slot files
 * that hold them. walkSavedGame visits the stored fields in file order, and Writer, Reader and
 * LayoutWalker are the visitors that spell, parse or classify them, so both directions share one
 * layout. Reading fills a scratch copy and replaces the caller's state only after every check has
 * passed. The match bonus of a "brew" day is taken out of a copy before writing and applied again
 * after reading; the day's notes carry the mark for it.
 */
#include "persistence/saved_game.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "persistence/day_notes.h"
#include "persistence/file_write.h"
#include "persistence/item_reader.h"
#include "persistence/slot_index.h"
#include "state/game_state.h"
#include "state/match_state.h"
#include "state/tables.h"

namespace corvale {
namespace {

// ---------------------------------------------------------------------------------------------
// The statement table. One walk over the state serves both directions: the writer gets const
// fields, the reader mutable ones. The C++ type of a field gives its kind (std::string a text,
// int16_t and int32_t the two integer widths, double a real).

template <typename Io, typename S>
void walkSavedGame(Io& io, S& s)
{
    // The references take their constness from S: the Reader assigns through them, the Writer can
    // only read. The order of the calls below is the file format itself. Items carry no names, so
    // adding, dropping or moving one shifts the meaning of everything after it.
    auto& r = s.roster;
    auto& l = s.league;
    auto& fa = s.freeAgents;
    auto& dr = s.draftRecruits;
    // Items of one field for elements from..to, lowest first.
    auto each = [&io](auto& slots, int from, int to, auto field) {
        // Both bounds are inclusive and slots count from 1. `field` has to return a reference,
        // because the Reader's item() binds to the field it fills.
        for (int i = from; i <= to; ++i) io.item(field(slots[i]));
    };
// A member name cannot be handed to a function, so the macro wraps it in a lambda; `auto&` keeps
// the constness of the slot. It relies on the local `each` and is undefined again at the end of
// the walk.
#define CORVALE_EACH(slots, from, to, member) \
    each(                                     \
        slots, from, to, [](auto& e) -> auto& { return e.member; })

    // 1
    io.item(s.manager.name);
    io.item(s.manager.loyalty);
    io.item(s.manager.performance);
    // Holds a place in the line with nothing in it: performance 7 and development 3 are written as
    // 7,,3.
    io.emptyItem();
    io.item(s.manager.development);
    io.item(s.manager.healing);
    io.item(s.dayLedger.betsTotal);
    io.item(s.ludus.influence);
    io.item(s.ui.musicOff);
    io.endLine();
    // 2
    CORVALE_EACH(s.upgradeOffers, 1, 2, kind);
    // One member runs over all its slots before the next member begins, so this line reads kind 1,
    // kind 2, amount 1, amount 2, price 1, price 2.
    CORVALE_EACH(s.upgradeOffers, 1, 2, amount);
    CORVALE_EACH(s.upgradeOffers, 1, 2, price);
    io.endLine();
    // 3, 4
    CORVALE_EACH(s.ownedUpgrades, 1, 10, kind);
    io.endLine();
    CORVALE_EACH(s.ownedUpgrades, 1, 10, amount);
    io.endLine();
    // 5, 6, 7
    CORVALE_EACH(s.shopWeapons, 1, 4, name);
    CORVALE_EACH(s.shopWeapons, 1, 4, damageMin);
    io.endLine();
    CORVALE_EACH(s.shopWeapons, 1, 4, damageMax);
    CORVALE_EACH(s.shopWeapons, 1, 4, durability);
    io.endLine();
    CORVALE_EACH(s.shopWeapons, 1, 4, price);
    io.endLine();
    // 8, 9, 10
    CORVALE_EACH(r, 1, 3, weaponName);
    io.endLine();
    CORVALE_EACH(r, 1, 3, weaponDamageMin);
    CORVALE_EACH(r, 1, 3, weaponDamageMax);
    io.endLine();
    CORVALE_EACH(r, 1, 3, weaponDurability);
    CORVALE_EACH(r, 1, 3, weaponDurabilityMax);
    io.endLine();
    // 11, 12, 13
    io.item(s.ludus.arenaLevel);
    CORVALE_EACH(s.arenaLevels, 1, 4, city);
    io.endLine();
    // The win counts cover levels 1 to 3 and the capacities levels 1 to 4, so this line holds
    // seven items.
    CORVALE_EACH(s.arenaLevels, 1, 3, promotionWins);
    CORVALE_EACH(s.arenaLevels, 1, 4, capacity);
    io.endLine();
    CORVALE_EACH(s.arenaLevels, 1, 3, promotionPrice);
    io.endLine();
    // 14
    io.item(s.mission.text);
    io.item(s.mission.kind);
    io.item(s.mission.target);
    io.item(s.mission.progress);
    io.item(s.mission.lastResultMark);
    io.item(s.mission.rewardAmount);
    io.item(s.mission.rewardKind);
    io.endLine();
    // 15
    io.item(s.manager.careerWins);
    io.item(s.manager.careerLosses);
    io.item(s.manager.careerKills);
    io.item(s.manager.championshipsReached);
    io.item(s.manager.championshipsWon);
    io.endLine();
    // 16, 17
    CORVALE_EACH(s.rivalMatches, 1, 4, betSide);
    io.endLine();
    CORVALE_EACH(s.rivalMatches, 1, 4, betAmount);
    io.endLine();
    // 18
    io.item(s.calendar.day);
    io.item(s.calendar.season);
    io.item(s.ludus.gold);
    io.item(s.match.opponentIndex);
    // Only the first match fits on this line; the loop below puts matches 2 to 4 on the next one.
    io.item(s.rivalMatches[1].sideA);
    io.item(s.rivalMatches[1].sideB);
    io.endLine();
    // 19
    for (int m = 2; m <= 4; ++m) {
        io.item(s.rivalMatches[m].sideA);
        io.item(s.rivalMatches[m].sideB);
    }
    io.endLine();
    // 20
    io.item(s.ludus.primarySlot);
    io.item(s.ui.promotionChecksLoading);
    CORVALE_EACH(s.rivalMatches, 1, 4, betPanelOpen);
    io.endLine();
    // 21
    io.item(s.ui.combatTextSpeed);
    io.item(s.activeFavor.targetSlot);
    CORVALE_EACH(r, 1, 3, daysAway);
    io.endLine();
    // 22
    io.item(s.dayLedger.brewFizzled);
    io.item(s.dayLog.newsKind);
    // The item of Ludus.spareText, which no game used, carries the day's notes (day_notes.h).
    io.dayNotes(s);
    io.item(s.dayLog.headline);
    io.endLine();
    // 23 to 30
    CORVALE_EACH(r, 1, 3, name);
    CORVALE_EACH(r, 1, 3, age);
    io.endLine();
    CORVALE_EACH(r, 1, 3, strength);
    CORVALE_EACH(r, 1, 3, speed);
    io.endLine();
    CORVALE_EACH(r, 1, 3, agility);
    CORVALE_EACH(r, 1, 3, durability);
    io.endLine();
    CORVALE_EACH(r, 1, 3, intangibles);
    CORVALE_EACH(r, 1, 3, potential);
    io.endLine();
    CORVALE_EACH(r, 1, 3, seasonWins);
    CORVALE_EACH(r, 1, 3, seasonLosses);
    io.endLine();
    CORVALE_EACH(r, 1, 3, seasonKills);
    CORVALE_EACH(r, 1, 3, injury);
    io.endLine();
    CORVALE_EACH(r, 1, 3, salary);
    CORVALE_EACH(r, 1, 3, contractSeasons);
    io.endLine();
    CORVALE_EACH(r, 1, 3, leaguePoints);
    CORVALE_EACH(r, 1, 3, brewIntolerance);
    io.endLine();
    // 31 to 43
    CORVALE_EACH(l, 1, 9, name);
    io.endLine();
    CORVALE_EACH(l, 1, 9, age);
    io.endLine();
    CORVALE_EACH(l, 1, 9, strength);
    io.endLine();
    CORVALE_EACH(l, 1, 9, speed);
    io.endLine();
    CORVALE_EACH(l, 1, 9, agility);
    io.endLine();
    CORVALE_EACH(l, 1, 9, durability);
    io.endLine();
    CORVALE_EACH(l, 1, 9, intangibles);
    io.endLine();
    CORVALE_EACH(l, 1, 9, potential);
    io.endLine();
    CORVALE_EACH(l, 1, 9, seasonWins);
    io.endLine();
    CORVALE_EACH(l, 1, 9, seasonLosses);
    io.endLine();
    CORVALE_EACH(l, 1, 9, seasonKills);
    io.endLine();
    CORVALE_EACH(l, 1, 9, injury);
    io.endLine();
    CORVALE_EACH(l, 1, 9, leaguePoints);
    io.endLine();
    // 44 to 50
    CORVALE_EACH(fa, 1, 5, name);
    CORVALE_EACH(fa, 1, 5, age);
    io.endLine();
    CORVALE_EACH(fa, 1, 5, strength);
    CORVALE_EACH(fa, 1, 5, speed);
    io.endLine();
    CORVALE_EACH(fa, 1, 5, agility);
    CORVALE_EACH(fa, 1, 5, durability);
    io.endLine();
    CORVALE_EACH(fa, 1, 5, intangibles);
    CORVALE_EACH(fa, 1, 5, potential);
    io.endLine();
    CORVALE_EACH(fa, 1, 5, careerWins);
    CORVALE_EACH(fa, 1, 5, careerLosses);
    io.endLine();
    CORVALE_EACH(fa, 1, 5, careerKills);
    io.endLine();
    CORVALE_EACH(fa, 1, 5, signingFee);
    io.endLine();
    // 51 to 54
    CORVALE_EACH(r, 1, 3, heightFeet);
    CORVALE_EACH(r, 1, 3, heightInches);
    io.endLine();
    CORVALE_EACH(r, 1, 3, weight);
    CORVALE_EACH(r, 1, 3, hairColor);
    CORVALE_EACH(r, 1, 3, eyeColor);
    io.endLine();
    CORVALE_EACH(r, 1, 3, trait);
    io.endLine();
    CORVALE_EACH(r, 1, 3, portrait);
    io.endLine();
    // 55 to 57
    CORVALE_EACH(fa, 1, 5, portrait);
    io.endLine();
    CORVALE_EACH(dr, 1, 5, portrait);
    io.endLine();
    CORVALE_EACH(l, 1, 9, portrait);
    io.endLine();
    // 58 to 60
    CORVALE_EACH(fa, 1, 5, heightFeet);
    CORVALE_EACH(fa, 1, 5, heightInches);
    io.endLine();
    CORVALE_EACH(fa, 1, 5, weight);
    CORVALE_EACH(fa, 1, 5, hairColor);
    CORVALE_EACH(fa, 1, 5, eyeColor);
    io.endLine();
    CORVALE_EACH(fa, 1, 5, trait);
    io.endLine();
    // 61 to 63
    CORVALE_EACH(dr, 1, 5, heightFeet);
    CORVALE_EACH(dr, 1, 5, heightInches);
    io.endLine();
    CORVALE_EACH(dr, 1, 5, weight);
    CORVALE_EACH(dr, 1, 5, hairColor);
    CORVALE_EACH(dr, 1, 5, eyeColor);
    io.endLine();
    CORVALE_EACH(dr, 1, 5, trait);
    io.endLine();
    // 64 to 66
    // The promotions in their order, each its flag and its bonus, two to a statement.
    auto& d = s.dayLedger;
    static_assert(Promotions.size() == 6, "the file holds six promotions in three statements");
    for (std::size_t i = 0; i < Promotions.size(); ++i) {
        // With i from 0 to 5 the line ends fall before i = 2 and i = 4, which gives three lines of
        // two promotions. The third stays open for the attendance, so it holds five items where
        // the other two hold four.
        if (i > 0 && i % 2 == 0) io.endLine();
        // The table holds pointers to members of the day ledger, so the order of its rows is part
        // of the file format too.
        io.item(d.*Promotions[i].bought);
        io.item(d.*Promotions[i].bonus);
    }
    // The day's crowd stands in the spare item after the promotions, which files from before
    // held as 0: a day saved after its one payment loads as paid, so entering the pre-fight
    // screen pays nothing again and the promotions stay shut. An older file loads unpaid.
    io.item(d.attendance);
    io.endLine();
    // 67 to 76
    CORVALE_EACH(s.brewOffers, 1, 3, name);
    io.endLine();
    CORVALE_EACH(s.brewOffers, 1, 3, bonusMinPercent);
    io.endLine();
    CORVALE_EACH(s.brewOffers, 1, 3, bonusMaxPercent);
    io.endLine();
    CORVALE_EACH(s.brewOffers, 1, 3, danger);
    io.endLine();
    CORVALE_EACH(r, 1, 3, brewTaken);
    io.endLine();
    CORVALE_EACH(s.brewOffers, 1, 3, price);
    io.endLine();
    CORVALE_EACH(r, 1, 3, brewBoostStrength);
    io.endLine();
    CORVALE_EACH(r, 1, 3, brewBoostSpeed);
    io.endLine();
    CORVALE_EACH(r, 1, 3, brewBoostAgility);
    io.endLine();
    CORVALE_EACH(r, 1, 3, brewBoostDurability);
    io.item(s.ui.trainingChecksBusy);
    io.endLine();
    // 77 to 81
    CORVALE_EACH(r, 1, 3, injuryPercent);
    CORVALE_EACH(r, 1, 3, injuryDays);
    io.endLine();
    // The nine league slots are split unevenly here: 3 and 6 for the percentages, then 6 and 3 for
    // the days.
    CORVALE_EACH(l, 1, 3, injuryPercent);
    io.endLine();
    CORVALE_EACH(l, 4, 9, injuryPercent);
    io.endLine();
    CORVALE_EACH(l, 1, 6, injuryDays);
    io.endLine();
    CORVALE_EACH(l, 7, 9, injuryDays);
    io.endLine();
    // 82 to 87
    CORVALE_EACH(r, 1, 3, injuryStrengthLoss);
    CORVALE_EACH(r, 1, 3, injurySpeedLoss);
    io.endLine();
    CORVALE_EACH(r, 1, 3, injuryAgilityLoss);
    CORVALE_EACH(r, 1, 3, injuryDurabilityLoss);
    io.endLine();
    CORVALE_EACH(l, 1, 9, injuryStrengthLoss);
    io.endLine();
    CORVALE_EACH(l, 1, 9, injurySpeedLoss);
    io.endLine();
    CORVALE_EACH(l, 1, 9, injuryAgilityLoss);
    io.endLine();
    CORVALE_EACH(l, 1, 9, injuryDurabilityLoss);
    io.endLine();
    // 88 to 94
    CORVALE_EACH(r, 1, 3, trainingStrength);
    CORVALE_EACH(r, 1, 3, trainingStrengthProgress);
    io.endLine();
    CORVALE_EACH(r, 1, 3, trainingSpeed);
    CORVALE_EACH(r, 1, 3, trainingSpeedProgress);
    io.endLine();
    CORVALE_EACH(r, 1, 3, trainingAgility);
    CORVALE_EACH(r, 1, 3, trainingAgilityProgress);
    io.endLine();
    CORVALE_EACH(r, 1, 3, trainingDurability);
    CORVALE_EACH(r, 1, 3, trainingDurabilityProgress);
    io.endLine();
    CORVALE_EACH(r, 1, 3, trainingIntangibles);
    CORVALE_EACH(r, 1, 3, trainingIntangiblesProgress);
    io.endLine();
    CORVALE_EACH(r, 1, 3, trainingAllStats);
    CORVALE_EACH(r, 1, 3, trainingAllStatsProgress);
    io.endLine();
    CORVALE_EACH(r, 1, 3, trainingFee);
    io.endLine();
    // 95 to 97
    io.item(s.activeFavor.name);
    io.item(s.activeFavor.description);
    io.item(s.activeFavor.daysLeft);
    io.endLine();
    CORVALE_EACH(s.favorOffers, 1, 2, name);
    CORVALE_EACH(s.favorOffers, 1, 2, description);
    CORVALE_EACH(s.favorOffers, 1, 2, days);
    io.endLine();
    CORVALE_EACH(s.favorOffers, 1, 2, influenceCost);
    io.endLine();
    // 98 to 103: wins then losses of each roster slot against the nine league slots
    for (int row = 1; row <= 3; ++row) {
        // Each row is an array of slots of its own, so the macro runs on one row at a time: nine
        // wins on a line, nine losses on the next, six lines for the three rows.
        CORVALE_EACH(s.headToHead[row], 1, 9, wins);
        io.endLine();
        CORVALE_EACH(s.headToHead[row], 1, 9, losses);
        io.endLine();
    }
    // 104 to 110
    CORVALE_EACH(r, 1, 3, baseStrength);
    CORVALE_EACH(r, 1, 3, baseSpeed);
    io.endLine();
    CORVALE_EACH(r, 1, 3, baseAgility);
    CORVALE_EACH(r, 1, 3, baseDurability);
    io.endLine();
    CORVALE_EACH(r, 1, 3, baseIntangibles);
    io.endLine();
    CORVALE_EACH(r, 1, 3, energy);
    io.endLine();
    CORVALE_EACH(r, 1, 3, careerWins);
    io.endLine();
    CORVALE_EACH(r, 1, 3, careerLosses);
    io.endLine();
    CORVALE_EACH(r, 1, 3, careerKills);
    io.endLine();
    // 111 to 120: league careers three to a line; kills carry the three spare elements
    for (int from = 1; from <= 7; from += 3) {
        // `from` takes the values 1, 4 and 7, so the lines cover slots 1 to 3, 4 to 6 and 7 to 9.
        CORVALE_EACH(l, from, from + 2, careerWins);
        io.endLine();
    }
    for (int from = 1; from <= 7; from += 3) {
        CORVALE_EACH(l, from, from + 2, careerLosses);
        io.endLine();
    }
    for (int from = 1; from <= 7; from += 3) {
        CORVALE_EACH(l, from, from + 2, careerKills);
        io.endLine();
    }
    for (int i = 1; i <= 3; ++i) io.item(s.leagueSpareCareerKills[i]);
    io.endLine();
    // 121
    io.item(s.calendar.seasonEndDay);
    io.endLine();
    // 122, 123
    for (int m = 1; m <= 4; ++m) {
        io.item(s.rivalMatches[m].oddsA);
        io.item(s.rivalMatches[m].oddsB);
        // Two matches with two odds each share a line: matches 1 and 2 on the first, 3 and 4 on
        // the second.
        if (m == 2 || m == 4) io.endLine();
    }
    // 124 to 130
    CORVALE_EACH(s.questOffers, 1, 3, place);
    io.endLine();
    CORVALE_EACH(s.questOffers, 1, 3, days);
    io.endLine();
    CORVALE_EACH(r, 1, 3, questKind);
    io.endLine();
    CORVALE_EACH(s.questOffers, 1, 3, danger);
    io.endLine();
    CORVALE_EACH(s.questOffers, 1, 3, glory);
    io.endLine();
    CORVALE_EACH(r, 1, 3, questDanger);
    io.endLine();
    CORVALE_EACH(r, 1, 3, questGlory);
    io.endLine();
    // 131, 132
    io.item(s.dayLedger.bribePaid);
    io.item(s.dayLedger.bribeOffer);
    io.endLine();
    io.item(s.ludus.barredSlot);
    io.item(s.ludus.illegalTacticsFired);
    io.endLine();
    // 133: the Memorial, one line per entry
    for (int i = 1; i <= HallSlots; ++i) {
        // Free entries are visited like used ones, which keeps the number of items in a saved game
        // fixed.
        auto& e = s.memorial[i];
        io.item(e.name);
        io.item(e.careerWins);
        io.item(e.careerLosses);
        io.item(e.careerKills);
        io.item(e.fate);
        io.endLine();
    }
    // 134: the Tome of Champions, one line per entry
    for (int i = 1; i <= HallSlots; ++i) {
        auto& e = s.tome[i];
        io.item(e.name);
        io.item(e.careerWins);
        io.item(e.careerLosses);
        io.item(e.careerKills);
        io.item(e.season);
        io.endLine();
    }
#undef CORVALE_EACH
}

// ---------------------------------------------------------------------------------------------
// Writing

class Writer {
public:
    // `brewBonusTakenBack`: the state walked is the saved state of a "brew" day whose +25 was
    // taken off today's opponent (savedGameState); the day's notes say so.
    Writer(std::string& out, bool brewBonusTakenBack)
        : out_(out), brewBonusTakenBack_(brewBonusTakenBack)
    {
    }

    // The format has no escapes, so a double quote or a line end is dropped: Iron "Ox" is stored
    // as "Iron Ox". savedGameSafeText drops the same characters for callers that compare a name
    // with a stored one, so the two filters have to stay alike.
    void item(const std::string& text)
    {
        separate();
        out_ += '"';
        for (char c : text)
            if (c != '"' && c != '\r' && c != '\n') out_ += c;
        out_ += '"';
    }
    void item(std::int16_t value) { integer(value); }
    void item(std::int32_t value) { integer(value); }
    void item(double value)
    {
        separate();
        // Shortest digits that read back to the same value, never with an exponent; a value
        // that is not a number cannot be spelled in the file and is written as 0.
        // Minus zero is written as 0.
        if (!std::isfinite(value) || value == 0) value = 0;
        char buffer[512];  // the longest fixed spelling of a double is about 330 characters
        // to_chars ignores the locale, so the decimal sign is a point whatever the system's
        // settings. 2.0 is written as 2 and 0.1 as 0.1, and the Reader takes both for a real.
        auto result =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
        // The separator is already written, so the fallback must still put out an item to go with
        // it.
        if (result.ec != std::errc()) {
            out_ += '0';
            return;
        }
        out_.append(buffer, result.ptr);
    }
    void emptyItem() { separate(); }
    // Passes through item(), so the notes are quoted and filtered like any other text.
    void dayNotes(const GameState& s) { item(dayNotesText(s, brewBonusTakenBack_)); }
    void endLine()
    {
        out_ += "\r\n";
        first_ = true;
    }

private:
    // The comma goes in front of an item, never behind it. One behind the last item of the file
    // would be read back as a further, empty item.
    void separate()
    {
        if (!first_) out_ += ',';
        first_ = false;
    }
    // Both widths are widened to int64_t, whose longest spelling is 20 characters with its sign.
    // The buffer of 24 therefore always suffices and the result needs no error check.
    void integer(std::int64_t value)
    {
        separate();
        char buffer[24];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        out_.append(buffer, result.ptr);
    }

    std::string& out_;
    bool brewBonusTakenBack_ = false;
    bool first_ = true;
};

// ---------------------------------------------------------------------------------------------
// Reading

class Reader {
public:
    // Holds a view of the bytes and no copy, so they must outlive the Reader.
    explicit Reader(std::string_view bytes) : items_(bytes) {}

    void item(std::string& field)
    {
        // All checks come before the assignment, so a refused item leaves the field as it was.
        // Quotes are not required: a bare word is taken as a text too.
        auto it = take("a text");
        if (!it) return;
        if (it->textAfterQuote) {
            fail(*it, "has more after its closing quote");
            return;
        }
        // An unquoted item can hold a double quote, as in ab"c, and a quoted one can run over a
        // line end. The Writer would drop these characters, so the text would not survive the next
        // save unchanged.
        if (it->text.find_first_of("\"\r\n") != std::string_view::npos) {
            fail(*it, "holds a double quote or a line end");
            return;
        }
        field.assign(it->text);
    }
    void item(std::int16_t& field) { integer(field, "a whole number from -32768 to 32767"); }
    void item(std::int32_t& field) { integer(field, "a whole number"); }
    void item(double& field)
    {
        auto it = take("a number");
        if (!it) return;
        std::string_view t = it->text;
        // from_chars accepts a minus but no plus, so one leading plus is taken off: +2.5 reads as
        // 2.5. In +-3 the plus stays, and the text is refused.
        if (!it->quoted && t.size() > 1 && t.front() == '+' && t[1] != '-') t.remove_prefix(1);
        bool plain = !it->quoted && !t.empty();
        bool digit = false;
        // Lets only the characters of a decimal number through. from_chars would also read words
        // such as inf and nan, which stop here at their first letter.
        for (std::size_t i = 0; plain && i < t.size(); ++i) {
            const char c = t[i];
            if (c >= '0' && c <= '9')
                digit = true;
            else if (!(c == '-' || c == '.' || c == 'e' || c == 'E' || c == '+'))
                plain = false;
        }
        double value = 0;
        if (plain && digit) {
            auto result =
                std::from_chars(t.data(), t.data() + t.size(), value, std::chars_format::general);
            // The whole item has to be used up: 1.5.2 ends at the second point and is refused. A
            // number too large for a double, such as 1e999, is caught by the error code.
            plain = result.ec == std::errc() && result.ptr == t.data() + t.size() &&
                    std::isfinite(value);
        }
        if (!plain || !digit) {
            fail(*it, "should be a number");
            return;
        }
        field = value;
    }
    // Whatever stands in this place is read and dropped, but it counts as an item and keeps the
    // following ones in step.
    void emptyItem() { take("an item"); }
    void dayNotes(GameState& s)
    {
        std::string text;
        item(text);
        // item() returns nothing, so this flag is the only sign that the text was refused; an
        // empty text may be a good one.
        if (failed_) return;
        std::string why;
        if (!readDayNotes(text, s, brewBonusTakenBack_, &why)) {
            // The failure is recorded here by hand, since fail() wants the view of the item and
            // item() handed back only its text.
            failed_ = true;
            error_ = "item " + std::to_string(count_) + " on line " + std::to_string(DayNotesLine) +
                     " does not read: " + why;
        }
    }
    // ItemReader treats a line end as a separator like the comma, so nothing is left to consume
    // here. Items are matched by their order alone and not by the line they stand on.
    void endLine() {}

    const std::string& error() const { return error_; }
    // The day's notes say the writer took the "brew" day's +25 off today's opponent.
    bool brewBonusTakenBack() const { return brewBonusTakenBack_; }

    // True when nothing but blank lines follows the last item.
    bool finish()
    {
        // An error from the walk keeps its message; leftover items are only looked for after a
        // walk that went well.
        if (failed_) return false;
        if (!items_.atEnd()) {
            failed_ = true;
            error_ =
                "line " + std::to_string(items_.line()) + " holds more items than a saved game";
            return false;
        }
        return true;
    }

private:
    // Every item passes through here. After the first failure it hands out nothing more, so the
    // rest of the walk runs to its end without changing a field and the first error is the one
    // reported. `what` serves only the message for a file that ends too early.
    std::optional<ItemReader::ItemView> take(const char* what)
    {
        if (failed_) return std::nullopt;
        auto it = items_.nextView();
        if (!it) {
            failed_ = true;
            error_ = "the file ends after " + std::to_string(count_) + " of " +
                     std::to_string(SavedGameItems) + " items (" + what + " was expected)";
            return std::nullopt;
        }
        // Raised before the item is checked, so an error message names the item by its place
        // counted from 1.
        ++count_;
        return it;
    }
    template <typename T>
    void integer(T& field, const char* what)
    {
        auto it = take(what);
        if (!it) return;
        std::string_view t = it->text;
        // As with reals, from_chars takes no leading plus, so +12 is read as 12. The plus is only
        // dropped in front of a digit.
        if (!it->quoted && t.size() > 1 && t.front() == '+' && t[1] >= '0' && t[1] <= '9')
            t.remove_prefix(1);
        T value = 0;
        auto result = std::from_chars(t.data(), t.data() + t.size(), value);
        // A value outside the range of T is reported by from_chars, so 40000 is refused for an
        // int16_t and does not wrap around. Leftover characters are refused as well: 12x stops at
        // the x and 3.0 at the point. A number in quotes counts as a text.
        if (it->quoted || t.empty() || result.ec != std::errc() ||
            result.ptr != t.data() + t.size()) {
            fail(*it, std::string("should be ") + what);
            return;
        }
        field = value;
    }
    // Call it only for an item that take() has returned, because count_ must already include that
    // item.
    void fail(const ItemReader::ItemView& it, const std::string& why)
    {
        failed_ = true;
        // A damaged file can yield a very long item, so the message shows its first 24 characters.
        // savedGameSafeText then removes quotes and line ends, which keeps the message on one
        // line.
        std::string shown =
            it.text.size() > 24 ? std::string(it.text.substr(0, 24)) + "..." : std::string(it.text);
        error_ = "item " + std::to_string(count_) + " on line " + std::to_string(it.line) + " (\"" +
                 savedGameSafeText(shown) + "\") " + why;
    }

    ItemReader items_;
    int count_ = 0;
    bool failed_ = false;
    bool brewBonusTakenBack_ = false;
    std::string error_;
};

// Records the kind of every item, line by line.
struct LayoutWalker {
    // Begins with one empty line because item() adds to lines.back(), which needs a line to be
    // there.
    std::vector<std::vector<SavedItemKind>> lines = std::vector<std::vector<SavedItemKind>>(1);
    // Overload resolution on the type of the field picks the kind, so changing a field's type in
    // the state changes the layout reported here.
    void item(const std::string&) { lines.back().push_back(SavedItemKind::Text); }
    void item(std::int16_t) { lines.back().push_back(SavedItemKind::Int16); }
    void item(std::int32_t) { lines.back().push_back(SavedItemKind::Int32); }
    void item(double) { lines.back().push_back(SavedItemKind::Real); }
    void emptyItem() { lines.back().push_back(SavedItemKind::Empty); }
    void dayNotes(const GameState&) { lines.back().push_back(SavedItemKind::Text); }
    void endLine() { lines.emplace_back(); }
};

}  // namespace

// Gives a text the form it has after a save. Blanks and commas stay, since quotes protect them in
// the file.
std::string savedGameSafeText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '"' && c != '\r' && c != '\n') out += c;
    return out;
}

// Works on a copy, so the game in play keeps its bonus while the file gets the opponent without
// it.
GameState savedGameState(const GameState& state)
{
    GameState saved = state;
    const int slot = saved.dayLedger.brewBonusSlot;
    // The slot is only used when it lies in the league; with no bonus given out there is nothing
    // to take back.
    if (saved.league.inRange(slot)) takeBackBrewMatchBonus(saved.league[slot]);
    saved.dayLedger.brewBonusSlot = 0;
    return saved;
}

std::string savedGameText(const GameState& state)
{
    std::string out;
    out.reserve(12 * 1024);
    // Without a bonus the state is walked directly and the copy is saved. With one, the adjusted
    // copy is walked, and the `true` makes the notes record it; the flag and the copy must go
    // together, or a load would add the bonus twice or lose it.
    if (!state.league.inRange(state.dayLedger.brewBonusSlot)) {
        Writer writer(out, false);
        walkSavedGame(writer, state);
    } else {
        Writer writer(out, true);
        const GameState saved = savedGameState(state);
        walkSavedGame(writer, saved);
    }
    return out;
}

std::vector<std::vector<SavedItemKind>> savedGameLayout()
{
    LayoutWalker layout;
    // Only the types of the fields matter to the LayoutWalker, so a fresh state serves as well as
    // a played one.
    GameState dummy;
    walkSavedGame(layout, dummy);
    // Each endLine() opens a new line, so the final one leaves an empty line that the file does
    // not have.
    layout.lines.pop_back();  // after the last line end
    return layout.lines;
}

namespace {

// Reads the items into `scratch`, which the caller has prepared.
bool readItemsInto(std::string_view bytes, GameState& scratch, std::string* error)
{
    Reader reader(bytes);
    // The walk does not stop at an error; finish() below tells whether the items were read, and
    // until then `scratch` may be half filled.
    walkSavedGame(reader, scratch);
    if (!reader.finish()) {
        if (error) *error = reader.error();
        return false;
    }
    // Every line is ended, the last too: a file without its last line end was cut short, and
    // its last number may have lost digits.
    const std::size_t last = bytes.find_last_not_of(" \t");
    // Blanks after the last line end are allowed. The Reader cannot notice a missing line end by
    // itself, since the end of the text also ends an item: a last number of 1250 cut to 12 would
    // still read as a good one.
    if (last == std::string_view::npos || (bytes[last] != '\n' && bytes[last] != '\r')) {
        if (error) *error = "the last line has no line end: the file was cut short";
        return false;
    }
    // The "brew" day's +25 that the writer took off today's opponent is given back as the
    // day's draw gave it; without it (no "brew" day, or a file from before the day's notes)
    // nobody holds a bonus.
    scratch.dayLedger.brewBonusSlot = 0;
    // Has to come after the walk, because it works on the fields just read. The slot is cleared
    // first since `scratch` began as a copy of the caller's state and may still name the bonus
    // holder of the game being left.
    if (reader.brewBonusTakenBack()) applyBrewMatchBonus(scratch);
    return true;
}

}  // namespace

// Accepts whatever has the right form; parseSavedGame also checks that the values make sense. On
// failure `state` is untouched.
bool parseSavedGameItems(std::string_view bytes, GameState& state, std::string* error)
{
    GameState scratch = state;
    if (!readItemsInto(bytes, scratch, error)) return false;
    state = std::move(scratch);
    return true;
}

bool parseSavedGame(std::string_view bytes, GameState& state, std::string* error)
{
    // Starts from the current state because the walk does not cover every field: those it never
    // visits keep the values they had. It also lets a file that fails halfway be thrown away
    // whole.
    GameState scratch = state;
    if (!readItemsInto(bytes, scratch, error)) return false;
    auto why = savedGameValueProblem(scratch);
    // The second check runs only when the first found nothing, so the caller gets one reason.
    if (!why) why = savedGameDayProblem(scratch);
    if (why) {
        if (error) *error = *why;
        return false;
    }
    state = std::move(scratch);
    return true;
}

bool writeSavedGame(const GameState& state, const std::string& folder, int slot, std::string* error)
{
    // `error` may be null here and in the readers below; the return value alone then tells of the
    // failure.
    if (slot < 1 || slot > SaveSlots) {
        if (error) *error = "there is no save slot " + std::to_string(slot);
        return false;
    }
    const std::string file = slotFileName(slot);
    // replaceFile leaves the earlier save in place when a step fails, so false here does not cost
    // the player the old game.
    if (!replaceFile(pathInFolder(folder, file), savedGameText(state))) {
        if (error)
            *error =
                "Save slot " + std::to_string(slot) + " (\"" + file + "\") could not be written.";
        return false;
    }
    return true;
}

namespace {

// A saved game is about 12 KB; anything far larger is not one, and is not read into memory.
constexpr std::uintmax_t MaxSavedGameBytes = 1024 * 1024;

// Shared by the full load and the name lookup, so both refuse the same slots and sizes.
bool readSlotFile(const std::string& folder, int slot, std::string& bytes)
{
    if (slot < 1 || slot > SaveSlots) return false;
    const std::string path = pathInFolder(folder, slotFileName(slot));
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // Asking for the size first also sorts out a missing file, which sets the error code.
    if (ec || size > MaxSavedGameBytes) return false;
    return readWholeFile(path, bytes);
}

}  // namespace

bool readSavedGame(GameState& state, const std::string& folder, int slot, std::string* error)
{
    // Only a valid slot has its file name looked up; for any other number the quotes in the
    // message stay empty.
    const std::string slotName = "Save slot " + std::to_string(slot) + " (\"" +
                                 (slot >= 1 && slot <= SaveSlots ? slotFileName(slot) : "") + "\")";
    std::string bytes;
    if (!readSlotFile(folder, slot, bytes)) {
        if (error) *error = slotName + " is missing or cannot be read.";
        return false;
    }
    std::string why;
    // parseSavedGame changes `state` only on success, so a damaged file leaves the game in play as
    // it was.
    if (!parseSavedGame(bytes, state, &why)) {
        if (error) *error = slotName + " is damaged or is not a saved game: " + why + ".";
        return false;
    }
    return true;
}

// Looks no further than the first item, which is where the walk puts the manager's name. A file
// damaged later on therefore still yields its name, and a name is no proof that the game will
// load.
std::optional<std::string> readSavedManagerName(const std::string& folder, int slot)
{
    std::string bytes;
    if (!readSlotFile(folder, slot, bytes)) return std::nullopt;
    ItemReader items(bytes);
    auto first = items.next();
    // Empty files and files of blank lines hold no item and give no name. An empty name in quotes
    // is an item and comes back as an empty string.
    if (!first) return std::nullopt;
    return first->text;
}

}  // namespace corvale
