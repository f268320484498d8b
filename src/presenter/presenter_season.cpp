/*
 * Holds the rules for starting a season and each of its weeks, all acting on the state in Palco. A
 * season begins with a_novatemporada(), then gets its cast from the menu's pop-up, and only then
 * its first a_novasemana(), which reads the size of the house. Later weeks come from the stage
 * card when the queue runs out.
 */
#include "presenter/presenter_season.h"

#include "core/field_table.h"
#include "platform/assets.h"
#include "platform/storage.h"

namespace vorlane {

const Names& presenterPool() {
    static const Names pool = {
        "Vinícius", "Etevaldo",     "Itinho",    "Melanie", "Gustavo",   "Hector",   "Tobias", "Old Maids",
        "Nick",     "Larissa",      "Eduardo",   "Clayton", "Ana",       "Beni",     "Caio",   "Chorona",
        "Haike",    "Homem-Pipoca", "Huguinho",  "Karen",   "Manuela",   "Rosimeri", "Ruth",   "Theodoro",
        "Aline",    "Serena",       "Adamastor", "Armando", "Mirelda",   "Rodrigo",  "Fran",   "Monique",
        "Otávio",   "Chefe",        "Carol",     "Cátia",   "Monsenhor", "Android",  "Lenny",  "Faniquito",
        "Arlete",   "Morte",        "Feliz",     "Thiago",  "Vanessa",   "Socorro",  "Pâmela", "Kira",
        "Horácio",  "Chiquilina"};
    return pool;
}

bool presenterSeasonIsStored(const Palco& palco) {
    // Loads into a scratch set of fields, so asking the question leaves the season in memory as it
    // is.
    PresenterFields stored;
    load(fieldTable(stored), palco.salvo2->data);
    return stored.a_ativo > 1 && !stored.a_etapa.empty();
}

void a_novatemporada(Palco& palco) {
    palco.clear(*palco.salvo2);
    palco.carregarApresentador();
    // Set after the load, which could otherwise overwrite it. A value above 1 marks a season under
    // way: the check above and the season screen's Advance both test for it.
    palco.a_ativo = 2;
    palco.a_pontos += 2;
    palco.a_provas = textLines("presenter/trials");
}

// Any member still only in the dungeon is lost here, so freeDungeon() must have run before the
// week ends. A house of 11 or more gets 18 stages, 4 to 10 gets 10, and 3 or fewer gets the
// finale, where a_finaleira also blocks manipulations.
void a_novasemana(Palco& palco) {
    palco.a_calabouco.clear();
    palco.a_rei = palco.a_principe = palco.a_bobo = "";
    palco.a_finaleira = 0;
    if (palco.a_jogadores.size() > 10) {
        palco.a_etapa = {"inicio",  "história", "história", "rei",      "história", "história",
                         "bobo",    "história", "príncipe", "história", "torre",    "história",
                         "decisao", "história", "votacao",  "história", "história", "final"};
    } else if (palco.a_jogadores.size() > 3) {
        palco.a_etapa = {"inicio",  "história", "história", "vergonha", "história",
                         "decisao", "votacao",  "história", "história", "final"};
    } else {
        palco.a_etapa = {"inicio", "história", "história", "vorlane", "vorlane2"};
        palco.a_finaleira = 1;
    }
    // A pending quit goes ahead of "inicio"; the flag is cleared when that stage is applied.
    if (palco.a_desistir == 1) palco.a_etapa.insert(palco.a_etapa.begin(), "desistência");
}

}  // namespace vorlane
