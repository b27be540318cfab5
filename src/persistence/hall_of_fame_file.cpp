#include "persistence/hall_of_fame_file.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "persistence/file_write.h"
#include "persistence/item_reader.h"
#include "state/game_state.h"

namespace corvale {
namespace {

// Texts are written in double quotes with nothing escaped: a quote or a line end inside a
// name would break the line, so they are written as an apostrophe and a blank.
std::string quotedName(const std::string& name)
{
    std::string out = "\"";
    for (char c : name) {
        if (c == '"')
            out += '\'';
        else if (c == '\r' || c == '\n')
            out += ' ';
        else
            out += c;
    }
    out += '"';
    return out;
}

std::optional<std::int32_t> parseInt(const std::string& text)
{
    if (text.empty()) return std::nullopt;
    std::int32_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string hallOfFameText(const GameState& state)
{
    std::string text;
    for (int i = 1; i <= HallSlots; ++i) {
        const HallEntry& e = state.hall[i];
        text += quotedName(e.name) + "," + std::to_string(e.careerWins) + "," +
                std::to_string(e.careerLosses) + "," + std::to_string(e.careerKills) + "," +
                std::to_string(e.age) + "\r\n";
    }
    return text;
}

bool writeHallOfFameFile(const GameState& state, const std::string& folder)
{
    return replaceFile(pathInFolder(folder, HallOfFameFile), hallOfFameText(state));
}

bool parseHallOfFame(std::string_view bytes, GameState& state)
{
    SlotArray<HallEntry, HallSlots> hall;
    ItemReader reader(bytes);
    int lastLine = 0;
    for (int i = 1; i <= HallSlots; ++i) {
        std::vector<ItemReader::Item> items;
        for (int k = 0; k < 5; ++k) {
            auto item = reader.next();
            if (!item) break;
            items.push_back(std::move(*item));
        }
        // Five items, all on one line of their own.
        if (items.size() != 5 || items[0].line == lastLine) return false;
        for (const auto& item : items)
            if (item.line != items[0].line) return false;
        lastLine = items[0].line;
        // A name the file could not hold as it is written back: a double quote or a line end
        // in it, or more after its closing quote.
        const ItemReader::Item& name = items[0];
        if (name.textAfterQuote || name.text.find_first_of("\"\r\n") != std::string::npos)
            return false;
        const auto wins = parseInt(items[1].text);
        const auto losses = parseInt(items[2].text);
        const auto kills = parseInt(items[3].text);
        const auto age = parseInt(items[4].text);
        if (!wins || !losses || !kills || !age) return false;
        hall[i] = HallEntry{items[0].text, *wins, *losses, *kills, *age};
    }
    state.hall = hall;
    return true;
}

HallOfFameRead readHallOfFameFile(GameState& state, const std::string& folder,
                                  std::string* damagedBytes)
{
    state.hall = {};
    std::string bytes;
    if (!readWholeFile(pathInFolder(folder, HallOfFameFile), bytes)) return HallOfFameRead::Missing;
    if (!parseHallOfFame(bytes, state)) {
        if (damagedBytes) *damagedBytes = std::move(bytes);
        return HallOfFameRead::Damaged;
    }
    return HallOfFameRead::Loaded;
}

bool keepDamagedHallOfFame(std::string_view bytes, const std::string& folder)
{
    return replaceFile(pathInFolder(folder, DamagedHallOfFameFile), bytes);
}

}  // namespace corvale
