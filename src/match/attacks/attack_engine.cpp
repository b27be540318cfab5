/*
 * Resolves one attack of either side, from its commentary to the possible fall of the defender.
 * strike draws the attack, writes both commentary lines into MatchState, lowers the defender's WP
 * and applies the favours. closeStrike works from the returned Strike: it counts the attack and
 * may take off flame damage. decideFall then judges the WP that is left, and recordFighterDeath or
 * recordOpponentDeath enters a death in the records. The draws come from one RandomSource, so
 * adding, dropping or moving one changes what the later ones get.
 */
#include "match/attacks/attack_engine.h"

#include <algorithm>
#include <cstdint>

#include <string>

#include "match/attack_contract.h"
#include "match/attacks/attack_tables.h"
#include "match/attacks/side_rules.h"
#include "match/replacement.h"
#include "newgame/trait_names.h"
#include "roster/roster_slots.h"
#include "state/box_score.h"
#include "state/favour_names.h"
#include "state/halls.h"
#include "state/match_state.h"
#include "state/tables.h"

namespace corvale::attacks {

namespace {

constexpr std::string_view AttackerMark = "{attacker}";
constexpr std::string_view DefenderMark = "{defender}";

int roll(RandomSource& rng, Range r)
{
    return rng.randomInt(r.lo, r.hi);
}

}  // namespace

// ---- Commentary assembly ----

std::string replaceEvery(std::string_view text, std::string_view from, std::string_view to)
{
    // An empty search text would be found at every position without moving pos on, and the loop
    // would never end.
    if (from.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    for (;;) {
        const std::size_t at = text.find(from, pos);
        if (at == std::string_view::npos) break;
        out.append(text.substr(pos, at - pos));
        out.append(to);
        // The search goes on behind the match in the source text; what was put in is not searched,
        // so "sword" can become "Longsword" without repeating.
        pos = at + from.size();
    }
    out.append(text.substr(pos));
    return out;
}

std::string withWeaponName(std::string_view text, std::string_view weapon)
{
    if (weapon.empty()) return std::string(text);
    return replaceEvery(replaceEvery(text, "sword", weapon), "blade", weapon);
}

namespace {

// Appends `text` to `out` with the names in its marks. Only a '{' can open a mark, so the
// text is searched from one '{' to the next and copied between marks in whole runs.
void appendWithNames(std::string& out, std::string_view text, std::string_view attacker,
                     std::string_view defender)
{
    // Text before this index is already in out. It moves only past a filled mark, so a '{' that
    // opens no mark is copied with the run around it. Neither the text nor the names may point
    // into out, whose buffer can move as it grows.
    std::size_t copied = 0;
    for (std::size_t brace = text.find('{'); brace != std::string_view::npos;
         brace = text.find('{', brace)) {
        const std::string_view rest = text.substr(brace);
        std::string_view name;
        std::size_t markSize = 0;
        if (rest.starts_with(AttackerMark)) {
            name = attacker;
            markSize = AttackerMark.size();
        } else if (rest.starts_with(DefenderMark)) {
            name = defender;
            markSize = DefenderMark.size();
        } else {
            ++brace;
            continue;
        }
        out.append(text.substr(copied, brace - copied));
        out.append(name);
        brace += markSize;
        copied = brace;
    }
    out.append(text.substr(copied));
}

bool namesAWeapon(std::string_view text)
{
    return text.find("sword") != std::string_view::npos ||
           text.find("blade") != std::string_view::npos;
}

// A commentary text written over `line`, which keeps its buffer from one attack to the next.
void writeCommentary(std::string& line, std::string_view text, std::string_view weapon,
                     std::string_view attacker, std::string_view defender)
{
    line.clear();
    // The weapon goes in before the names, so a fighter whose name contains "sword" keeps it.
    // Without either word, the copy that withWeaponName makes is saved.
    if (weapon.empty() || !namesAWeapon(text))
        appendWithNames(line, text, attacker, defender);
    else
        appendWithNames(line, withWeaponName(text, weapon), attacker, defender);
}

void writeHitLine(std::string& line, int kind, int severity, int damage, std::string_view weapon,
                  std::string_view attacker, std::string_view defender)
{
    // The hit text has to stop right before the number: with damage 12 the line goes on with "12"
    // and then HitLineEnd.
    writeCommentary(line, hitText(kind, severity), weapon, attacker, defender);
    line.append(std::to_string(damage));
    line.append(HitLineEnd);
}

}  // namespace

std::string fillNames(std::string_view text, std::string_view attacker, std::string_view defender)
{
    std::string out;
    out.reserve(text.size() + attacker.size() + defender.size());
    appendWithNames(out, text, attacker, defender);
    return out;
}

std::string commentary(std::string_view text, std::string_view weapon, std::string_view attacker,
                       std::string_view defender)
{
    std::string out;
    writeCommentary(out, text, weapon, attacker, defender);
    return out;
}

std::string hitLine(int kind, int severity, int damage, std::string_view weapon,
                    std::string_view attacker, std::string_view defender)
{
    std::string out;
    writeHitLine(out, kind, severity, damage, weapon, attacker, defender);
    return out;
}

// ---- The fighters ----

std::string_view attackerName(const GameState& state, Side side)
{
    return side == Side::Player ? fighter(state).name : opponent(state).name;
}

std::string_view defenderName(const GameState& state, Side side)
{
    return side == Side::Player ? opponent(state).name : fighter(state).name;
}

std::string_view commentaryWeapon(const GameState& state, Side side)
{
    // The opponent's empty view leaves the words sword and blade as written. The player's view
    // points into his roster record and holds only while that name stays unchanged.
    return side == Side::Player ? std::string_view(fighter(state).weaponName) : std::string_view();
}

namespace {

// The fields of the side that attacks and of the side that defends.
int& hitFlag(GameState& state, Side side)
{
    return side == Side::Player ? state.match.playerHit : state.match.opponentHit;
}
int& defenderWp(GameState& state, Side side)
{
    return side == Side::Player ? state.match.opponentWp : state.match.playerWp;
}
int attackerSpeedRating(const GameState& state, Side side)
{
    return side == Side::Player ? state.match.playerSpeedRating : state.match.opponentSpeedRating;
}
int defenderSpeedRating(const GameState& state, Side side)
{
    return side == Side::Player ? state.match.opponentSpeedRating : state.match.playerSpeedRating;
}
int attackerStrength(const GameState& state, Side side)
{
    return side == Side::Player ? fighter(state).strength : opponent(state).strength;
}

bool termApplies(const GameState& state, RandomSource& rng, Side side, const HitTerm& term)
{
    switch (term.when) {
        case When::SpeedRoll:
            // Uses up a draw even when the term then fails, unlike the state tests below.
            return roll(rng, SpeedTermRoll) <= attackerSpeedRating(state, side);
        case When::CautiousAttitude:
            return state.dayLedger.battleAttitude == 1;
        case When::AggressiveAttitude:
            return state.dayLedger.battleAttitude == 3;
        case When::AllOutOrder:
            return state.match.attackTactic == 1;
        case When::CautiousOrder:
            return state.match.cautiousTactic == 1;
        case When::Favour:
            return term.favour && favourActive(state, *term.favour);
        case When::Bribed:
            return state.dayLedger.bribePaid == 10;
        case When::Always:
            return true;
    }
    return false;
}

int termAmount(const GameState& state, RandomSource& rng, const HitTerm& term)
{
    switch (term.amount) {
        case Amount::Roll:
            return roll(rng, term.range);
        case Amount::EnergyShortfall:
            // The energy of the player's warrior, whichever side attacks: at 70 the amount is 30.
            return 100 - fighter(state).energy;
        case Amount::UpgradeHitBonus:
            return state.match.upgradeHitBonus;
    }
    return 0;
}

}  // namespace

// ---- One attack ----

int hitRoll(const GameState& state, RandomSource& rng, Side side)
{
    int result = roll(rng, HitRollStart);
    for (const HitTerm& term : hitTerms(side)) {
        // The condition comes before the amount, so a term that does not apply draws no amount.
        // The order of the table is the order of the draws.
        if (termApplies(state, rng, side, term)) result += term.sign * termAmount(state, rng, term);
    }
    return result;
}

bool misses(const GameState& state, RandomSource& rng, Side side, int roll_)
{
    // A roll equal to the rating misses. The cap limits what speed can do: a roll above
    // HardestToHitRating passes this test at any rating.
    if (roll_ <= std::min(defenderSpeedRating(state, side), HardestToHitRating)) return true;
    if (side == Side::Player) {
        // Drawn with or without the trait, so the trait does not shift the draws that follow.
        const int adhd = rng.randomInt(1, 100);
        return hasTrait(fighter(state), TraitAdhd) && adhd <= AdhdChance;
    }
    return false;
}

int playerDamageBonus(const GameState& state, RandomSource& rng, Attack attack, int kind)
{
    const RosterWarrior& w = fighter(state);
    int bonus = state.match.upgradeDamageBonus;
    if (isWeaponKind(kind) && !w.weaponName.empty())
        bonus += rng.randomInt(w.weaponDamageMin, w.weaponDamageMax);

    // One chain, so at most one of these favours adds to a hit.
    if (favourActive(state, CobraChance.favour)) {
        if (rng.randomInt(1, 100) <= CobraChance.threshold(attack)) bonus += CobraBonus;
    } else if (favourActive(state, FavourAcid)) {
        bonus += AcidBonus;
    } else if (favourActive(state, RageChance.favour)) {
        const int chance = rng.randomInt(1, 100);
        // Drawn before the chance is checked, so a failed rage uses two numbers as well.
        const int amount = roll(rng, RageAmount);
        if (chance <= RageChance.threshold(attack)) bonus += amount;
    } else if (favourActive(state, FavourFireWithFire)) {
        bonus += roll(rng, FireWithFireAmount);
    }

    // One roll serves both traits: a warrior who has both, with his WP low enough, gets both
    // bonuses when it is within the two chances.
    const int traitRoll = rng.randomInt(1, 100);
    if (hasTrait(w, TraitAllBrawn) && traitRoll <= AllBrawnChance) bonus += AllBrawnBonus;
    if (hasTrait(w, TraitBloodRage) && state.match.playerWp <= BloodRageWp &&
        traitRoll <= BloodRageChance)
        bonus += BloodRageBonus;
    return bonus;
}

int strengthBonus(const GameState& state, RandomSource& rng, Side side)
{
    // Strength at or above the top of the roll always earns a bonus; its size is drawn only after
    // a passed roll.
    if (roll(rng, StrengthRoll) <= attackerStrength(state, side)) return roll(rng, StrengthBonus);
    return 0;
}

// strike calls this once the hit is certain and before the damage is drawn. No floor is applied:
// WP may go below 0, which decideFall treats like 0.
void beforeOpponentHit(GameState& state)
{
    if (favourActive(state, FavourWhatTheyGet)) state.match.opponentWp -= WhatTheyGetWp;
    if (favourActive(state, FavourThornyShield)) state.match.opponentWp -= ThornyShieldWp;
}

int baseDamage(RandomSource& rng, int kind, int severity)
{
    return roll(rng, baseDamageRange(kind, severity));
}

void afterPlayerHit(GameState& state, RandomSource& rng, Attack attack, int damage)
{
    // Takes the same damage a second time: a hit of 12 costs 24 WP, while the commentary and the
    // box score keep 12.
    if (favourActive(state, GodsChance.favour) &&
        rng.randomInt(1, 100) <= GodsChance.threshold(attack))
        state.match.opponentWp -= damage;
}

// Runs after strike has taken the damage off, so the favours pay WP back and leave s.damage as
// announced. The fired marks tell closeStrike which messages to add.
void afterOpponentHit(GameState& state, RandomSource& rng, Strike& s)
{
    int& wp = state.match.playerWp;
    double& gold = state.ludus.gold;
    if (favourActive(state, PainChance.favour) &&
        rng.randomInt(1, 100) <= painThreshold(s.attack, s.kind)) {
        s.painFired = true;
        // Double the damage turns the hit into a gain: from 50 WP a hit of 12 leaves 38, and 24
        // back makes 62.
        wp += 2 * s.damage;
    }
    if (favourActive(state, FavourRocks)) wp += RocksGift;
    if (favourActive(state, PouchesChance.favour) &&
        rng.randomInt(1, 100) <= PouchesChance.threshold(s.attack)) {
        s.pouchesFired = true;
        gold -= PouchesGold;
        // Whole-number half, so the odd point is suffered: of 13 damage 6 come back and
        // damageSuffered is 7.
        const int half = s.damage / 2;
        wp += half;
        s.damageSuffered = s.damage - half;
    }
    if (favourActive(state, MoneyChance.favour)) {
        const int chance = rng.randomInt(1, 100);
        const int cost = 2 * s.damage;
        // Exactly enough gold will do: a hit of 13 costs 26 and gives all 13 WP back. With less
        // gold nothing is taken.
        if (gold >= cost && chance <= MoneyChance.threshold(s.attack)) {
            gold -= cost;
            wp += s.damage;
        }
    }
    if (favourActive(state, PlateChance.favour) &&
        rng.randomInt(1, 100) <= PlateChance.threshold(s.attack)) {
        s.plateFired = true;
        // The hit still costs 1 WP: 12 off, 11 back.
        wp += s.damage - 1;
    }
}

// Draws in a fixed order: kind, hit roll, then either the miss text or severity, bonuses and
// damage. The hit flag is cleared first and set again only at the end of a hit, so a miss leaves
// it at 0 and both WP untouched.
Strike strike(GameState& state, RandomSource& rng, Side side, Attack attack)
{
    Strike s;
    s.side = side;
    s.attack = attack;
    hitFlag(state, side) = 0;
    s.kind = rng.randomInt(1, KindCount);

    const std::string_view weapon = commentaryWeapon(state, side);
    // The names stay where they are: no step of the attack renames a fighter.
    const std::string_view attacker = attackerName(state, side);
    const std::string_view defender = defenderName(state, side);
    writeCommentary(state.match.commentaryLine1, lineOneTemplate(side, attack, s.kind), weapon,
                    attacker, defender);

    s.hitRoll = hitRoll(state, rng, side);
    if (misses(state, rng, side, s.hitRoll)) {
        s.missRoll = rng.randomInt(1, MissTextCount);
        // For weapon kinds the last miss text is the block; an unarmed miss never counts as one.
        s.blockMark = isWeaponKind(s.kind) && s.missRoll == MissTextCount;
        writeCommentary(state.match.commentaryLine2, missText(side, attack, s.kind, s.missRoll),
                        weapon, attacker, defender);
        return s;
    }

    s.hit = true;
    s.severity = roll(rng, SeverityRoll);
    int bonus = strengthBonus(state, rng, side);
    if (side == Side::Player)
        bonus += playerDamageBonus(state, rng, attack, s.kind);
    else
        beforeOpponentHit(state);
    s.damage = baseDamage(rng, s.kind, s.severity) + bonus;
    writeHitLine(state.match.commentaryLine2, s.kind, s.severity, s.damage, weapon, attacker,
                 defender);
    defenderWp(state, side) -= s.damage;
    if (side == Side::Player)
        afterPlayerHit(state, rng, attack, s.damage);
    else
        afterOpponentHit(state, rng, s);
    hitFlag(state, side) = 1;
    return s;
}

std::vector<std::string> closeStrike(GameState& state, RandomSource& rng, const Strike& s)
{
    std::vector<std::string> eventLines;
    BoxScore& box = state.boxScore;
    const bool player = s.side == Side::Player;
    (player ? box.playerAttacks : box.opponentAttacks) += 1;
    if (!s.hit) return eventLines;
    (player ? box.playerHits : box.opponentHits) += 1;
    // Stores the damage as announced, without the WP that favours gave back and before any flame.
    storeHitDamage(player ? box.playerHitDamage : box.opponentHitDamage, s.damage);

    // The three marks are set only in afterOpponentHit, so a strike by the player brings none of
    // these messages.
    if (s.painFired) eventLines.emplace_back(PainFavourMessage);
    if (s.pouchesFired)
        eventLines.push_back(std::string(PouchesFavourStart) + std::to_string(s.damageSuffered) +
                             std::string(PouchesFavourEnd));
    if (s.plateFired) eventLines.emplace_back(PlateFavourMessage);

    if (state.calendar.matchType == MatchFlameSword && isWeaponKind(s.kind)) {
        const int flame = roll(rng, FlameRoll);
        // Comes on top of the hit and can bring the WP to 0, so decideFall has to run after this
        // to see it.
        defenderWp(state, s.side) -= flame;
        eventLines.push_back(std::string(player ? PlayerFlameStart : OpponentFlameStart) +
                             std::to_string(flame) + std::string(FlameEnd));
    }
    return eventLines;
}

std::string commentaryShown(const GameState& state)
{
    return state.match.commentaryLine1 + " " + state.match.commentaryLine2;
}

// ---- The end of the match ----

bool deathRoll(RandomSource& rng, int wp, int durability, int shift)
{
    // Low numbers kill, so a shift raises the risk: a roll of 20 with a shift of 5 counts as 15.
    const int death = roll(rng, DeathRoll) - shift;
    const int save =
        roll(rng, durability >= StrongSaveDurability ? StrongDurabilitySave : DurabilitySave);
    // A save within the Durability wins over any death roll.
    if (save <= durability) return false;
    return death <= (wp <= DeathRollLowBandWp ? DeathThresholdLowWp : DeathThresholdHighWp);
}

namespace {

// How much lower the death roll of the player's warrior counts.
int fighterDeathShift(const GameState& state)
{
    int shift = 0;
    if (hasTrait(fighter(state), TraitCongenitalHeartDefect)) shift += HeartDefectShift;
    // The favour counts only while it targets the slot that is fighting; its shift adds to the
    // heart defect's.
    if (favourActive(state, FavourUnholyVengeance) &&
        state.activeFavor.targetSlot == state.ludus.primarySlot)
        shift += UnholyVengeanceShift;
    return shift;
}

}  // namespace

// Only judges: the state is const, and a death still has to be entered through one of the two
// record functions. side is the attacker, so the other fighter is the one who may fall. With WP
// left he stands or dies but never surrenders; at 0 or less he dies without a roll in a sudden
// death match and surrenders otherwise.
FallOutcome decideFall(const GameState& state, RandomSource& rng, Side side, Attack attack)
{
    const bool player = side == Side::Player;
    const int wp = player ? state.match.opponentWp : state.match.playerWp;
    FallOutcome out;
    if (wp > 0) {
        // Spares him the death roll only while he has WP; at 0 the favour no longer helps.
        if (!player && favourActive(state, FavourRageNeverDies)) return out;
        if (wp > DeathRollWp) return out;
        const bool dies =
            player ? deathRoll(rng, wp, opponent(state).durability)
                   : deathRoll(rng, wp, fighter(state).durability, fighterDeathShift(state));
        if (!dies) return out;
    } else if (!suddenDeathMatch(state)) {
        out.fall = Fall::Surrenders;
        out.text = std::string(surrenderText(side, attack, rng.randomInt(1, SurrenderTextCount)));
        return out;
    }
    out.fall = Fall::Dies;
    out.text = withWeaponName(deathText(side, rng.randomInt(1, DeathTextCount)),
                              commentaryWeapon(state, side));
    return out;
}

void recordFighterDeath(GameState& state)
{
    const int slot = state.ludus.primarySlot;
    RosterWarrior& w = state.roster[slot];

    payDeathContract(state, w);

    if (favourActive(state, FavourDeathLesson)) {
        for (int other = 1; other <= RosterSlots; ++other) {
            if (other != slot) addToAllStats(state.roster[other], 2, true);
        }
    }

    recordArenaDeath(state, opponent(state).name, w.name);
    addMemorialEntry(state, w.name, w.careerWins, w.careerLosses, w.careerKills,
                     std::string(FateKilledInBattle));
    // Has to come after the steps above: w refers to this very slot, and the contract, the death
    // notice and the memorial entry read from it.
    emptyRosterSlot(state, slot);
    state.match.playerLost = LostByDeath;
}

void recordOpponentDeath(GameState& state, RandomSource& rng, const TextLists& lists)
{
    // The names are noted before the replacement, because afterwards opponentIndex stands for the
    // successor.
    recordArenaDeath(state, fighter(state).name, opponent(state).name);
    replaceKilledLeagueWarrior(state, rng, lists, state.match.opponentIndex,
                               ReplacementLeagueRanges, ReplacementPortrait::Keep);
    state.match.playerWon = WonByKill;
}

}  // namespace corvale::attacks
