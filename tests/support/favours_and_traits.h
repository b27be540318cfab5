#pragma once

// A test names a favour or a trait by its constant (state/favour_names.h,
// newgame/trait_names.h), never by a text, so a misspelt name does not build: it sets them
// through these, and a table of cases holds a std::optional name, NoFavour or NoTrait where a
// row has none.

#include <optional>
#include <string>

#include "newgame/trait_names.h"
#include "state/favour_names.h"
#include "state/game_state.h"
#include "state/table_name.h"

namespace corvale::test {

inline constexpr std::nullopt_t NoFavour = std::nullopt;
inline constexpr std::nullopt_t NoTrait = std::nullopt;

// Names `favour` in ActiveFavor, or with none clears the name; the favour's days, description
// and target slot stay as they are.
inline void setFavour(GameState& s, std::optional<FavourName> favour)
{
    s.activeFavor.name = favour ? std::string(favour->text()) : std::string();
}

// Gives a warrior (of the roster, the free agents or the recruits) `trait`, or with none the
// empty trait.
template <class Warrior>
void setTrait(Warrior& w, std::optional<TraitName> trait)
{
    w.trait = trait ? std::string(trait->text()) : std::string();
}

}  // namespace corvale::test
