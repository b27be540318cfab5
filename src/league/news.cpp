/*
 * Turns the latest match result in DayLog into one sentence. newswrit checks that both names are
 * set, takes the group for the news kind, draws a row and has buildHeadline fill it. The row is
 * drawn first, and its crowd or clan draws follow in piece order.
 */
#include "league/news.h"

#include "state/number_format.h"
#include "state/tables.h"

namespace corvale {

std::span<const NewsTemplate> newsTemplates(std::string_view kind)
{
    if (kind == NewsWinByInjury) return WinByInjuryNews;
    if (kind == NewsKill) return KillNews;
    if (kind == NewsDoubleKill) return DoubleKillNews;
    return WinNews;
}

std::string buildHeadline(const GameState& s, RandomSource& rng, const NewsTemplate& t)
{
    std::string line;
    for (const NewsPiece& piece : t.pieces) {
        switch (piece.part) {
            case NewsPart::Text:
                line += piece.text;
                break;
            case NewsPart::Winner:
                line += s.dayLog.winnerName;
                break;
            case NewsPart::Loser:
                line += s.dayLog.loserName;
                break;
            case NewsPart::Crowd:
                line += groupThousands(rng.randomInt(piece.crowdMin, NewsCrowdMax));
                break;
            case NewsPart::Clan:
                line += s.dayLog.clanName[rng.randomInt(1, 3)];
                break;
        }
    }
    return line;
}

void newswrit(GameState& s, RandomSource& rng)
{
    if (s.dayLog.winnerName.empty() || s.dayLog.loserName.empty()) return;
    const std::span<const NewsTemplate> group = newsTemplates(s.dayLog.newsKind);
    // k counts from 1, so k - 1 is the index: of 8 rows, a draw of 8 reads index 7. The group must
    // hold at least one row.
    const int k = rng.randomInt(1, static_cast<int>(group.size()));
    s.dayLog.headline = buildHeadline(s, rng, group[static_cast<std::size_t>(k - 1)]);
}

}  // namespace corvale
