/*
 * Opens a round with a commentary line and lets the opponent's attitude drift with the WP balance.
 * The surrender and death procedures each draw one text from their table and show it as an event,
 * leaving the match state alone.
 */
#include "match/commentary.h"

#include "match/match_texts.h"
#include "state/tables.h"

namespace corvale {
// Equal WP never changes the attitude, and neither does a roll outside the bands: an aggressive
// warrior who is behind stays so on 41 to 50 and above 65.
std::string driftedAttitude(const std::string& now, int reference, int playerWp, int r)
{
    const std::string defensive(OpponentAttitudes[0]), normal(OpponentAttitudes[1]),
        aggressive(OpponentAttitudes[2]);
    const bool ahead = reference > playerWp;
    const bool behind = reference < playerWp;
    if (now == defensive && ahead && r <= 30) return normal;
    if (now == defensive && ahead && r >= 31 && r <= 45) return aggressive;
    if (now == normal && ahead && r <= 30) return aggressive;
    if (now == normal && behind && r <= 30) return defensive;
    if (now == aggressive && behind && r <= 40) return normal;
    if (now == aggressive && behind && r >= 51 && r <= 65) return defensive;
    return now;
}

void fightbridge(MatchContext& ctx)
{
    GameState& s = ctx.state;
    MatchState& m = s.match;
    // The roll 1 to 50 becomes index 0 to 49, so the table needs at least 50 entries.
    const MatchText& opener = RoundOpeners[static_cast<std::size_t>(ctx.rng.randomInt(1, 50) - 1)];
    if (opener.named) {
        // This second draw happens only for openers that take a name.
        const std::string& name = ctx.rng.randomInt(1, 2) == 1 ? fighter(s).name : opponent(s).name;
        m.commentaryLine1 = std::string(opener.text) + name + std::string(opener.after);
    } else {
        m.commentaryLine1 = std::string(opener.text);
    }
    // Drawn even when no drift is possible.
    const int roll = ctx.rng.randomInt(1, 100);
    m.opponentAttitude = driftedAttitude(m.opponentAttitude, m.opponentWp, m.playerWp, roll);
    ctx.view.showAttitude("Current Attitude: " + m.opponentAttitude);
}

void youdef(MatchContext& ctx)
{
    ctx.view.showEvent(std::string(drawEntry(ctx.rng, YourSurrenderTexts)));
}
void opdef(MatchContext& ctx)
{
    ctx.view.showEvent(std::string(drawEntry(ctx.rng, OpponentSurrenderTexts)));
}
void opdietex(MatchContext& ctx)
{
    ctx.view.showEvent(std::string(drawEntry(ctx.rng, OpponentDeathTexts)));
}

}  // namespace corvale
