/*
 * Holds the headline sentences as compile-time tables, one per kind of news, and declares the
 * functions that turn one row into DayLog.headline. newswrit is the entry: it asks newsTemplates
 * for a group, draws a row and passes it to buildHeadline, which walks the pieces from first to
 * last. Names, kind and clans are read from the GameState at that moment, so the day's result must
 * be stored in DayLog before newswrit runs. The tables are constant and live as long as the
 * program, so the spans and views into them stay valid.
 */
#pragma once

// newswrit: the league's headline, written at every day end from the latest result the league
// matches and the player's own match left (DayLog.newsKind and the two names).

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "state/game_state.h"
#include "state/random.h"

namespace corvale {

// A template is a row of pieces joined without separators: literal text, the two names of the
// result, a crowd figure drawn from crowdMin to 100,000, or one of the three clans.
enum class NewsPart { Text, Winner, Loser, Crowd, Clan };
// One step of a sentence. The part decides which other member counts: buildHeadline reads text
// just for a Text piece and crowdMin just for a Crowd piece, and the rest take their words from
// DayLog. The pieces are built by position in braces, so the order of these three members is
// relied on by the helpers below. A new kind of part needs a case in buildHeadline's switch, which
// has no default: without one the piece would add nothing to the line.
struct NewsPiece {
    // Text is the default because the slots a template leaves out are filled with default pieces,
    // and buildHeadline visits those too. An empty Text adds nothing to the sentence. With Winner
    // as the default, a four-piece row would end with the winner's name three times over, and with
    // Crowd or Clan the spare slots would also use up random draws.
    NewsPart part = NewsPart::Text;
    // A view, not a copy: the characters must outlive the piece. The tables meet this by using
    // string literals, which last for the whole run. The words go into the headline unchanged, so
    // leading and trailing blanks are part of the sentence. For the other parts it stays empty and
    // is not looked at.
    std::string_view text = {};
    // The lowest figure a Crowd piece can show, handed to randomInt as the lower end of the draw.
    // It must not be above NewsCrowdMax, or the range would be reversed. The tables use 50000 and
    // 70000. The default 0 is harmless for other parts, but a Crowd piece made without a minimum
    // could report a crowd of 0.
    int crowdMin = 0;
};
// A whole sentence in reading order. As nothing is put between pieces, the blanks around a name
// belong to the neighbouring texts: L, " lost a tense gladiator match to ", W, " yesterday." with
// winner Ana and loser Bo gives "Bo lost a tense gladiator match to Ana yesterday." The tables
// below state their row counts. When adding a row, raise the count with it: a row too many does
// not compile, while a count too high adds rows of empty pieces, which newswrit could draw and so
// write an empty headline.
struct NewsTemplate {
    // Seven is the length of the longest row, number 14 of the "win" group: text, crowd, text,
    // winner, text, loser, text. An eighth piece would not compile until this size is raised, and
    // raising it needs no change in buildHeadline, which loops over the whole array. A shorter row
    // is allowed: number 16 of the same group gives four pieces and the last three are filled in.
    // The doubled braces around a row are one pair for NewsTemplate and one for this array.
    std::array<NewsPiece, 7> pieces;  // unused pieces are empty texts
};
// The upper end shared by the crowd draws; a piece can set just the lower one. With the present
// rows, number 13 of the "win" group draws from 50,000 to 100,000 and number 14 from 70,000 to
// 100,000. Lowering this below 70,000 would reverse the range of number 14, so check the crowd
// pieces in the tables before changing it.
inline constexpr int NewsCrowdMax = 100000;

// NewsTemplates, by kind. The texts are the league's own, spelling and blanks included.
namespace news_pieces {

// Stands for DayLog.winnerName, looked up when the headline is built, so one constant serves all
// the rows. It may come before or after the loser in a sentence. In the "2kill" rows it does not
// mean a survivor: those texts name both warriors as killed, so for that kind the two name fields
// have to hold the two dead.
inline constexpr NewsPiece W{NewsPart::Winner};
// Stands for DayLog.loserName. What befell him depends on the group: beaten in "win", hurt in
// "wininj", killed in "kill", and the second of the two dead in "2kill". Each row uses both this
// piece and W, which is why newswrit returns early when either name is empty; buildHeadline does
// not check, and would leave a gap in the sentence.
inline constexpr NewsPiece L{NewsPart::Loser};
// Draws one of DayLog.clanName[1] to [3] while the sentence is built; index 0 is outside the draw.
// The three rows that use it, 49, 51 and 52 of the "win" group, have it once each and follow it
// with a text that starts with " Clan", so the stored name is expected without that word. Two of
// these pieces in one row would draw separately and could name different clans.
inline constexpr NewsPiece ClanName{NewsPart::Clan};
// Wraps literal words as a piece, keeping the table rows short. It is constexpr so that the tables
// can be constants built by the compiler. Nothing is copied, so pass a string literal: a view of a
// temporary std::string would dangle once the row is made. Write the blanks next to a name or
// figure inside the literal.
constexpr NewsPiece T(std::string_view text)
{
    // The third member is left out and so takes its default of 0, which the Text case does not
    // read.
    return {NewsPart::Text, text};
}
// Makes a crowd piece with its own lower bound. Nothing is drawn here: the bound is just stored,
// and buildHeadline draws the figure when the row is used, so the same row can show a different
// crowd on another day. It also means a row with a crowd takes one more random number than a plain
// one: number 13 of the "win" group costs two draws in newswrit, number 16 one. Nothing here
// checks min against NewsCrowdMax.
constexpr NewsPiece crowd(int min)
{
    // The empty braces hold the place of text so that min lands in crowdMin, the third member.
    // Without them min would be offered to the string_view, which cannot be made from an int, and
    // the code would not compile.
    return {NewsPart::Crowd, {}, min};
}

// "win"
inline constexpr std::
    array<NewsTemplate, 53>
        WinNews =
            {
                {
                    /* 1 */
                    {{W, T(" defeated opponent warrior "), L,
                      T(" soundly yesterday in front of a large, cheering crowd of onlookers, who reportedly heckled the warriors throughout the match.")}},
                    /* 2 */
                    {{T("In a very close and bloody battle, "), L,
                      T(" was eventually defeated by the challenging warrior, "), W,
                      T(" yesterday.")}},
                    /* 3 */
                    {{W, T(" easily defeated opponent "), L,
                      T(" yesterday in front of one of a local hero and long-time retired arena champion, who called the match truly entertaining.")}},
                    /* 4 */
                    {{L, T(" was beaten yesterday by "), W,
                      T(". Viewers report a close, tense match that swung on one well-placed sword blow midway through.")}},
                    /* 5 */
                    {{L, T(" went down in defeat to "), W,
                      T(" yesterday in a scheduled arena match. The losing warrior swore revenge on the victor later in the season, after the match.")}},
                    /* 6 */
                    {{W, T(" defeated "), L,
                      T(" yesterday in a very close and exciting gladiator match. The crowd spoke of one of the most exciting matches they had seen in quite awhile.")}},
                    /* 7 */
                    {{L, T(" was defeated in combat by "), W,
                      T(" yesterday in front of a record crowd at the arena. The match was bloody but well fought.")}},
                    /* 8 */
                    {{L, T(" lost a gladiator match to "), W,
                      T(" yesterday. Many members of the royal court attended the match.")}},
                    /* 9 */
                    {{L, T(" was terribly defeated yesterday by "), W,
                      T(" in a scheduled arena match. The losing warrior promised any future rematches would be quite different.")}},
                    /* 10 */
                    {{W, T(" bested "), L,
                      T(" yesterday in a thrilling gladiator match. The crowd spoke of a mighty battle, with many changes in momentum.")}},
                    /* 11 */
                    {{L, T(" was beaten yesterday by "), W,
                      T(". Viewers report a close match that swung on one well-placed punch midway through.")}},
                    /* 12 */
                    {{L, T(" was beaten yesterday by "), W,
                      T(". Viewers report a brutal and exciting match.")}},
                    /* 13 */
                    {{W, T(" raised a hand in victory against opponent "), L,
                      T(" yesterday in front of a huge crowd of "), crowd(50000), T(" people.")}},
                    /* 14 */
                    {{T("A nearly record crowd of "), crowd(70000), T(" onlookers watched "), W,
                      T(" defeat "), L, T(" yesterday in an exciting gladiator match.")}},
                    /* 15 */
                    {{W, T(" finally defeated "), L,
                      T(" yesterday in what many in the crowd described as one of the most brutal and bloody matches they had ever seen.")}},
                    /* 16 */ {{L, T(" lost a tense gladiator match to "), W, T(" yesterday.")}},
                    /* 17 */
                    {{L, T(" lost an arena match to "), W,
                      T(" yesterday afternoon. Many members of various clans attended the match, scouting for warriors with skill.")}},
                    /* 18 */
                    {{L, T(" fell before "), W,
                      T(" in a match of swords and skill yesterday. Many crowd member thought that luck had more to do with the win than skill.")}},
                    /* 19 */
                    {{W, T(" showed superior skill in beating "), L,
                      T(" yesterday evening in a scheduled arena match.")}},
                    /* 20 */
                    {{L, T(" proclaimed foul play in losing to "), W,
                      T(" yesterday. He alleges that some form of sorcery was to blame for his loss.")}},
                    /* 21 */
                    {{L, T(" expressed sadness in being soundly defeated by  "), W,
                      T(" in yesterday afternoon's match. He says he hopes to train harder in preparation for the next match.")}},
                    /* 22 */
                    {{W, T(" proclaimed victory in an arena match yesterday, quickly beating "), L,
                      T(" yesterday morning. The King himself was said to be watching the match, hidden in the crowd.")}},
                    /* 23 */
                    {{L, T(" lost a thrilling gladiator match to "), W,
                      T(" yesterday. Many members of the royal court attended the match, and called it one of the most spectacular they had ever seen.")}},
                    /* 24 */
                    {{L, T(" lost a bloody, but close gladiator match to "), W,
                      T(" yesterday. Many are saying this loss was devastating for the losing warrior and could shorten the warrior's career.")}},
                    /* 25 */
                    {{L, T(" lost a scheduled arena match to "), W,
                      T(" yesterday morning, and the losing warrior left afterwards, hanging his head with dishonor.")}},
                    /* 26 */
                    {{W,
                      T(" proclaimed total victory in an arena match yesterday, quickly dispatching "),
                      L,
                      T(" yesterday morning. The winning warrior claimed that he felt strong, and that no one could defeat him right now.")}},
                    /* 27 */
                    {{L, T(" eventually lost a long, tense battle against "), W,
                      T(" yesterday afternoon. The crowd thought it could have gone either way most of the fight.")}},
                    /* 28 */
                    {{W, T(" defeated "), L,
                      T(" yesterday evening, in what the crowd described as a fairly routine battle with few surprises.")}},
                    /* 29 */
                    {{L, T(" lost a scheduled match to "), W,
                      T(" yesterday morning, and the losing warrior left afterwards, avoiding the glare of the crowd, who booed and yelled at him afterwards.")}},
                    /* 30 */
                    {{W,
                      T(" proclaimed a well-earned victory in an arena match yesterday, easily beating "),
                      L,
                      T(" yesterday afternoon. Many called it the best fight of the winning warrior's career.")}},
                    /* 31 */ {{L, T(" lost a gladiator match in embarrassing fashion against "), W, T(" yesterday evening. Many members of the royal court attended the match, and called it one of the poorest showings they had ever seen.")}},
                    /* 32 */
                    {{L, T(" lost a close and physically grueling gladiator match to "), W,
                      T(" yesterday. Many are saying this loss was personally devastating for the losing warrior, according to his statements made after the match.")}},
                    /* 33 */
                    {{L, T(" fell to defeat against "), W,
                      T(" yesterday afternoon in an arena match, and the losing warrior gave credit to his opponent for his skill and determination.")}},
                    /* 34 */
                    {{L, T(" eventually lost a long, tense battle against "), W,
                      T(" yesterday afternoon. The crowd stood and applauded both warriors after the fight.")}},
                    /* 35 */
                    {{W, T(" defeated "), L,
                      T(" yesterday evening, in what the crowd described as a fairly quick and unexciting battle with few real surprises.")}},
                    /* 36 */
                    {{L, T(" was defeated by "), W,
                      T(" yesterday morning, and the losing warrior left quickly afterwards, his tears of bitterness staining the sands of the arena ground.")}},
                    /* 37 */
                    {{W, T(" edged by with a close win yesterday afternoon, beating "), L,
                      T(". Even the winning warrior admitted he wasn't at his best and was lucky to beat the challenger.")}},
                    /* 38 */
                    {{L, T(" lost a gladiator match against "), W,
                      T(" yesterday evening. Attending the match was a famous long-retired arena champion, who stood to receive applause before the fight began.")}},
                    /* 39 */
                    {{L, T(" lost a match to challenger "), W,
                      T(" yesterday, and afterwards admitted the opponent's skill was much greater in this particular match.")}},
                    /* 40 */
                    {{L, T(" fell to quick defeat against "), W,
                      T(" yesterday afternoon in an arena match. The losing warrior stated personal problems had distracted him from concentrating on the fight.")}},
                    /* 41 */
                    {{L, T(" lost a gladiator match in gruesome fashion against "), W,
                      T(" yesterday afternoon. An important royal court member attended and called it one of the most brutal matches he had as yet witnessed.")}},
                    /* 42 */
                    {{L, T(" lost a disputed match against "), W,
                      T(" yesterday, claiming the winning fighter had used illegal sharpening methods on his sword, in a statement issued after the match.")}},
                    /* 43 */
                    {{W, T(" won a long-fought match against "), L,
                      T(" yesterday afternoon. No exceptional events or notes about this match were documented.")}},
                    /* 44 */
                    {{L, T(" lost one of the longest matches in league history against "), W,
                      T(" yesterday afternoon. The crowd cheered for minutes afterwards at the two warriors' efforts.")}},
                    /* 45 */
                    {{W, T(" defeated "), L,
                      T(" yesterday evening in front of a sizable crowd, in what the onlookers described as a fairly exciting battle with a few twists and turns.")}},
                    /* 46 */
                    {{L, T(" was defeated by "), W,
                      T(" yesterday morning, and the loser proclaimed he would not allow himself to fall to the winning fighter again.")}},
                    /* 47 */
                    {{W, T(" scored a decisive win yesterday afternoon, beating challenger "), L,
                      T(". The losing warrior reportedly yelled a death threat to the winner as he left the arena grounds.")}},
                    /* 48 */
                    {{L, T(" lost a gladiator match against "), W,
                      T(" yesterday evening, but stated after the match that the tactics used by the winner were not ones used by honorable fighters, calling him a coward.")}},
                    /* 49 */
                    {{L, T(" lost a match to challenger "), W, T(" yesterday, and afterwards the "),
                      ClanName,
                      T(" Clan named the winning warrior one with the greatest promise in the league right now.")}},
                    /* 50 */
                    {{W, T(" earned a win in a morning arena match against "), L,
                      T(". The royal court attended the match, and called it a truly great battle.")}},
                    /* 51 */
                    {{L, T(" lost a match to challenging warrior "), W,
                      T(" yesterday, and afterwards the "), ClanName,
                      T(" Clan called the winning fighter truly brave and skilled.")}},
                    /* 52 */
                    {
                        {W, T(" won an arena match against "), L, T(" yesterday, but afterwards the "), ClanName, T(" Clan issued a statement saying that the winning warrior was simply lucky and unskilled.")}},
                    /* 53 */
                    {{L, T(" lost a terribly close and contentious match against "), W,
                      T(" yesterday, and afterwards the winning warrior said a few lucky shots made the difference in the match's outcome.")}},
                }};

// "wininj"
inline constexpr std::array<NewsTemplate, 8> WinByInjuryNews = {{
    /* 1 */
    {{W, T(" won yesterday's match by default after "), L,
      T(" sustained an injury during a match and could not continue. The injured warrior left with a look of anger and pain on his face.")}},
    /* 2 */
    {{T("In a close combat, "), L,
      T(" was forced to stop the match due to an injury while dueling "), W,
      T(" yesterday. Neither warrior was available for comment.")}},
    /* 3 */
    {{W, T(" was declared the victor in a match yesterday as "), L,
      T(" was forced to forfeit due to an injury sustained during the match. The warrior had to be helped out of the arena.")}},
    /* 4 */
    {{L, T(" was beaten yesterday by "), W,
      T(" as the losing warrior suffered an injury during the match, and was forced to forfeit the duel. The injured warrior had no comments after the match.")}},
    /* 5 */
    {{L, T(" went down in defeat to "), W,
      T(" yesterday in a scheduled arena match, as the losing warrior suffered an injury during the match and was forced to quit the battle. The winning warrior passed on his hopes for a quick recovery.")}},
    /* 6 */
    {{W, T(" defeated "), L,
      T(" yesterday in a very exciting gladiator match, until the losing warrior was forced to retire from the match due to an injury that occured during the fight. Both warriors declined comment.")}},
    /* 7 */
    {{L, T(" suffered a serious injury during a match against "), W,
      T(" yesterday, and was reluctantly forced to forfeit the match. The injured warrior promised to be back soon to reclaim his honor.")}},
    /* 8 */
    {{L, T(" was injured yesterday during a close, tense arena match against "), W,
      T(", sources revealed. The injured warrior declined comment, except to say he would be back fighting again soon.")}},
}};

// "kill"
inline constexpr std::array<NewsTemplate, 8> KillNews = {{
    /* 1 */ {{T("Tragedy struck the arena circuit as "), L,
              T(" was killed during a match against "), W,
              T(" yesterday. The surviving warrior had no comment.")}},
    /* 2 */
    {{T("It was announced that "), L, T(" was tragically killed yesterday in a duel with "), W,
      T(". The warrior stated he hoped that the fallen warrior's soul rests in peace.")}},
    /* 3 */
    {{T("In a tragic turn of events, "), L,
      T(" was killed during a match due to severe injuries sustained during the fight. The survivor, "),
      W, T(", looked on sadly as the fallen warrior was carried out of the quiet arena grounds.")}},
    /* 4 */
    {{L, T(" was the latest to be killed in an arena fight yesterday while dueling "), W,
      T(". The winning warrior left the arena without comment.")}},
    /* 5 */
    {{T("Death claimed another arena warrior yesterday as "), L, T(" was felled by the blade of "),
      W,
      T(" yesterday in a scheduled arena match. The survivor spoke of the fallen warrior's skill and bravery.")}},
    /* 6 */
    {{L, T(" was pronounced dead yesterday at the hand of "), W,
      T(" in a very exciting gladiator match, when the losing warrior sustained severe injuries and fell to the ground motionless. The Arenamasters held a moment of silence to mourn at the warrior's passing.")}},
    /* 7 */
    {{L, T(" was the latest casualty in a gladiator match with "), W,
      T(" yesterday, killed by severe injuries sustained during the duel. The surviving warrior promised to mourn for the dead warrior's memory.")}},
    /* 8 */
    {{L, T(" was killed yesterday during a close, tense and bloody arena match against "), W,
      T(", Arenamasters revealed. The surviving warrior declined comment, except to say his heart would be in mourning for a short time.")}},
}};

// "2kill"
inline constexpr std::array<NewsTemplate, 8> DoubleKillNews = {{
    /* 1 */
    {{T("True tragedy struck the arena circuit as both "), W, T(" and "), L,
      T(" were killed in battle yesterday. The Arenamasters issued a formal message of sorrow and grief on this sad day.")}},
    /* 2 */
    {{T("It was sadly announced that "), W, T(" and "), L,
      T(" were tragically killed yesterday in separate duels. The other league warriors expressed sadness and sorrow at the news.")}},
    /* 3 */
    {{T("In a tragic turn of events, two warriors: "), W, T(" and "), L,
      T(" were killed during matches yesterday. The league announced a moment of silence before today's matches in the fallen warriors' memories.")}},
    /* 4 */
    {{W, T(" and "), L,
      T(" were killed yesterday as a result of injuries received during matches. The league guildmaster expressed deep sorrow and disappointment at the tragic news.")}},
    /* 5 */
    {{T("Death claimed two more souls yesterday as "), W, T(" and "), L,
      T(" were both felled by blades yesterday in scheduled arena matches. The survivors spoke sadly of the tragic day's events.")}},
    /* 6 */
    {{T("Both "), W, T(" and "), L,
      T(" were claimed by Death's Hand yesterday as they were tragically killed in matches. The league issued a statement of sorrow and regret at the day's happenings.")}},
    /* 7 */
    {{W, T(" and "), L,
      T(" were the latest casualties in gladiator matches yesterday, killed by severe injuries sustained during the duels. The surviving warriors promised to pray for the dead warriors' memory.")}},
    /* 8 */
    {{W, T(" and "), L,
      T(" were both killed yesterday during bloody arena matches. Arenamasters call it a day of mourning and tragedy for all in the city.")}},
}};
}  // namespace news_pieces

using news_pieces::DoubleKillNews;
using news_pieces::KillNews;
using news_pieces::WinByInjuryNews;
using news_pieces::WinNews;

// The group of a news kind, compared exactly; any other kind (the empty one too) is "win".
std::span<const NewsTemplate> newsTemplates(std::string_view kind);

// The sentence of a template with the result's names; crowd and clan drawn as they come.
std::string buildHeadline(const GameState& state, RandomSource& rng, const NewsTemplate& t);

// A template of the kind's group drawn (1 to its count) and built into DayLog.headline. While
// a name of the result is empty (a game loaded in a fresh run, before any result named
// warriors), the headline stands as it is and nothing is drawn.
void newswrit(GameState& state, RandomSource& rng);

}  // namespace corvale
