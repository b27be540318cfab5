/*
 * Splits text into items with one forward pass over a string_view. nextView() does the work: it
 * skips blank space, cuts out one quoted or unquoted item and consumes the separator behind it.
 * next() and splitItems() copy its results into strings. The flag midLine_ carries over from one
 * call to the next whether a comma was just read, which tells an empty item from an empty line.
 */
#include "persistence/item_reader.h"

namespace corvale {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

}  // namespace

void ItemReader::skipBlankLines()
{
    // Between items on a fresh line, blank lines and leading blanks carry no item.
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        if (isBlank(c)) {
            ++pos_;
        } else if (isLineEnd(c) && !midLine_) {
            // CR LF counts as one line end, so line_ goes up once.
            if (c == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
            ++pos_;
            ++line_;
        } else {
            break;
        }
    }
}

bool ItemReader::atEnd()
{
    skipBlankLines();
    // After a comma one empty item is still due, even with no text left.
    return pos_ >= text_.size() && !midLine_;
}

std::optional<ItemReader::Item> ItemReader::next()
{
    auto view = nextView();
    if (!view) return std::nullopt;
    return Item{std::string(view->text), view->quoted, view->line, view->textAfterQuote};
}

std::optional<ItemReader::ItemView> ItemReader::nextView()
{
    skipBlankLines();
    if (pos_ >= text_.size()) {
        if (midLine_) {  // a trailing comma leaves one empty item
            midLine_ = false;
            return ItemView{{}, false, line_, false};
        }
        return std::nullopt;
    }
    ItemView item;
    item.line = line_;
    if (text_[pos_] == '"') {
        item.quoted = true;
        const std::size_t close = text_.find('"', pos_ + 1);
        const std::size_t end = close == std::string_view::npos ? text_.size() : close;
        // Without a closing quote the item runs to the end of the text.
        item.text = text_.substr(pos_ + 1, end - pos_ - 1);
        // Line ends inside the quotes still move the line count on.
        for (char c : item.text)
            if (c == '\n') ++line_;
        pos_ = close == std::string_view::npos ? text_.size() : close + 1;
        while (pos_ < text_.size() && text_[pos_] != ',' && !isLineEnd(text_[pos_])) {
            if (!isBlank(text_[pos_])) item.textAfterQuote = true;
            ++pos_;
        }
    } else {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != ',' && !isLineEnd(text_[pos_])) ++pos_;
        std::size_t end = pos_;
        while (end > start && isBlank(text_[end - 1])) --end;
        item.text = text_.substr(start, end - start);
    }
    // Consume the separator.
    midLine_ = false;
    if (pos_ < text_.size()) {
        if (text_[pos_] == ',') {
            ++pos_;
            // For "a," at the end of the text, the next call returns one empty item.
            midLine_ = true;
        } else {
            if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
            ++pos_;
            ++line_;
        }
    }
    return item;
}

std::vector<ItemReader::Item> splitItems(std::string_view line)
{
    std::vector<ItemReader::Item> items;
    ItemReader reader(line);
    while (auto item = reader.next()) items.push_back(std::move(*item));
    return items;
}

}  // namespace corvale
