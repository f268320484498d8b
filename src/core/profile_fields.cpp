/*
 * Maps the profile's members to their keys in the store, each with a default and a range. Palco
 * uses the one table both ways: carregar() loads through it, and salvar() and salvarPerfil() build
 * the whole record from it. The profile has to load before the season is completed, because a
 * season with 0 followers starts from 5000 + nseguidores + myseguidores, and the last of these is
 * a profile value.
 */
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

// The rows point into `f`, so the table must not outlive it. A save replaces the store's data with
// the record made from these rows, so a member without a row is not saved, and a renamed key no
// longer finds what was stored under the old one.
FieldTable fieldTable(ProfileFields& f) {
    // The defaults differ from the struct's initial values: `vida` starts at 0 there but defaults
    // to 1 here, the low end of its range. A special member's flag at 1 keeps that member out of
    // the cast pool; at 2, rebuildPool() adds the name and raises `maximo`, from 5 to 6 for the
    // first one. With `versaodojogo` at its default of 1 the preloader shows the opening, since
    // the main menu needs more than 4.
    FieldTable table = {
        {"estrela", &f.estrela, 0.0, Range::count()},
        {"xp", &f.xp, 0.0, Range::count()},
        {"cache", &f.cache, 0.0, Range::count()},
        {"temrubis", &f.temrubis, 0.0, Range::count()},
        {"presente2", &f.presente2, 0.0, Range::count()},
        {"myseguidores", &f.myseguidores, 0.0, Range::count()},
        {"loja1", &f.loja1, 0.0, Range::count()},
        {"loja2", &f.loja2, 0.0, Range::count()},
        {"vida", &f.vida, 1.0, Range::between(1, 3)},
        {"bilhetefesta", &f.bilhetefesta, 0.0, Range::count()},
        {"dchiquilina", &f.dchiquilina, 1.0, Range::flag()},
        {"dfaniquito", &f.dfaniquito, 1.0, Range::flag()},
        {"dcaptcha", &f.dcaptcha, 1.0, Range::flag()},
        {"dlocadepedra", &f.dlocadepedra, 1.0, Range::flag()},
        {"dchefe", &f.dchefe, 1.0, Range::flag()},
        {"darlete", &f.darlete, 1.0, Range::flag()},
        {"dmorte", &f.dmorte, 1.0, Range::flag()},
        {"dfeliz", &f.dfeliz, 1.0, Range::flag()},
        {"dmalena", &f.dmalena, 1.0, Range::flag()},
        {"dbigode", &f.dbigode, 1.0, Range::flag()},
        {"dsocorro", &f.dsocorro, 1.0, Range::flag()},
        {"dkira", &f.dkira, 1.0, Range::flag()},
        {"dafonso", &f.dafonso, 1.0, Range::flag()},
        {"dhoracio", &f.dhoracio, 1.0, Range::flag()},
        {"dvanessa", &f.dvanessa, 1.0, Range::flag()},
        {"dthiago", &f.dthiago, 1.0, Range::flag()},
        {"dpamela", &f.dpamela, 1.0, Range::flag()},
        {"dcatia", &f.dcatia, 1.0, Range::flag()},
        {"dcarol", &f.dcarol, 1.0, Range::flag()},
        {"dsimulado", &f.dsimulado, 1.0, Range::flag()},
        {"dver", &f.dver, 1.0, Range::flag()},
        {"dbotao", &f.dbotao, 1.0, Range::flag()},
        {"trebotao", &f.trebotao, 1.0, Range::flag()},
        {"jogos", &f.jogos, 0.0, Range::count()},
        {"meuvitoria", &f.meuvitoria, 0.0, Range::count()},
        {"coroado", &f.coroado, 0.0, Range::count()},
        {"numalianca", &f.numalianca, 0.0, Range::count()},
        {"realianca", &f.realianca, 0.0, Range::count()},
        {"votoalianca", &f.votoalianca, 0.0, Range::count()},
        {"fuiberlinda", &f.fuiberlinda, 0.0, Range::count()},
        {"festaboa", &f.festaboa, 0.0, Range::count()},
        {"curriculo", &f.curriculo, 0.0, Range::count()},
        {"bernardo", &f.bernardo, 0.0, Range::count()},
        {"engajamento", &f.engajamento, 0.0, Range::count()},
        {"nivel", &f.nivel, 0.0, Range::count(1)},
        {"som", &f.som, 1.0, Range::flag()},
        {"musica", &f.musica, 1.0, Range::flag()},
        {"fanfic", &f.fanfic, 1.0, Range::flag()},
        {"tela", &f.tela, 1.0, Range::flag()},
        {"tutorial", &f.tutorial, 0.0, Range::count(kLessons)},
        {"tutorial2", &f.tutorial2, 0.0, Range::count()},
        {"versaodojogo", &f.versaodojogo, 1.0, Range::between(1, 6)},
        {"avaliado", &f.avaliado, 1.0, Range::flag()},
        {"abril", &f.abril, 1.0, Range::flag()},
        {"premioharmonia", &f.premioharmonia, 1.0, Range::flag()},
        {"euseiaresposta", &f.euseiaresposta, 0.0, Range::count(3)},
        {"logado", &f.logado, 1.0, Range::flag()},
        {"usuario", &f.usuario, std::string(), Range::text(kLongestTyped)},
        {"pass", &f.pass, std::string(), Range::text(kLongestTyped)},
        {"a_historia", &f.a_historia, Names{}, Range::listOf(Range::text(kLongestStoryLine))},
        {"briskinho", &f.briskinho, 0.0, Range::count(0)},
        {"nubriskinho", &f.nubriskinho, 25.0, Range::count(kVideosInChallenge)},
        {"desafiobrisk", &f.desafiobrisk, 25.0, Range::count(kVideosInChallenge)},
        {"abobrinha", &f.abobrinha, 0.0, Range::count(0)},
        {"nabobrinha", &f.nabobrinha, 0.0, Range::count(0)},
    };
    // The members are stored one by one under the prefix and their number, `aventura1` to
    // `aventura4`, the same scheme by which seatsEachOnce() looks up the seats from `p1` on.
    addFamily(table, "aventura", f.aventura, 1.0, Range::flag());
    addFamily(table, "c", f.c, 1.0, Range::flag());
    return table;
}

}  // namespace vorlane
