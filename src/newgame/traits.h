/*
 * Holds the trait texts in one compile-time table and declares the draws that hand them to
 * warriors. The table stores views of string literals, which live as long as the program, while a
 * warrior keeps its own copy of the text. Rewording an entry therefore leaves copies already
 * stored unequal to it. Position matters too: TraitNothingSpecial is entry 25, counted from 0, so
 * inserting a trait before it would make the constant name a different one. Neighbouring literals
 * without a comma join into one text, and a list that comes up short of the array size ends in
 * empty views.
 */
#pragma once

// Warrior traits: a personal quirk with a name and a one-sentence description. The whole
// text is what a warrior's trait field stores and the key the effect code compares, exactly
// and case-sensitively.

#include <array>
#include <string_view>

#include "state/random.h"

namespace corvale {

struct GameState;

// The 60 trait slots; slot k is TraitList[k - 1]. Slots 26 and 56 hold the same text, so
// "Nothing Special" comes up twice as often as any other trait.
inline constexpr std::array<std::string_view, 60> TraitList = {
    "ADHD: Gets distracted easily, 3% chance of missing an attack when you would have hit normally",
    "All Brawn, No Brain: Strong but rather dumb, 4% chance of doing 3 extra damage with an "
    "attack, but school training is 5% slower than normal",
    "Ambidextrous: Can use both hands with ease, 3% chance of an extra bonus attack during combat",
    "Atychiphobia: Has an unnatural fear of failure, 1% chance of permanently losing 1 to all "
    "their stats after a combat loss",
    "Berserk: Pain enrages him, 2% chance of doing double damage the next attack after being hit",
    "Bookworm: Reads and studies constantly, 1% chance of gaining 1 to every stat at the start of "
    "each turn",
    "Blind As A Bat: Born 80% blind, but makes up for it in other ways, 3% chance of an extra "
    "bonus attack during combat, but 2% chance of skipping an attack turn",
    "Blood Rage: Goes into a rage when nearly defeated, 2% chance of doing +5 damage when below 7 "
    "WP during a fight",
    "Troublemaker: Has a Bad Boy streak, +4% chance of suspension or fine for doing something "
    "stupid outside the arena",
    "Dense Skin: Naturally hard skin due to living in harsh climate, 2% chance of taking half "
    "damage from a hit in combat",
    "Greedy Pig: Prizes Gold above all else, asks for 5% more than normal on contracts",
    "Natural Electric Energy: Has a small electric charge around them, 2% chance of doing 2 extra "
    "damage with an attack in combat",
    "Destructive Personality: Loves violence and winning fights, 1% chance of permanently gaining "
    "1 to all their stats after a combat win",
    "Totally Fearless: Possesses unnatural, foolhardy bravery, ignores any Defensive assignment in "
    "combat, defaulting to Normal in those cases",
    "Godlike Beauty: Incredible handsome and gorgeous, +4% to Gold earnings for a match",
    "Naturally Hardy: Natural resistance to injury, -2% chance of being injured",
    "Timeless Soul: Innate ability to resist the flow of time, 5% chance of staying the same age "
    "between seasons each year",
    "High Society: Born into a prominent family, +2% chance of the King attending his matches",
    "Aggressive Nature: Craves and enjoys the savagery of battle, 2% chance of double damage when "
    "set to Aggressive mode, but opponent gets +2% chance to hit",
    "Self-Promoter: Keenly attuned to the nature of advertising yourself, all Promotion is 1% more "
    "effective than normal",
    "Introverted: Dislikes crowds and keeps to himself, all Promotion is 1% less effective than "
    "normal",
    "Chemist: Knowledgable as to the usage of Brews, 3% less likely to suffer from ill effects by "
    "using them",
    "Dark Past: Harbors a well-known nasty secret from his past, the King is 3% less likely to "
    "attend his matches and match attendence is 1% less than normal",
    "Master Manipulator: Knows lots of secrets about various warriors, chances of bribes with him "
    "as your Primary Warrior are increased by 3%",
    "Sore Loser: Dislikes it when things don't go his way, 2% chance of not being available the "
    "next turn after losing a match",
    "Nothing Special: Just a typical average, run-of-the-mill warrior with no notable bonuses or "
    "traits",
    "Naturally Quick: Especially light on his feet, opponents are 1% less likely to hit in combat",
    "Asthmatic: Suffers from bouts of asthma, energy loss from activities is 2% higher than normal",
    "Venom In Your Veins: Genetics has given you natural venom in your touch, 2% chance of +5 "
    "damage when hitting in combat",
    "Unmotivated: Tends to lose focus when it comes to developing themselves, 3% slower in "
    "developing their stats between seasons than normal",
    "Deft Dodger: Expertly trained in angles of attack, opponents are 2% less likely to hit in "
    "combat",
    "Well Known Showman: Known around the lands to give a good show, 2% chance to add 5,000 to a "
    "match's attendance",
    "Fencer: Well trained with blades, 3% chance of +2 damage when hitting in combat with a sword",
    "Feet of Stone: Naturally slow on his feet, opponents are 1% more likely to hit in combat",
    "Born Adventurer: Loves to explore mysterious lands, Soul Quests assigned to him are completed "
    "20% faster than normal",
    "Entomophobia: Deathly afraid of all members of the insect family",
    "Mysterious Past: Not even the most learned mages and researchers seem to know anything about "
    "this warrior or his past",
    "Death Dealer: Strange, dark forces surround this warrior, he is 1% more likely to kill an "
    "opponent in combat",
    "Homebody: Tends to stay home and keep to himself, -3% chance of suspension or fine for doing "
    "something stupid outside the arena",
    "Paper Skin: Naturally soft skin due to too much studying time, 2% chance of taking double "
    "damage from a hit in combat",
    "Color Blind: Was born totally unable to see any colors at all",
    "Complete Apathy: Is completely incapable of emotion, seems to have no soul, the reasons for "
    "which no one knows",
    "Party Animal: Knows how to enjoy his downtime, recovers energy 4% faster than normal when "
    "rested",
    "Fidgety: Constantly moving and cannot sit still for any reason",
    "Almost Mute: Very rarely speaks except when absolutely necessary",
    "Nosebleeds: Under stress, will sometimes get bad nosebleeds, 1% penalty to hit an opponent "
    "when under 10 WP in combat",
    "Prison Hardened: Spent time in a royal prison, 2% chance of gaining +5 to all his stats "
    "during combat, which wears off at the end",
    "Infamous Family: Born into a very poorly regarded family with a bad reputation, -5% chance of "
    "the King attending his matches",
    "Brew Allergy: Can use Brews, but the chance of negative effects when using them, both after "
    "drinking and during combat is +3%",
    "Hard of Hearing: Born with a major hearing loss, 1% chance of missing an attack phase in "
    "combat",
    "Illiterate: Does not know how to read or write; 1% slower in developing at Gladiator School",
    "Exhausted Rage: Becomes so enraged that it tires him out, if you fall to 6 WP or less during "
    "a combat, your energy loss afterwards is doubled",
    "Loud-Mouth: Tends to be loud, obnoxious and talk out of turn frequently",
    "Fast Healer: Naturally mends his flesh more quickly, his injuries heal 5% more quickly than "
    "normal",
    "Glory Hound: Tends to bask in his sucesses when they occur, 4% chance of collecting an extra "
    "League Point when winning a match",
    "Nothing Special: Just a typical average, run-of-the-mill warrior with no notable bonuses or "
    "traits",
    "Loner: Tends to keep to himself and rarely interacts with others",
    "Congenital Heart Defect: Normal warrior, except for a 1% higher chance to die when they age "
    "or during combat",
    "Rare Aging Disorder: Seems to age slightly faster than normal, 4% chance to age an extra year "
    "in between seasons",
    "Healing Blood: Has natural healing enzymes in his blood, 3% chance of gaining 2 WP between "
    "rounds in a combat, if below 40 WP",
};

// The text every second-rate warrior carries.
inline constexpr std::string_view TraitNothingSpecial = TraitList[25];

// One trait draw: the text of slot randomInt(1, 60). Used for every warrior that gets a trait
// (roster warriors, free agents, academy recruits); nothing avoids traits others already have.
std::string_view drawTrait(RandomSource& rng);

// Gives roster slot UiState.handOverValue (1-3) a trait; the hand-over value stays.
void trait(GameState& state, RandomSource& rng);
// Gives free agent UiState.handOverValue (1-5) a trait; the hand-over value stays.
void fatrait(GameState& state, RandomSource& rng);

}  // namespace corvale
