#pragma once

#include <QString>
#include <string_view>

namespace corvale {

// The game's texts as Qt shows them. The core holds every text as UTF-8 bytes: the texts of
// the code, the lists of the data folder (read as they are), the names a player types
// (QString::toStdString writes UTF-8, and the name rules take only valid UTF-8) and what the
// saved game gives back of them. Every screen, dialog and file name goes through here, so no
// text is decoded two ways.
inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace corvale
