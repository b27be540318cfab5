#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvale {

// Reads the comma-separated items of the game's text files, the lists and the saved games
// alike:
// - items are separated by commas or by line ends (CR, LF or CR LF);
// - blanks before an item are skipped, blanks at the end of an unquoted item are dropped;
// - an item that begins with a double quote runs to the next double quote and may hold
//   commas; anything after the closing quote up to the next comma or line end is skipped;
// - an empty line holds no item; an empty item is nothing between two commas.
class ItemReader {
public:
    struct Item {
        std::string text;
        bool quoted = false;
        int line = 1;                 // 1-based line the item starts on
        bool textAfterQuote = false;  // something other than blanks followed the closing quote
    };

    // An item as a view into the text being read (valid while that text lives).
    struct ItemView {
        std::string_view text;
        bool quoted = false;
        int line = 1;
        bool textAfterQuote = false;
    };

    explicit ItemReader(std::string_view text) : text_(text) {}

    // The next item, or nothing at the end of the text.
    std::optional<Item> next();
    // The same without copying the item's text.
    std::optional<ItemView> nextView();
    bool atEnd();
    int line() const { return line_; }

private:
    void skipBlankLines();

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    bool midLine_ = false;  // an item separator was just read on this line
};

// The items of one line, by the same rules.
std::vector<ItemReader::Item> splitItems(std::string_view line);

}  // namespace corvale
