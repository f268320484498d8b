#pragma once

#include "core/family.h"
#include "core/names.h"

namespace vorlane {

/// The presenter mode's season, as the store "vorlanejogo3" holds it.
struct PresenterFields {
    /// The presenter season's cast still in the house.
    Names a_jogadores;
    /// The reserve of newcomers.
    Names a_novos;
    /// The week's queue of stage names; its head is the stage on show.
    Names a_etapa;
    /// This week's dungeon.
    Names a_calabouco;
    /// The members voted out, expelled or quit.
    Names a_eliminados;
    /// The log of events of the presenter season.
    Names a_acontecimentos;
    /// The trial titles still to use.
    Names a_provas;
    /// This week's king.
    std::string a_rei;
    /// This week's prince.
    std::string a_principe;
    /// This week's jester.
    std::string a_bobo;
    /// 2 while a presenter season runs, 1 otherwise.
    int a_ativo = 0;
    /// The presenter's manipulation points.
    int a_pontos = 0;
    /// 1 = manipulations are refused for the rest of the week.
    int a_finaleira = 0;
};

/// The story mode's progress, as the store "vorlanejogo4" holds it.
struct StoryFields {
    /// The story's plant total (choices of the third button).
    int hplanta = 0;
    /// The story's combat total (choices of the first button).
    int hcombate = 0;
    /// The story's emotion total (choices of the second button).
    int hemocao = 0;
    /// The next episode, 1 to 14; 15 once the story is finished.
    int hepisodio = 0;
};

}  // namespace vorlane
