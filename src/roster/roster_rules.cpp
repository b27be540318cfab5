/*
 * Carries out the roster screen's actions: releasing a warrior, checking a typed name, choosing
 * the primary, dropping a training plan and starting ambient music. releaseWarrior does not ask or
 * check the cost itself; the question, the refusal text and the affordability test are separate
 * functions for its caller.
 */
#include "roster/roster_rules.h"

#include "roster/roster_display.h"
#include "roster/roster_slots.h"
#include "roster/roster_text.h"
#include "state/number_format.h"
#include "state/text_rules.h"

namespace corvale {

std::string releaseQuestion(const RosterWarrior& w)
{
    return "Are you sure you wish to release " + w.name +
           "? Any remaining years on their contract would need to be paid out and you would "
           "lose them forever!";
}

std::string releaseRefusal(const RosterWarrior& w)
{
    return "You cannot afford to release " + w.name +
           ": paying out the rest of the contract costs " + goldText(releasePayout(w)) + " Gold.";
}

bool releaseLoyaltyRoll(GameState& state, RandomSource& rng)
{
    // A first roll of 40 or more ends it. The second must then beat the loyalty: at loyalty 20, a
    // roll of 20 costs nothing and 21 costs a point.
    if (rng.randomInt(1, 100) >= 40) return false;
    if (rng.randomInt(1, 50) <= state.manager.loyalty) return false;
    state.manager.loyalty -= 1;
    return true;
}

ReleaseResult releaseWarrior(GameState& state, RandomSource& rng, int slot)
{
    ReleaseResult result;
    result.loyaltyLost = releaseLoyaltyRoll(state, rng);
    // Read before the slot is emptied, as the payout depends on the warrior's contract and salary.
    result.payout = releasePayout(state.roster[slot]);
    emptyRosterSlot(state, slot);
    state.ludus.gold -= result.payout;
    // Otherwise the next warrior placed in this slot would become primary unasked.
    if (state.ludus.primarySlot == slot) state.ludus.primarySlot = 0;
    return result;
}

NameCheck checkNewName(const std::string& answer)
{
    NameCheck check;
    if (answer.empty()) return check;
    for (std::size_t i = 0; i < answer.size();) {
        char32_t cp = 0;
        const int length = decodeUtf8(answer, i, cp);
        // A length of 0 means the bytes could not be decoded; returning here also matters because
        // the loop could not advance by 0.
        if (length == 0) {
            check.result = NameCheck::Refused;
            check.message = "That name cannot be read. Please type it again.";
            return check;
        }
        if (cp == U'"') {
            check.result = NameCheck::Refused;
            check.message = "A gladiator's name cannot contain a double quote (\").";
            return check;
        }
        if (!isNameCharacter(cp)) {
            check.result = NameCheck::Refused;
            check.message = "A gladiator's name must be a single line of printable characters.";
            return check;
        }
        // Steps over the whole character, so one of several bytes is judged once.
        i += static_cast<std::size_t>(length);
    }
    check.result = NameCheck::Accepted;
    check.name = answer;
    return check;
}

void choosePrimary(GameState& state, int slot)
{
    state.ludus.primarySlot = slot;
}

void stopTraining(GameState& state, int slot)
{
    clearTrainingPlan(state.roster[slot]);
}

std::string ambientTrack(int roll)
{
    // Roll 1 gives "ambient.mp3", roll 4 gives "ambient4.mp3".
    if (roll <= 1) return "ambient.mp3";
    return "ambient" + std::to_string(roll) + ".mp3";
}

void serveAmbientMusicRequest(GameState& state, RandomSource& rng, Audio& audio)
{
    if (state.ui.ambientMusicRequest != AmbientMusicRequested) return;
    audio.stopMedia();
    // With music off the request stays set, so a later call can still serve it once music is on.
    if (state.ui.musicOff != 0) return;
    const int r = rng.randomInt(1, 6);
    audio.playMedia(ambientTrack(r), false);
    state.ui.ambientMusicRequest = 0;
}

}  // namespace corvale
