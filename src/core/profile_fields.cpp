#include "core/profile_fields.h"

#include "core/field_table.h"

namespace vorlane {
namespace {

/// The lessons of the season's tutorial.
constexpr int kLessons = 9;
/// The most code points that the account's fields take.
constexpr std::size_t kLongestTyped = 120;
/// The most code points that the presenter's field for a story line takes.
constexpr std::size_t kLongestStoryLine = 100'000;
/// The weekly videos of the challenge.
constexpr int kVideosInChallenge = 25;

}  // namespace

FieldTable fieldTable(ProfileFields& f) {
    FieldTable table = {
        {"estrela", &f.estrela, 0.0, count()},
        {"xp", &f.xp, 0.0, count()},
        {"cache", &f.cache, 0.0, count()},
        {"temrubis", &f.temrubis, 0.0, count()},
        {"presente2", &f.presente2, 0.0, count()},
        {"myseguidores", &f.myseguidores, 0.0, count()},
        {"loja1", &f.loja1, 0.0, count()},
        {"loja2", &f.loja2, 0.0, count()},
        {"vida", &f.vida, 1.0, between(1, 3)},
        {"bilhetefesta", &f.bilhetefesta, 0.0, count()},
        {"dchiquilina", &f.dchiquilina, 1.0, flag()},
        {"dfaniquito", &f.dfaniquito, 1.0, flag()},
        {"dcaptcha", &f.dcaptcha, 1.0, flag()},
        {"dlocadepedra", &f.dlocadepedra, 1.0, flag()},
        {"dchefe", &f.dchefe, 1.0, flag()},
        {"darlete", &f.darlete, 1.0, flag()},
        {"dmorte", &f.dmorte, 1.0, flag()},
        {"dfeliz", &f.dfeliz, 1.0, flag()},
        {"dmalena", &f.dmalena, 1.0, flag()},
        {"dbigode", &f.dbigode, 1.0, flag()},
        {"dsocorro", &f.dsocorro, 1.0, flag()},
        {"dkira", &f.dkira, 1.0, flag()},
        {"dafonso", &f.dafonso, 1.0, flag()},
        {"dhoracio", &f.dhoracio, 1.0, flag()},
        {"dvanessa", &f.dvanessa, 1.0, flag()},
        {"dthiago", &f.dthiago, 1.0, flag()},
        {"dpamela", &f.dpamela, 1.0, flag()},
        {"dcatia", &f.dcatia, 1.0, flag()},
        {"dcarol", &f.dcarol, 1.0, flag()},
        {"dsimulado", &f.dsimulado, 1.0, flag()},
        {"dver", &f.dver, 1.0, flag()},
        {"dbotao", &f.dbotao, 1.0, flag()},
        {"trebotao", &f.trebotao, 1.0, flag()},
        {"jogos", &f.jogos, 0.0, count()},
        {"meuvitoria", &f.meuvitoria, 0.0, count()},
        {"coroado", &f.coroado, 0.0, count()},
        {"numalianca", &f.numalianca, 0.0, count()},
        {"realianca", &f.realianca, 0.0, count()},
        {"votoalianca", &f.votoalianca, 0.0, count()},
        {"fuiberlinda", &f.fuiberlinda, 0.0, count()},
        {"festaboa", &f.festaboa, 0.0, count()},
        {"curriculo", &f.curriculo, 0.0, count()},
        {"bernardo", &f.bernardo, 0.0, count()},
        {"engajamento", &f.engajamento, 0.0, count()},
        {"nivel", &f.nivel, 0.0, count(1)},
        {"som", &f.som, 1.0, flag()},
        {"musica", &f.musica, 1.0, flag()},
        {"fanfic", &f.fanfic, 1.0, flag()},
        {"tela", &f.tela, 1.0, flag()},
        {"tutorial", &f.tutorial, 0.0, count(kLessons)},
        {"tutorial2", &f.tutorial2, 0.0, count()},
        {"versaodojogo", &f.versaodojogo, 1.0, between(1, 6)},
        {"avaliado", &f.avaliado, 1.0, flag()},
        {"abril", &f.abril, 1.0, flag()},
        {"premioharmonia", &f.premioharmonia, 1.0, flag()},
        {"euseiaresposta", &f.euseiaresposta, 0.0, count(3)},
        {"logado", &f.logado, 1.0, flag()},
        {"usuario", &f.usuario, std::string(), text(kLongestTyped)},
        {"pass", &f.pass, std::string(), text(kLongestTyped)},
        {"a_historia", &f.a_historia, Names{}, listOf(text(kLongestStoryLine))},
        {"briskinho", &f.briskinho, 0.0, count(0)},
        {"nubriskinho", &f.nubriskinho, 25.0, count(kVideosInChallenge)},
        {"desafiobrisk", &f.desafiobrisk, 25.0, count(kVideosInChallenge)},
        {"abobrinha", &f.abobrinha, 0.0, count(0)},
        {"nabobrinha", &f.nabobrinha, 0.0, count(0)},
    };
    addFamily(table, "aventura", f.aventura, 1.0, flag());
    addFamily(table, "c", f.c, 1.0, flag());
    return table;
}

}  // namespace vorlane
