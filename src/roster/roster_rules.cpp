#include "roster/roster_rules.h"

#include "hub/number_format.h"
#include "roster/roster_display.h"
#include "roster/roster_slots.h"
#include "roster/roster_text.h"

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

ReleaseResult releaseWarrior(GameState& state, RandomSource& rng, int slot)
{
    ReleaseResult result;
    const int r1 = rng.randomInt(1, 100);
    if (r1 < 40) {
        const int r2 = rng.randomInt(1, 50);
        if (r2 > state.manager.loyalty) {
            state.manager.loyalty -= 1;
            result.loyaltyLost = true;
        }
    }
    result.payout = releasePayout(state.roster[slot]);
    emptyRosterSlot(state, slot);
    state.ludus.gold -= result.payout;
    return result;
}

namespace {

// Decodes one UTF-8 code point at text[i]; returns its length, 0 for an invalid sequence.
int decodeUtf8(const std::string& text, std::size_t i, char32_t& cp)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i);
    int length = 0;
    if (c < 0x80) {
        cp = c;
        return 1;
    }
    if ((c & 0xE0) == 0xC0) {
        length = 2;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        length = 3;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        length = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (i + static_cast<std::size_t>(length) > text.size()) return 0;
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(i + static_cast<std::size_t>(k));
        if ((next & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (next & 0x3F);
    }
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < smallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

bool isControl(char32_t cp)
{
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
}

}  // namespace

int characterCount(const std::string& text)
{
    int count = 0;
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const int length = decodeUtf8(text, i, cp);
        i += static_cast<std::size_t>(length > 0 ? length : 1);
        ++count;
    }
    return count;
}

NameCheck checkNewName(const std::string& answer)
{
    NameCheck check;
    if (answer.empty()) return check;
    std::string kept;
    int characters = 0;
    for (std::size_t i = 0; i < answer.size();) {
        char32_t cp = 0;
        const int length = decodeUtf8(answer, i, cp);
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
        if (isControl(cp)) {
            check.result = NameCheck::Refused;
            check.message = "A gladiator's name must be a single line of printable characters.";
            return check;
        }
        if (characters < MaxWarriorNameLength) {
            kept.append(answer, i, static_cast<std::size_t>(length));
            ++characters;
        }
        i += static_cast<std::size_t>(length);
    }
    check.result = NameCheck::Accepted;
    check.name = kept;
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
    if (roll <= 1) return "ambient.mp3";
    return "ambient" + std::to_string(roll) + ".mp3";
}

void serveAmbientMusicRequest(GameState& state, RandomSource& rng, Audio& audio)
{
    if (state.ui.ambientMusicRequest != AmbientMusicRequested) return;
    audio.stopMedia();
    if (state.ui.musicOff != 0) return;
    const int r = rng.randomInt(1, 6);
    audio.playMedia(ambientTrack(r), false);
    state.ui.ambientMusicRequest = 0;
}

}  // namespace corvale
