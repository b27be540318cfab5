#include "persistence/day_notes.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <system_error>

#include "persistence/saved_game.h"
#include "state/game_state.h"
#include "state/world_tables.h"

namespace corvale {
namespace {

// One walk over the notes serves both directions, as the file's own walk does: the fields of
// version "N1" in their order, a text or a number each. The next version's fields follow the
// last of these, read only from notes of that version on.
template <typename Io, typename S>
void walkDayNotes(Io& io, S& s, std::int32_t& brewBonus)
{
    io.text(s.calendar.matchType);
    io.number(brewBonus);
    for (auto& clan : s.dayLog.clanName) io.text(clan);
    io.text(s.dayLog.winnerName);
    io.text(s.dayLog.loserName);
    auto& d = s.dayLedger;
    io.number(d.kingAttends);
    io.text(d.kingMultiplierText);
    io.number(d.baseEarnings);
    io.number(d.attendanceBonus);
    io.number(d.earnings);
    for (auto* marks : {&d.strengthGainMark, &d.speedGainMark, &d.agilityGainMark,
                        &d.durabilityGainMark, &d.intangiblesGainMark, &d.allStatsGainMark})
        for (auto& mark : *marks) io.number(mark);
}

// Every field back to its start-up value.
struct NotesReset {
    void text(std::string& t) { t.clear(); }
    void number(std::int32_t& n) { n = 0; }
};

struct FieldCounter {
    int fields = 0;
    void text(const std::string&) { ++fields; }
    void number(std::int32_t) { ++fields; }
};

class NotesWriter {
public:
    explicit NotesWriter(std::string& out) : out_(out) {}
    void text(const std::string& t)
    {
        const std::string safe = savedGameSafeText(t);
        out_ += ';';
        out_ += std::to_string(safe.size());
        out_ += ':';
        out_ += safe;
    }
    void number(std::int32_t v)
    {
        out_ += ';';
        out_ += std::to_string(v);
    }

private:
    std::string& out_;
};

class NotesReader {
public:
    explicit NotesReader(std::string_view rest) : rest_(rest) {}

    void text(std::string& field)
    {
        if (!open("a text")) return;
        const std::size_t colon = rest_.find(':');
        std::size_t length = 0;
        if (colon == std::string_view::npos || !canonical(rest_.substr(0, colon), length)) {
            fail("should begin with its length and a colon");
            return;
        }
        rest_.remove_prefix(colon + 1);
        if (length > rest_.size()) {
            fail("is longer than what is left of the notes");
            return;
        }
        field.assign(rest_.substr(0, length));
        rest_.remove_prefix(length);
    }
    void number(std::int32_t& field)
    {
        if (!open("a number")) return;
        const std::size_t end = rest_.find(';');
        const std::string_view spelled = rest_.substr(0, end);
        std::int32_t value = 0;
        if (!canonical(spelled, value)) {
            fail("should be a whole number");
            return;
        }
        field = value;
        rest_.remove_prefix(spelled.size());
    }

    bool finish(std::string* why)
    {
        if (!problem_.empty()) {
            if (why) *why = problem_;
            return false;
        }
        if (!rest_.empty()) {
            if (why)
                *why = "the day's notes hold more than their " + std::to_string(field_) + " fields";
            return false;
        }
        return true;
    }

private:
    // The separator before the next field.
    bool open(const char* what)
    {
        if (!problem_.empty()) return false;
        ++field_;
        if (rest_.empty() || rest_.front() != ';') {
            problem_ =
                "the day's notes end before field " + std::to_string(field_) + " (" + what + ")";
            return false;
        }
        rest_.remove_prefix(1);
        return true;
    }
    void fail(const char* why)
    {
        problem_ = "field " + std::to_string(field_) + " of the day's notes " + why;
    }
    // A number as the writer spells it: no sign but a minus, no leading zero, no blank.
    template <typename T>
    static bool canonical(std::string_view spelled, T& value)
    {
        const auto result = std::from_chars(spelled.data(), spelled.data() + spelled.size(), value);
        return !spelled.empty() && result.ec == std::errc() &&
               result.ptr == spelled.data() + spelled.size() && std::to_string(value) == spelled;
    }

    std::string_view rest_;
    int field_ = 0;
    std::string problem_;
};

}  // namespace

int dayNotesFieldCount()
{
    FieldCounter counter;
    const GameState none;
    std::int32_t brewBonus = 0;
    walkDayNotes(counter, none, brewBonus);
    return counter.fields;
}

std::string dayNotesText(const GameState& state, bool brewBonusTakenBack)
{
    std::string out(DayNotesVersion);
    NotesWriter writer(out);
    std::int32_t brewBonus = brewBonusTakenBack ? 1 : 0;
    walkDayNotes(writer, state, brewBonus);
    return out;
}

bool readDayNotes(std::string_view text, GameState& state, bool& brewBonusTakenBack,
                  std::string* why)
{
    brewBonusTakenBack = false;
    // What the running game held is gone whatever the file holds: a field the file's version
    // lacks keeps its start-up value. The empty text, a file from before the notes, holds none
    // and loads the day the title's load has always begun.
    std::int32_t brewBonus = 0;
    NotesReset reset;
    walkDayNotes(reset, state, brewBonus);
    if (text.empty()) return true;
    const std::size_t tag = text.find(';');
    if (text.substr(0, tag) != DayNotesVersion) {
        if (why)
            *why = "the day's notes are of a version (\"" +
                   savedGameSafeText(text.substr(0, std::min<std::size_t>(tag, 8))) +
                   "\") that this game does not read";
        return false;
    }
    NotesReader reader(text.substr(DayNotesVersion.size()));
    walkDayNotes(reader, state, brewBonus);
    if (!reader.finish(why)) return false;
    if (brewBonus != 0 && brewBonus != 1) {
        if (why) *why = "the day's notes mark the \"brew\" bonus as " + std::to_string(brewBonus);
        return false;
    }
    if (brewBonus == 1 && state.calendar.matchType != MatchTypeBrew) {
        if (why)
            *why = "the day's notes mark the \"brew\" bonus on a day whose match type is " +
                   std::string("\"") + savedGameSafeText(state.calendar.matchType.substr(0, 24)) +
                   "\"";
        return false;
    }
    brewBonusTakenBack = brewBonus == 1;
    return true;
}

}  // namespace corvale
