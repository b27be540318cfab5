/*
 * Checks how newswrit turns the result in the day log into a headline. The news kind picks a group
 * of templates, one draw picks the template, and a template with a crowd or a clan takes one more
 * draw for it. The pieces are then joined with the winner's and loser's names. The result itself
 * stays in the log, and without names the old headline stays as well.
 */
#include "league/news.h"

#include <gtest/gtest.h>

#include <string>

#include "support/scripted_random.h"

namespace corvale {
namespace {

GameState result(const char* kind)
{
    GameState s;
    s.dayLog.newsKind = kind;
    s.dayLog.winnerName = "Aulus Varro";
    s.dayLog.loserName = "Brutus Kane";
    s.dayLog.clanName[1] = "Iron";
    s.dayLog.clanName[2] = "Raven";
    s.dayLog.clanName[3] = "Ash";
    return s;
}

// Comparing data() shows that an unknown kind gets the very same table as a win, not just one of
// equal size. The match is case-sensitive, so "Kill" falls back too.
TEST(News, TheKindPicksItsGroupAndAnyOtherKindIsWin)
{
    EXPECT_EQ(newsTemplates("win").size(), 53u);
    EXPECT_EQ(newsTemplates("wininj").size(), 8u);
    EXPECT_EQ(newsTemplates("kill").size(), 8u);
    EXPECT_EQ(newsTemplates("2kill").size(), 8u);
    EXPECT_EQ(newsTemplates("").data(), WinNews.data());
    EXPECT_EQ(newsTemplates("Kill").data(), WinNews.data());
}

// k is the template's number within its group, counted from 1. extra holds the draws that follow
// the pick, and stays empty when the template has neither a crowd nor a clan.
struct Sentence {
    const char* kind;
    int k;
    std::vector<test::ScriptedRandom::Draw> extra;
    const char* text;
};

class NewsSentence : public ::testing::TestWithParam<Sentence> {};

TEST_P(NewsSentence, IsBuiltFromItsPieces)
{
    const Sentence& c = GetParam();
    GameState s = result(c.kind);
    // The range of the first draw is the size of the group, 1 to 53 for a win and 1 to 8 for the
    // others, so it is read from the table.
    const int n = static_cast<int>(newsTemplates(c.kind).size());
    test::ScriptedRandom rng{{1, n, c.k}};
    for (const auto& d : c.extra) rng.expect(d.lo, d.hi, d.value);
    newswrit(s, rng);
    EXPECT_TRUE(rng.exhausted());
    EXPECT_EQ(s.dayLog.headline, c.text);
    EXPECT_EQ(s.dayLog.newsKind, c.kind);  // the result stays for the next day end
    EXPECT_EQ(s.dayLog.winnerName, "Aulus Varro");
}

// Covers each group and each kind of extra draw. Crowds are tried at the ends of their ranges,
// 50000 and 100000, and are printed with a comma; clan rolls 2 and 3 give Raven and Ash. An empty
// kind uses the win templates. Texts are compared character by character, spacing included, so a
// template and its sentence here must change together.
INSTANTIATE_TEST_SUITE_P(
    Templates, NewsSentence,
    ::testing::Values(
        Sentence{
            "win",
            1,
            {},
            "Aulus Varro defeated opponent warrior Brutus Kane soundly yesterday in front of a "
            "large, cheering crowd of onlookers, who reportedly heckled the warriors "
            "throughout the match."},
        Sentence{"",
                 2,
                 {},
                 "In a very close and bloody battle, Brutus Kane was eventually defeated by the "
                 "challenging warrior, Aulus Varro yesterday."},
        Sentence{"win",
                 13,
                 {{50000, 100000, 50000}},
                 "Aulus Varro raised a hand in victory against opponent Brutus Kane yesterday in "
                 "front of a huge crowd of 50,000 people."},
        Sentence{"win",
                 14,
                 {{70000, 100000, 100000}},
                 "A nearly record crowd of 100,000 onlookers watched Aulus Varro defeat Brutus "
                 "Kane yesterday in an exciting gladiator match."},
        Sentence{"win",
                 21,
                 {},
                 "Brutus Kane expressed sadness in being soundly defeated by  Aulus Varro in "
                 "yesterday afternoon's match. He says he hopes to train harder in preparation "
                 "for the next match."},
        Sentence{"win",
                 49,
                 {{1, 3, 2}},
                 "Brutus Kane lost a match to challenger Aulus Varro yesterday, and afterwards the "
                 "Raven Clan named the winning warrior one with the greatest promise in the league "
                 "right now."},
        Sentence{"win",
                 52,
                 {{1, 3, 3}},
                 "Aulus Varro won an arena match against Brutus Kane yesterday, but afterwards the "
                 "Ash Clan issued a statement saying that the winning warrior was simply lucky and "
                 "unskilled."},
        Sentence{"wininj",
                 6,
                 {},
                 "Aulus Varro defeated Brutus Kane yesterday in a very exciting gladiator match, "
                 "until the losing warrior was forced to retire from the match due to an injury "
                 "that occured during the fight. Both warriors declined comment."},
        Sentence{"kill",
                 3,
                 {},
                 "In a tragic turn of events, Brutus Kane was killed during a match due to severe "
                 "injuries sustained during the fight. The survivor, Aulus Varro, looked on sadly "
                 "as the fallen warrior was carried out of the quiet arena grounds."},
        Sentence{"2kill",
                 8,
                 {},
                 "Aulus Varro and Brutus Kane were both killed yesterday during bloody arena "
                 "matches. Arenamasters call it a day of mourning and tragedy for all in the "
                 "city."}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(News, EveryTemplateNamesBothWarriors)
{
    for (const char* kind : {"win", "wininj", "kill", "2kill"}) {
        for (const NewsTemplate& t : newsTemplates(kind)) {
            int winner = 0, loser = 0;
            for (const NewsPiece& p : t.pieces) {
                // Each comparison adds 0 or 1, so the sums count the places. Exactly one of each
                // means that no headline leaves out a warrior or repeats his name.
                winner += p.part == NewsPart::Winner;
                loser += p.part == NewsPart::Loser;
            }
            EXPECT_EQ(winner, 1) << kind;
            EXPECT_EQ(loser, 1) << kind;
        }
    }
}

TEST(News, EmptyClanNamesLeaveTheClanPlaceEmpty)
{
    GameState s = result("win");
    s.dayLog.clanName = {};
    test::ScriptedRandom rng{{1, 53, 51}, {1, 3, 1}};
    newswrit(s, rng);
    // The clan roll is still drawn and yields an empty name. The spaces on both sides of the gap
    // remain, hence the two in a row.
    EXPECT_NE(s.dayLog.headline.find("afterwards the  Clan called"), std::string::npos);
}

// With no result to report, newswrit must return before its first draw, so the script is empty.
// That also keeps a headline that came with a loaded game.
TEST(News, WithoutNamesTheHeadlineStandsAndNothingIsDrawn)
{
    GameState s = result("kill");
    s.dayLog.winnerName.clear();
    s.dayLog.loserName.clear();
    s.dayLog.headline = "A loaded headline.";
    test::ScriptedRandom rng;
    newswrit(s, rng);
    EXPECT_EQ(s.dayLog.headline, "A loaded headline.");
}

}  // namespace
}  // namespace corvale
