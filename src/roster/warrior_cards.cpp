/*
 * Turns a roster warrior, free agent or draft recruit into the ready-made strings of a CardView.
 * commonCard fills everything but the money line, which each public function adds for its own kind
 * of warrior.
 */
#include "roster/warrior_cards.h"

namespace corvale {
namespace {

// A template, so each warrior type passed in must have these same field names.
template <typename W>
CardView commonCard(const W& w)
{
    CardView card;
    card.name = w.name;
    // 6 feet 4 inches gives "Height: 6'4", with no closing inch mark.
    card.height = "Height: " + std::to_string(w.heightFeet) + "'" + std::to_string(w.heightInches);
    card.weight = "Weight: " + std::to_string(w.weight);
    card.age = "Age: " + std::to_string(w.age);
    card.stats = {"Strength: " + std::to_string(w.strength), "Speed: " + std::to_string(w.speed),
                  "Agility: " + std::to_string(w.agility),
                  "Durability: " + std::to_string(w.durability),
                  "Intangibles: " + std::to_string(w.intangibles)};
    card.trait = w.trait;
    card.portrait = "glad" + std::to_string(w.portrait) + ".jpg";
    return card;
}

}  // namespace

CardView rosterCard(const RosterWarrior& w)
{
    CardView card = commonCard(w);
    card.money = "Current Contract Terms: " + std::to_string(w.salary) +
                 " Gold, Seasons Left: " + std::to_string(w.contractSeasons);
    return card;
}

CardView freeAgentCard(const FreeAgent& a, int price)
{
    CardView card = commonCard(a);
    card.money = "Signing Fee: " + std::to_string(price) + " Gold";
    return card;
}

CardView draftCard(const DraftRecruit& r)
{
    CardView card = commonCard(r);
    // Fixed text, the same for every recruit; it follows no field of r.
    card.money = "Signing Fee: 100 Gold, 1 Season";
    return card;
}

}  // namespace corvale
