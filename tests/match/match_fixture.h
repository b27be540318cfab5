#pragma once

// A match ready to fight, on fakes: a primary fighter in roster slot 1 against league slot 4,
// scripted draws, an instant pacer, recorded audio and a transcript view.

#include <gtest/gtest.h>

#include "match/attack_contract.h"
#include "state/game_state.h"
#include "support/fake_services.h"
#include "support/fixture_lists.h"
#include "support/scripted_random.h"

namespace corvale::test {

inline void makeFighters(GameState& s)
{
    s.ludus.primarySlot = 1;
    s.match.opponentIndex = 4;
    RosterWarrior& w = s.roster[1];
    w.name = "Aulus Varro";
    w.portrait = 17;
    w.strength = w.baseStrength = 50;
    w.speed = w.baseSpeed = 60;
    w.agility = w.baseAgility = 55;
    w.durability = w.baseDurability = 45;
    w.intangibles = w.baseIntangibles = 40;
    w.energy = 90;
    w.injury = "Healthy";
    LeagueWarrior& o = s.league[4];
    o.name = "Brutus Kane";
    o.portrait = 33;
    o.strength = 52;
    o.speed = 48;
    o.agility = 50;
    o.durability = 47;
    o.intangibles = 44;
    o.injury = "Healthy";
    s.ui.combatTextSpeed = 3;
    s.calendar.day = 5;
    s.calendar.season = 2;
    s.dayLedger.battleAttitude = 2;
}

struct MatchFixture : public ::testing::Test {
    GameState state;
    ScriptedRandom rng;
    TextLists lists = fixtureLists();
    InstantPacer pacer;
    RecordingAudio audio;
    TranscriptFightView view;
    MatchContext ctx{state, rng, lists, pacer, audio, view};

    MatchFixture() { makeFighters(state); }
};

}  // namespace corvale::test
