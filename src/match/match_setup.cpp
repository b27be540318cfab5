/*
 * Builds the state and screen data of a match in two steps. matchCanBegin tells whether there are
 * two fighters; prepareMatch then sets willpower, opponent, texts and bonuses in the match state
 * and returns a FightSetup copy for the screen. startMatch comes after it and relies on the
 * opponent slot it stored. Both draw from the same random source, so the order of the draws is
 * part of the result.
 */
#include "match/match_setup.h"

#include "match/bleeding.h"
#include "match/match_texts.h"
#include "newgame/trait_names.h"
#include "roster/owned_upgrades.h"
#include "roster/roster_text.h"
#include "state/favour_names.h"
#include "state/match_state.h"
#include "state/tables.h"

namespace corvale {
namespace {

std::string portraitFile(int portrait)
{
    return "glad" + std::to_string(portrait) + ".jpg";
}

std::string attitudeOf(int roll)
{
    // Over an even roll this gives 25, 50 and 25 chances in 100: 25 is still the first attitude,
    // 26 and 75 the second, 76 the third.
    if (roll <= 25) return std::string(OpponentAttitudes[0]);
    if (roll <= 75) return std::string(OpponentAttitudes[1]);
    return std::string(OpponentAttitudes[2]);
}

bool validLeagueSlot(int slot)
{
    return slot >= 1 && slot <= LeagueSlots;
}

}  // namespace

int pairedOpponent(const GameState& s)
{
    const Championship& c = s.championship;
    int paired = s.match.opponentIndex;
    if (c.semiFinalMatch == 1) {
        // Semi-final 1 pairs seed1 with seed2, semi-final 2 pairs seed3 with seed4. Any other
        // value gives 0 for both, which is no league slot, so the scheduled opponent stays.
        const int first = c.playerSemiFinal == 1 ? c.seed1 : c.playerSemiFinal == 2 ? c.seed3 : 0;
        const int second = c.playerSemiFinal == 1 ? c.seed2 : c.playerSemiFinal == 2 ? c.seed4 : 0;
        if (first == ChampionshipPlayerSeed && validLeagueSlot(second))
            paired = second;
        else if (second == ChampionshipPlayerSeed && validLeagueSlot(first))
            paired = first;
    } else if (c.finalMatch == 1) {
        // The player's own entry, zeros and numbers outside the league are passed over. With seeds
        // of player, 0, 7, 0 the opponent is slot 7; if several seeds qualify, the last one
        // counts.
        for (int seed : {c.seed1, c.seed2, c.seed3, c.seed4}) {
            if (seed != ChampionshipPlayerSeed && seed != 0 && validLeagueSlot(seed)) paired = seed;
        }
    }
    return paired;
}

bool matchCanBegin(const GameState& s)
{
    const int slot = s.ludus.primarySlot;
    // The range test stands before the name test, so the roster is never indexed with a slot
    // outside 1 to RosterSlots.
    if (slot < 1 || slot > RosterSlots || s.roster[slot].name.empty()) return false;
    return validLeagueSlot(pairedOpponent(s));
}

namespace {

std::string welcomeText(const GameState& s, const std::string& player, const std::string& opp)
{
    if (s.championship.semiFinalMatch == 1)
        return "Welcome to today's Championship Tournament match, featuring " + player + " vs. " +
               opp +
               " in a contest of physical strength. The victor in this match will move on to the finals!";
    if (s.championship.finalMatch == 1)
        return "Welcome to today's Championship Tournament match, featuring " + player + " vs. " +
               opp +
               " in a contest of physical strength. The victor in this match will win the Championship Title!";
    return "Welcome to today's Gladiator match, featuring " + player + " vs. " + opp +
           " in a contest of physical strength and will on this Day " +
           std::to_string(s.calendar.day) + " of the Season.";
}

void restWarriors(GameState& s, RandomSource& rng)
{
    for (int slot = 1; slot <= RosterSlots; ++slot) {
        RosterWarrior& w = s.roster[slot];
        // A warrior with a training fee set and the primary fighter gain nothing, and no rolls are
        // drawn for them.
        if (w.trainingFee != 0 || slot == s.ludus.primarySlot) continue;
        const int gain = rng.randomInt(2, 5);
        // Drawn for warriors without the trait as well, so the number of draws per resting slot is
        // always two. Energy 97 with a gain of 4 and the trait's extra point makes 102, which the
        // cap below brings to 100.
        const int roll = rng.randomInt(1, 100);
        if (hasTrait(w, TraitPartyAnimal) && roll <= 40) w.energy += 1;
        w.energy += gain;
        if (w.energy > 100) w.energy = 100;
    }
}

}  // namespace

// Call it only when matchCanBegin is true: the primary fighter and the opponent are used here
// without another check.
FightSetup prepareMatch(GameState& s, RandomSource& rng)
{
    FightSetup out;
    MatchState& m = s.match;
    BoxScore& box = s.boxScore;
    box = BoxScore{};

    const bool championship = s.championship.semiFinalMatch == 1 || s.championship.finalMatch == 1;
    if (championship) out.background = "champback.jpg";

    m.playerWp = StartingWp;
    m.opponentWp = StartingWp;
    const RosterWarrior& w = fighter(s);
    out.playerPortrait = portraitFile(w.portrait);

    m.opponentAttitude = attitudeOf(rng.randomInt(1, 100));
    out.attitudeCaption = "Current Attitude: " + m.opponentAttitude;

    if (!w.weaponName.empty()) {
        out.weaponShown = true;
        out.weaponPicture = weaponPicture(w.weaponName);
        out.weaponTooltip = weaponTooltip(w);
    }

    // Set afresh for every match: never added to what an earlier match left.
    m.upgradeHitBonus = static_cast<std::int16_t>(ownedUpgradeTotal(s, HitUpgradeCode));
    m.upgradeDamageBonus = static_cast<std::int16_t>(ownedUpgradeTotal(s, DamageUpgradeCode));

    if (s.calendar.matchType == MatchTypeEndurance) m.playerWp = m.opponentWp = EnduranceWp;
    // These stand after the endurance line so that a favour overrides its opponent value while the
    // player keeps EnduranceWp. Each later line overwrites the one before, so the last favour in
    // force decides.
    if (favourActive(s, FavourFearIsAGoodWeapon)) m.opponentWp = 35;
    if (favourActive(s, FavourPoisonThemAhead)) m.opponentWp = 30;
    if (favourActive(s, FavourBribeTheArenamaster)) m.opponentWp = 20;

    // Drawn before any condition is tested, so the rolls that follow are the same with or without
    // the favour.
    const int illegalRoll = rng.randomInt(1, 100);
    // The mark of an earlier match is dropped before this match may set it again.
    if (s.ludus.illegalTacticsFired == 1) s.ludus.illegalTacticsFired = 0;
    // Fires on 1 to 40, and only while no slot is barred. It comes after the other favours, so its
    // 10 replaces whatever they set.
    if (s.ludus.barredSlot == 0 && favourActive(s, FavourIllegalTactics) && illegalRoll <= 40) {
        m.opponentWp = 10;
        s.ludus.barredSlot = s.ludus.primarySlot;
        s.ludus.illegalTacticsFired = 1;
    }

    // Stored back in the state, so in a championship the paired seed replaces the scheduled
    // opponent from here on. Working out the pairing again gives the same slot.
    s.match.opponentIndex = pairedOpponent(s);
    const LeagueWarrior& o = opponent(s);
    out.opponentPortrait = portraitFile(o.portrait);

    out.playerName = w.name;
    out.opponentName = o.name;
    box.playerName = w.name;
    box.opponentName = o.name;
    // Copied after the last change to willpower, so the screen shows the values the match starts
    // with.
    out.playerWp = m.playerWp;
    out.opponentWp = m.opponentWp;

    if (s.activeFavor.daysLeft > 0) {
        out.favourShown = true;
        out.favourName = s.activeFavor.name;
        out.favourDescription = s.activeFavor.description;
    }
    out.welcome = welcomeText(s, w.name, o.name);

    m.commentaryLine1 =
        std::string(WeatherOpeners[static_cast<std::size_t>(rng.randomInt(1, 15) - 1)]);
    const MatchText& entrance = EntranceLines[static_cast<std::size_t>(rng.randomInt(1, 21) - 1)];
    if (entrance.named) {
        // This extra roll is drawn only for a line that names a fighter. Entrance roll 11 takes
        // entry 10, and a 1 then puts the player's warrior between its two parts.
        const std::string& name = rng.randomInt(1, 2) == 1 ? w.name : o.name;
        m.commentaryLine2 = std::string(entrance.text) + name + std::string(entrance.after);
    } else {
        m.commentaryLine2 = std::string(entrance.text);
    }
    // The weather opener breaks off at "as the" and the entrance line goes on in lower case, so
    // one blank makes them a single sentence.
    out.commentary = m.commentaryLine1 + " " + m.commentaryLine2;

    restWarriors(s, rng);
    return out;
}

void startMatch(GameState& s, RandomSource& rng)
{
    MatchState& m = s.match;
    const RosterWarrior& w = fighter(s);
    const LeagueWarrior& o = opponent(s);
    // Plain sums copied at the start, 12 + 15 = 27 for instance, so a later change to Agility or
    // Speed does not move them. They are also taken before perbo runs, so nothing it does to the
    // stats reaches them.
    m.playerSpeedRating = w.agility + w.speed;
    m.opponentSpeedRating = o.agility + o.speed;
    m.playerWon = m.playerLost = Undecided;
    m.roundOrder = PlayerTurnFirst;
    m.influenceGained = 0;
    m.playerInjuryForfeit = m.opponentInjuryForfeit = m.playerMagicDeath = 0;
    m.prisonHardenedBoost = 0;
    // An order locked in an earlier match must not cut short a wait of this one.
    m.tacticJustLocked = 0;
    s.ui.handOverValue = FearMarkerArmed;
    perbo(s, rng);
}

}  // namespace corvale
