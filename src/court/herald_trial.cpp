/*
 * Draws a herald and a fate in begin(), before anything is shown, and also settles there whether
 * the fate will be handed on. If so, the player picks the new target in a grid, or a computer
 * herald passes it to the next in the shuffled pool. Both roads end on the page "punicao", which
 * sends `arauto` to the prize, the dungeon, the crown or the prince's title.
 */
#include "core/cast_grid.h"
#include "court/ceremony.h"
#include "court/court.h"
#include "season/affinity.h"
#include "season/stages.h"

namespace vorlane {

/// The herald's trial of court mode ("provadoarauto"): a random member gets a sealed fate, and keeps it or
/// hands it on before anyone knows what it is.
class HeraldTrial : public Ceremony {
    using Ceremony::Ceremony;

    // The title must stay last. When the player is king, the draw stops at `crown`, giving 1 to 3,
    // and so leaves it out; otherwise it runs from 1 to 4.
    enum Fate { prize = 1, dungeon, crown, title };

    void setUp() override {
        onPage(1, [this] { present("personagem", "nome", arauto); });
        onPage(2, [this] { go(handsOn_ ? "indica" : "punicao"); });
        onPage("punicao", [this] {
            palco.mutar();
            go(es == prize ? Page(4) : es == dungeon ? "cala" : es == crown ? "rei" : "principe");
        });
        onPage(4, [this] { givePrize(); });
        onPage("cala", [this] { imprison(); });
        onPage("rei", [this] { bestow(palco.rei, "É O NOVO REI", "É A NOVA RAINHA"); });
        onPage("principe", [this] { bestow(palco.principe, "É O NOVO PRÍNCIPE", "É A NOVA PRINCESA"); });
        for (int closing : {5, 9, 11}) onPage(closing, [this] { leaveFor(Etapa::torre); });
        // Uses the stage that imprison() has just stored, since it depends on how full the dungeon
        // is.
        onPage(7, [this] { leaveFor(palco.etapa); });
        onPage("indica", [this] { present("personagem", "nome", arauto); });
        onPage(13, [this] { palco.isPlayer(arauto) ? indicarAlguem() : next(); });
        onPage(14, [this] {
            present("personagem", "nome", arauto);
            // The argument also reassigns `arauto`, so the old herald has to be presented first.
            // Index 1 exists because `handsOn_` requires a pool of at least two.
            present("personagem2", "nome2", arauto = nameAt(arautos, 1));
        });
        onPage(15, [this] { go("punicao"); });
    }

    void begin() override {
        palco.loop(sounds::musicabobo);
        // King and prince are kept out of the pool, so a crown or title always goes to someone who
        // held neither.
        arautos = palco.random.shuffled(without(palco.jogadores, {palco.rei, palco.principe}));
        arauto = nameAt(arautos, 0);
        es = palco.random.draw(palco.isPlayer(palco.rei) ? crown : title);
        // With the jester's revenge to come, the dungeon and the titles must stay as they are.
        if (palco.dinamica == 2) es = prize;
        handsOn_ = palco.random.draw(2) == 2 && arautos.size() > 1;
    }

    void indicarAlguem() {
        CastGrid::open(palco, Grid::herald, without(arautos, {arauto}), [this](const std::string& name) {
            arauto = name;
            // The step follows the real fate, although the page that reveals it comes later.
            es == dungeon ? badStep(palco, name) : goodStep(palco, name);
            go("punicao");
        });
    }

    void givePrize() {
        constexpr int kPointsPrize = 19;
        const auto& prizes = texts("court/prizes").children;
        const int drawn = palco.random.draw(static_cast<int>(prizes.size()));
        present("personagem", "nome", arauto);
        setText("texto2", prizes[drawn - 1].text);
        setText("premio", prizes[drawn - 1]["icon"]);
        // The draw counts from 1, so number 19 is the entry at index 18 of the prize list, and
        // reordering that list would move the points to another prize. They are set to 10, not
        // added, and only for the player.
        const bool points = drawn == kPointsPrize && palco.isPlayer(arauto);
        if (points) palco.pontos = 10;
        tell(points ? "pontos" : "brinde");
    }

    void imprison() {
        // With an empty dungeon the count becomes 1: slot 1 is filled and the tower follows. With
        // one member there already it becomes 2, so slot 2 is filled and the revenge follows.
        const bool first = ++palco.ncala == 1;
        palco.berlinda[first ? 1 : 2] = arauto;
        palco.etapa = first ? Etapa::torre : Etapa::vinganca;
        removeName(palco.jogadores, arauto);
        present("personagem", "nome", arauto).mark(Mark::dungeon);
        palco.effect(sounds::someliminado);
    }

    void bestow(std::string& role, const char* masculine, const char* feminine) {
        // `role` refers to the king's or prince's own field in Palco. The caption must take the
        // old holder's name before the next line overwrites it.
        fillIn("legenda", {role});
        present("personagem", "texto1", role = arauto);
        setText("texto2", isMasculine(arauto, Masculinos::herald) ? masculine : feminine);
        palco.effect(sounds::vitoria);
    }

    Names arautos;       ///< The pool, with the herald at its head.
    std::string arauto;  ///< Whom the fate strikes: the herald, until it is handed on.
    int es = prize;      ///< The fate.
    bool handsOn_ = false;
};

template Maker make<HeraldTrial>;

}  // namespace vorlane
