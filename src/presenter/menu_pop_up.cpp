/*
 * Runs a pop-up whose pages are bound to their work in setUp(). The story pages edit
 * palco.a_historia, with select() redrawing the line on show, and fecha() calls palco.salvar() on
 * the way out. The casting pages move names from a_participantes into palco.a_jogadores and
 * palco.a_novos, either at random in producao() or tap by tap in escolhaApresentador(), and both
 * ways end in finishCasting(). PresenterMenu calls a_novatemporada() before it opens "novo", and
 * that order matters because casting only fills lists in a season already begun.
 */
#include <algorithm>

#include "core/cast_grid.h"
#include "core/view.h"
#include "presenter/presenter_season.h"

namespace vorlane {

/// The presenter menu's pop-up (`ahistoria_568`): the player's own story lines, and the casting of a season.
class PresenterMenuPopUp : public View {
    using View::View;

    // These are page numbers, and PresenterMenu opens the story lines with a plain go(2), so
    // kLines has to stay 2.
    enum { kClosed = 1, kLines, kNewLine };
    static constexpr int kCast = 20;
    static constexpr int kRandomReserve = 10;

    void setUp() override {
        onPage(kClosed, [this] { mostrar = false; });
        onPage(kLines, [this] { listLines(); });
        onPage(kNewLine, [this] {
            onTap("btadicionar", [this] { novotexto(); });
            onTap("btcancelar", [this] { go(kLines); });
        });
        onPage("novo", [this] {
            // This shuffle is the whole draw for producao(), which just takes names off the end of
            // the list. It also sets the order of the grid for picking by hand.
            palco.random.sortear(a_participantes);
            onTap("bt1", [this] { go("adicionar"); });
            onTap("bt2", [this] { producao(); });
        });
        onPage("adicionar", [this] { personalizarApresentador(); });
        onPage("comecar", [this] {
            CastGrid::open(palco, Grid::presenter, palco.a_jogadores);
            onTap("bt", [this] { palco.show("temporada"); });
        });
    }

    // The story lines.

    int lineCount() const { return static_cast<int>(palco.a_historia.size()); }

    void listLines() {
        onTap("btxis", [this] { fecha(); });
        onTap("btnovahistoria", [this] { go(kNewLine); });
        onTap("btexcluir", [this] { exclui(); });
        onTap("btproximo", [this] { select(selecionado + 1); });
        onTap("btanterior", [this] { select(selecionado - 1); });
        select(std::exchange(mostrar, false) ? lineCount() : 1);
    }

    /// Shows the line at a position, or the nearest there is.
    void select(int position) {
        // The lower bound is applied first, so an empty list wins and gives 0. With 3 lines,
        // position 4 gives 3 and position 0 gives 1.
        selecionado = std::min(std::max(position, 1), lineCount());
        setText("texto", selecionado > 0 ? palco.a_historia[selecionado - 1] : "NENHUMA HISTÓRIA ADICIONADA");
        setText("texto2", std::to_string(selecionado) + " de " + std::to_string(lineCount()));
        child("sujeito").setVisible(selecionado > 0);
        child("convite").setVisible(selecionado == 0);
        const auto light = [this](const char* button, bool useful) {
            child(button).setAlpha(useful ? 1 : 0.35);
        };
        light("btexcluir", selecionado > 0);
        light("btanterior", selecionado > 1);
        light("btproximo", selecionado < lineCount());
    }

    void exclui() {
        if (selecionado < 1 || selecionado > lineCount()) return;
        palco.a_historia.erase(palco.a_historia.begin() + selecionado - 1);
        select(selecionado - 1);
    }

    void novotexto() {
        const std::string otexto = child("campo.texto").text();
        if (otexto.empty()) {
            child("campo").animate("shake");
            return;
        }
        palco.a_historia.push_back(otexto);
        // Must be set before the page changes, because listLines() reads it on arrival.
        mostrar = true;
        go(kLines);
    }

    void fecha() {
        go(kClosed);
        palco.salvar();
    }

    // The cast.

    void producao() {
        // Counting from the end of the shuffled list, the first 20 names form the house and the
        // next 10 wait as newcomers. That needs at least 30 candidates; the pool has 50.
        const auto drawn = a_participantes.rbegin();
        palco.a_jogadores.assign(drawn, drawn + kCast);
        palco.a_novos.assign(drawn + kCast, drawn + kCast + kRandomReserve);
        finishCasting();
    }

    // Runs on entering the page and again after each pick short of the last, so the count and the
    // grid follow the shrinking list of candidates.
    void personalizarApresentador() {
        setText("texto", " " + std::to_string(palco.a_jogadores.size()) + " DE 20 PARTICIPANTES")
            .animate("bump");
        CastGrid& grid = CastGrid::open(palco, Grid::presenterCast, a_participantes,
                                        [this](const std::string& name) { escolhaApresentador(name); });
        // Only the first grid makes an entrance: between picks the faces stay under the finger.
        if (palco.a_jogadores.empty()) return;
        for (const auto& cell : grid.children()) cell->stopAnimating();
    }

    void escolhaApresentador(const std::string& escolhiesse) {
        addMember(palco.a_jogadores, escolhiesse);
        removeName(a_participantes, escolhiesse);
        card("escolhido").showMember(escolhiesse).animate("pop");
        if (std::ssize(palco.a_jogadores) < kCast) return personalizarApresentador();
        // All who were not picked become newcomers: 30 of the pool's 50, against 10 after a random
        // draw.
        palco.a_novos = a_participantes;
        finishCasting();
    }

    void finishCasting() {
        // The cast has to be in place first, since the week's queue depends on its size.
        a_novasemana(palco);
        go("comecar");
    }

    int selecionado = 0;                      ///< The line on show, from 1; 0 when there is none.
    bool mostrar = false;                     ///< A line has just been added, and the list opens on it.
    // A copy of the pool, so picks can remove names without touching the shared list.
    Names a_participantes = presenterPool();  ///< The candidates not cast yet.
};

template Maker make<PresenterMenuPopUp>;

}  // namespace vorlane
