#pragma once

// The fields of a saved game's day notes as their text spells them, read without the game's
// reader: each a number or a text with its value, in the order of the text. With it a set of
// saved games is asked which two fields of one kind no game of the set tells apart, so that a
// change which moves or swaps such fields in writer and reader alike would load every game of
// the set as before.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvale::test {

struct SpelledField {
    bool text = false;  // a text (its length, a colon, its bytes), else a number
    std::string value;  // the text's bytes, or the number as spelled
};

struct SpelledNotes {
    std::string version;
    std::vector<SpelledField> fields;
};

// The version tag and the fields of notes as written; nothing for the empty notes of a file
// from before them, or for text that is not spelled as notes are.
inline std::optional<SpelledNotes> spellOutNotes(std::string_view notes)
{
    SpelledNotes out;
    const std::size_t tag = notes.find(';');
    if (notes.empty() || tag == 0) return std::nullopt;
    out.version = std::string(notes.substr(0, tag));
    std::size_t at = tag;
    while (at < notes.size()) {
        ++at;  // the semicolon
        const std::size_t digits = notes.find_first_not_of("0123456789", at);
        if (digits != std::string_view::npos && digits > at && notes[digits] == ':') {
            const std::size_t length = std::stoul(std::string(notes.substr(at, digits - at)));
            if (digits + 1 + length > notes.size()) return std::nullopt;
            out.fields.push_back({true, std::string(notes.substr(digits + 1, length))});
            at = digits + 1 + length;
        } else {
            const std::size_t end = std::min(notes.find(';', at), notes.size());
            out.fields.push_back({false, std::string(notes.substr(at, end - at))});
            at = end;
        }
        if (at < notes.size() && notes[at] != ';') return std::nullopt;
    }
    return out;
}

// The pairs of fields (1-based, first < second) of one kind that hold the same value in each
// of the notes that hold them both; a pair that no notes hold together is among them.
inline std::vector<std::pair<int, int>> fieldsToldApartByNone(
    const std::vector<SpelledNotes>& notes)
{
    std::size_t most = 0;
    for (const SpelledNotes& n : notes) most = std::max(most, n.fields.size());
    std::vector<std::pair<int, int>> same;
    for (std::size_t i = 0; i < most; ++i)
        for (std::size_t j = i + 1; j < most; ++j) {
            bool apart = false;
            for (const SpelledNotes& n : notes) {
                if (j >= n.fields.size()) continue;
                const SpelledField& a = n.fields[i];
                const SpelledField& b = n.fields[j];
                // Fields of two kinds cannot trade places unnoticed: a reader refuses a text
                // where a number stands and a number where a text does.
                apart = apart || a.text != b.text || a.value != b.value;
            }
            if (!apart) same.emplace_back(static_cast<int>(i) + 1, static_cast<int>(j) + 1);
        }
    return same;
}

}  // namespace corvale::test
