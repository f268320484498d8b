/*
 * Keeps the character names as fixed lists, each a function-local static built on the first call
 * and handed out by reference. The base cast and the specials feed the full list, which
 * `isCharacter` searches and whose order `Card` turns into page numbers. Names are matched
 * exactly, accents included, and the avatar goes by the key `Avatar` until `shownName` swaps in
 * the name for display.
 */
#include "core/cast.h"

#include "core/profile_fields.h"

namespace vorlane {

const Names& baseCast() {
    static const Names names = {"Itinho",  "Nick",      "Larissa",  "Eduardo", "Clayton",      "Ana",
                                "Beni",    "Caio",      "Chorona",  "Haike",   "Homem-Pipoca", "Huguinho",
                                "Karen",   "Manuela",   "Rosimeri", "Ruth",    "Theodoro",     "Aline",
                                "Serena",  "Adamastor", "Armando",  "Mirelda", "Rodrigo",      "Fran",
                                "Monique", "Otávio"};
    return names;
}

const std::vector<Special>& specials() {
    using P = ProfileFields;
    static const std::vector<Special> members = {{"Chiquilina", &P::dchiquilina},
                                                 {"Faniquito", &P::dfaniquito},
                                                 {"Captcha", &P::dcaptcha},
                                                 {"LocaDePedra", &P::dlocadepedra},
                                                 {"Chefe", &P::dchefe},
                                                 {"Arlete", &P::darlete},
                                                 {"Morte", &P::dmorte},
                                                 {"Feliz", &P::dfeliz},
                                                 {"Malena", &P::dmalena},
                                                 {"Bigode", &P::dbigode},
                                                 {"Socorro", &P::dsocorro},
                                                 {"Kira", &P::dkira},
                                                 {"Afonso", &P::dafonso},
                                                 {"Horácio", &P::dhoracio},
                                                 {"Vanessa", &P::dvanessa},
                                                 {"Thiago", &P::dthiago},
                                                 {"Pâmela", &P::dpamela},
                                                 {"Cátia", &P::dcatia},
                                                 {"Carol", &P::dcarol}};
    return members;
}

// Applies the matching member pointer to `profile`, so the result points into that object, lives
// no longer than it does, and changes it when written through.
int* unlockFlag(ProfileFields& profile, const std::string& name) {
    for (const Special& special : specials()) {
        if (name == special.name) return &(profile.*special.flag);
    }
    return nullptr;
}

// Order matters: `Card` shows the character at index i on page i + 2. The base cast fills 0 to 25
// and the specials 26 to 44, so `Avatar`, at 45, is on page 47. A name put in anywhere but at the
// end shifts the page of each name after it.
const Names& allCharacters() {
    static const Names names = [] {
        Names all = baseCast();
        for (const Special& special : specials()) all.push_back(special.name);
        all.insert(all.end(),
                   {"Avatar", "Josefino", "Lenny", "Android", "Monsenhor", "Tobias", "Old Maids", "Hector",
                    "Papai Noel", "Clebin", "Gustavo", "Melanie", "Vinícius", "Etevaldo"});
        return all;
    }();
    return names;
}

bool isCharacter(const std::string& name) {
    return contains(allCharacters(), name);
}

std::string shownName(const std::string& name) {
    return name == "Avatar" ? nomeavatar : name;
}

// Works on its own copy, so the caller's list keeps the keys that look-ups need.
Names shownNames(Names names) {
    for (std::string& name : names) name = shownName(name);
    return names;
}

// No name is in two lists, so the order of the tests does not matter. Whoever is in none, unknown
// names included, falls to 1: `Nick` gives 2, `Fran` 3, `Beni` 4 and `Larissa` 1.
int amar(const std::string& name) {
    static const Names second = {"Gustavo", "Itinho",    "Etevaldo", "Papai Noel",   "Tobias",   "Monsenhor",
                                 "Afonso",  "Horácio",   "Feliz",    "Homem-Pipoca", "Chefe",    "Huguinho",
                                 "Rodrigo", "Otávio",    "Josefino", "Eduardo",      "Theodoro", "Captcha",
                                 "Nick",    "Adamastor", "Thiago",   "Bigode",       "Caio"};
    static const Names third = {"Malena", "Fran", "Morte", "Monique", "Aline"};
    static const Names fourth = {"Lenny", "Beni", "Faniquito", "Clayton", "Armando"};
    return contains(second, name) ? 2 : contains(third, name) ? 3 : contains(fourth, name) ? 4 : 1;
}

}  // namespace vorlane
