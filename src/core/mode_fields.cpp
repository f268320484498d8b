#include "core/mode_fields.h"

#include "core/field_table.h"

namespace vorlane {
namespace {

/// The longest name of a presenter's stage.
constexpr std::size_t kLongestStage = 20;
constexpr int kEpisodes = 14;

/// Members of the presenter's season, each at most once.
Range inHouse() {
    return Range::listOf(Range::member(), SIZE_MAX, true);
}

}  // namespace

FieldTable fieldTable(PresenterFields& f) {
    return {
        {"a_jogadores", &f.a_jogadores, Names{}, inHouse()},
        {"a_novos", &f.a_novos, Names{}, inHouse()},
        {"a_etapa", &f.a_etapa, Names{}, Range::listOf(Range::text(kLongestStage))},
        {"a_calabouco", &f.a_calabouco, Names{}, inHouse()},
        {"a_eliminados", &f.a_eliminados, Names{}, Range::listOf(Range::member())},
        {"a_acontecimentos", &f.a_acontecimentos, Names{}, Range::listOf(Range::text(kLongestLine))},
        {"a_provas", &f.a_provas, Names{}, Range::listOf(Range::text(kLongestLine))},
        {"a_rei", &f.a_rei, kNinguem, Range::name()},
        {"a_principe", &f.a_principe, kNinguem, Range::name()},
        {"a_bobo", &f.a_bobo, kNinguem, Range::name()},
        {"a_ativo", &f.a_ativo, 1.0, Range::flag()},
        {"a_pontos", &f.a_pontos, 0.0, Range::count()},
        {"a_finaleira", &f.a_finaleira, 0.0, Range::count(1)},
    };
}

// The story is its episode and the totals that choose its ending: a default in any of them would send the
// player back to the first episode or to another ending, so each is of the frame.
FieldTable fieldTable(StoryFields& f) {
    return {
        {"hplanta", &f.hplanta, 0.0, Range::count(), kFrame},
        {"hcombate", &f.hcombate, 0.0, Range::count(), kFrame},
        {"hemocao", &f.hemocao, 0.0, Range::count(), kFrame},
        {"hepisodio", &f.hepisodio, 1.0, Range::between(1, kEpisodes + 1), kFrame},
    };
}

}  // namespace vorlane
