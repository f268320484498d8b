#pragma once

#include "core/names.h"

namespace vorlane {

struct ProfileFields;

/// A member who joins the cast pool once unlocked.
struct Special {
    const char* name;
    int ProfileFields::*flag;
};

/// The 26 members who are always in the cast pool.
const Names& baseCast();
/// The 19 special members, in the order in which they join the pool.
const std::vector<Special>& specials();
/// A special member's unlock flag; null for everyone else.
int* unlockFlag(ProfileFields& profile, const std::string& name);
/// All 59 characters: the pool, the guests, the boat's newcomers and the avatar.
const Names& allCharacters();
bool isCharacter(const std::string& name);

/// The name on a character's card: the avatar goes by Ilvano.
std::string shownName(const std::string& name);
Names shownNames(Names names);
/// The romance class, 1 to 4, by which flirting is offered.
int amar(const std::string& name);

/// The one fixed avatar. Its look is its portrait's.
inline constexpr const char* nomeavatar = "Ilvano";
inline constexpr const char* bioavatar = "É O CRIADOR DO VORLANE E AGORA QUER SER O AVATAR DO JOGO";

}  // namespace vorlane
