#include "core/mode_fields.h"

#include "core/field_table.h"

namespace vorlane {

FieldTable fieldTable(PresenterFields& f) {
    return {
        {"a_jogadores", &f.a_jogadores, Names{}},
        {"a_novos", &f.a_novos, Names{}},
        {"a_etapa", &f.a_etapa, Names{}},
        {"a_calabouco", &f.a_calabouco, Names{}},
        {"a_eliminados", &f.a_eliminados, Names{}},
        {"a_acontecimentos", &f.a_acontecimentos, Names{}},
        {"a_provas", &f.a_provas, Names{}},
        {"a_rei", &f.a_rei, kNinguem},
        {"a_principe", &f.a_principe, kNinguem},
        {"a_bobo", &f.a_bobo, kNinguem},
        {"a_ativo", &f.a_ativo, 1.0},
        {"a_pontos", &f.a_pontos, 0.0},
        {"a_finaleira", &f.a_finaleira, 0.0},
    };
}

FieldTable fieldTable(StoryFields& f) {
    return {
        {"hplanta", &f.hplanta, 0.0},
        {"hcombate", &f.hcombate, 0.0},
        {"hemocao", &f.hemocao, 0.0},
        {"hepisodio", &f.hepisodio, 1.0},
    };
}

}  // namespace vorlane
