#include "core/season_fields.h"

#include "core/cast.h"
#include "core/etapa.h"
#include "core/field_table.h"

namespace vorlane {
namespace {

/// The longest kind of notification, which is also a page's label.
constexpr std::size_t kLongestKind = 20;
/// How far the public's opinion strays from 1..100 between the visits of the social page, which bring it
/// back: one step for every judged act, and a season holds far fewer.
constexpr int kOpinionDrift = 1000;

/// The members in play: each of the cast at most once.
Range inPlay() {
    return Range::listOf(Range::member(), kSeats, true);
}

/// The hosts of the king's trials, and the trials that no one hosts.
Range trials() {
    static const Names hosts = [] {
        Names all = allCharacters();
        all.insert(all.end(), {"jogodavelha", "moeda", "numero", "trivia"});
        return all;
    }();
    return Range::listOf({.among = &hosts}, kSeats + 4);
}

/// A member in two seats would be two members of one cast.
bool seatsEachOnce(const Record& stored) {
    Names seated;
    for (int k = 1; k <= kSeats; ++k) {
        const auto found = stored.find("p" + std::to_string(k));
        const std::string* name = found == stored.end() ? nullptr : std::get_if<std::string>(&found->second);
        if (!name || !isSomeone(*name)) continue;
        if (contains(seated, *name)) return false;
        seated.push_back(*name);
    }
    return true;
}

}  // namespace

// The frame is where the season stands and who plays it. A default there would end the season (`semana`),
// replay or skip its stages (`etapa`), bring a player who is out back in or leave the season without one
// (`jogando`, `jogador`), change its twist or sink its boat (`edicao`, `modobarco`), or empty a seat or the
// lists of those in play and of the trials to come, which hold nothing in memory at start-up. Any other
// value that is replaced costs the season a detail, and an earlier copy would cost it a step.
FieldTable fieldTable(SeasonFields& f) {
    FieldTable table = {
        {"semana", &f.semana, 0.0, Range::count(16), kFrame},
        {"etapa", &f.etapa, 1.0, Range::oneOf({std::begin(kEveryEtapa), std::end(kEveryEtapa)}), kFrame},
        {"jogando", &f.jogando, 1.0, Range::oneOf({1, 2, 3, 4, 10}), kFrame},
        {"jogador", &f.jogador, kNinguem, Range::name(), kFrame},
        {"edicao", &f.edicao, 1.0, Range::between(1, 4), kFrame},
        {"nedicao", &f.nedicao, 0.0, Range::count(17)},
        {"retornou", &f.retornou, kNinguem, Range::name()},
        {"dinamica", &f.dinamica, 1.0, Range::flag()},
        {"modovoto", &f.modovoto, 1.0, Range::flag()},
        {"modocorte", &f.modocorte, 1.0, Range::flag()},
        {"mododestino", &f.mododestino, 1.0, Range::between(1, 3)},
        {"modobarco", &f.modobarco, 1.0, Range::flag(), kFrame},
        {"meubarco", &f.meubarco, 0.0, Range::count(4)},
        {"modorei", &f.modorei, 1.0, Range::flag()},
        {"simulado", &f.simulado, 1.0, Range::flag()},
        {"mordomo", &f.mordomo, 1.0, Range::flag()},
        {"jogandomirelda", &f.jogandomirelda, 1.0, Range::flag()},
        {"hafonso", &f.hafonso, 1.0, Range::flag()},
        {"missao", &f.missao, 1.0, Range::between(1, 10)},
        {"tanoca", &f.tanoca, 1.0, Range::flag()},
        {"usouparceria", &f.usouparceria, 0.0, Range::flag()},
        {"merk", &f.merk, 0.0, Range::count(1)},
        {"feztarefa", &f.feztarefa, 0.0, Range::count(2)},
        {"festou", &f.festou, 0.0, Range::count(3)},
        {"cornetasim", &f.cornetasim, 1.0, Range::flag()},
        {"escolhadecreto", &f.escolhadecreto, 1.0, Range::between(1, 4)},
        {"decretos", &f.decretos, std::vector<double>{1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 1},
         Range::listOf(Range::between(1, 4), 12)},
        {"calasa", &f.calasa, 1.0, Range::flag()},
        {"temmaldicao", &f.temmaldicao, 1.0, Range::flag()},
        {"segredo", &f.segredo, 1.0, Range::flag()},
        {"npaladino", &f.npaladino, 1.0, Range::flag()},
        {"carta", &f.carta, 0.0, Range::oneOf({0, 1, 2, 3, 5, 8})},
        {"agentes", &f.agentes, 0.0, Range::count(4)},
        {"cartabobo", &f.cartabobo, 0.0, Range::count(3)},
        {"agente", &f.agente, 1.0, Range::count(8)},
        {"nucombinado", &f.nucombinado, 1.0, Range::between(1, 3)},
        {"ncala", &f.ncala, 0.0, Range::count(4)},
        {"pptotal", &f.pptotal, 20.0, Range::count(kSeats)},
        {"convidado1", &f.convidado1, kNinguem, Range::name()},
        {"convidado2", &f.convidado2, kNinguem, Range::name()},
        {"imune", &f.imune, kNinguem, Range::name()},
        {"confianca", &f.confianca, 1.0, Range::between(1, 1)},
        {"rei", &f.rei, kNinguem, Range::name()},
        {"conselheiro", &f.conselheiro, kKeep, Range::name()},
        {"bobo", &f.bobo, kNinguem, Range::name()},
        {"principe", &f.principe, kNinguem, Range::name()},
        {"carrasco", &f.carrasco, kNinguem, Range::name()},
        {"paladino", &f.paladino, kNinguem, Range::name()},
        {"amaldicoado", &f.amaldicoado, kNinguem, Range::name()},
        {"alianca", &f.alianca, kNinguem, Range::name()},
        {"alianca2", &f.alianca2, kNinguem, Range::name()},
        {"alianca3", &f.alianca3, kNinguem, Range::name()},
        {"aliancatotal", &f.aliancatotal, 0.0, Range::count(4)},  // A fourth waits for the one it replaces.
        {"romance", &f.romance, kNinguem, Range::name()},
        {"nuromance", &f.nuromance, 1.0, Range::between(1, 3)},
        {"rival", &f.rival, kNinguem, Range::name()},
        {"combinado", &f.combinado, kNinguem, Range::name()},
        {"troll", &f.troll, std::string(), Range::name()},
        {"jogadores", &f.jogadores, kKeep, inPlay(), kFrame},
        {"concorrentes", &f.concorrentes, kKeep, inPlay(), kFrame},
        {"provas", &f.provas, kKeep, trials(), kFrame},
        {"eliminados", &f.eliminados, Names{}, Range::listOf(Range::member())},
        {"exilio", &f.exilio, Names{}, Range::listOf(Range::member())},
        {"atitude", &f.atitude, Names{}, Range::listOf(Range::text(kLongestLine))},
        {"notificacao", &f.notificacao, Names{}, Range::listOf(Range::text(kLongestKind))},
        {"notificou", &f.notificou, Names{}, Range::listOf(Range::name())},
        {"pafonso", &f.situacao[1], 1.0, Range::flag()},
        {"pbeni", &f.situacao[2], 1.0, Range::flag()},
        {"pcaio", &f.situacao[3], 1.0, Range::flag()},
        {"pchorona", &f.situacao[4], 1.0, Range::flag()},
        {"phaike", &f.situacao[5], 1.0, Range::flag()},
        {"pipoca", &f.situacao[6], 1.0, Range::flag()},
        {"phuguinho", &f.situacao[7], 1.0, Range::flag()},
        {"pkaren", &f.situacao[8], 1.0, Range::flag()},
        {"pmanuela", &f.situacao[9], 1.0, Range::flag()},
        {"prosimeri", &f.situacao[10], 1.0, Range::flag()},
        {"pruth", &f.situacao[11], 1.0, Range::flag()},
        {"ptheo", &f.situacao[12], 1.0, Range::flag()},
        {"ptreze", &f.situacao[13], 1.0, Range::flag()},
        {"pcatorze", &f.situacao[14], 1.0, Range::flag()},
        {"pquinze", &f.situacao[15], 1.0, Range::flag()},
        {"pdezesseis", &f.situacao[16], 1.0, Range::flag()},
        {"pdezessete", &f.situacao[17], 1.0, Range::flag()},
        {"pdezoito", &f.situacao[18], 1.0, Range::flag()},
        {"pdezenove", &f.situacao[19], 1.0, Range::flag()},
        {"pvinte", &f.situacao[20], 1.0, Range::flag()},
        {"pespecial", &f.situacao[21], 1.0, Range::flag()},
        {"parceria", &f.parceria, 0.0, Range::count()},
        {"vantagem", &f.vantagem, 0.0, Range::count(0)},
        {"dobro", &f.dobro, 1.0, Range::between(1, 1)},
        {"presente", &f.presente, 0.0, Range::count()},
        {"rubi", &f.rubi, 0.0, Range::count()},
        {"seguidores", &f.seguidores, 0.0, Range::count()},  // A load turns 0 into the starting followers.
        {"afpublico", &f.afpublico, 20.0, Range::between(-kOpinionDrift, 100 + kOpinionDrift)},
        {"sequencia", &f.sequencia, 0.0, Range::count(16)},
        {"eurei", &f.eurei, 0.0, Range::count()},
        {"euprincipe", &f.euprincipe, 0.0, Range::count()},
        {"eubobo", &f.eubobo, 0.0, Range::count()},
        {"eucalabouco", &f.eucalabouco, 0.0, Range::count()},
    };
    addFamily(table, "berlinda", f.berlinda, kNinguem, Range::name());
    addFamily(table, "sudito", f.sudito, kNinguem, Range::name());
    addFamily(table, "finalista", f.finalista, kNinguem, Range::name());
    addFamily(table, "p", f.p, 1.0, Range::name(), kFrame);
    addFamily(table, "af", f.af, 0.0, Range::count(10));
    return table;
}

Reading judgeSeason(const Record& stored) {
    SeasonFields scratch;
    return seatsEachOnce(stored) ? judge(fieldTable(scratch), stored) : Reading::unreadable;
}

}  // namespace vorlane
