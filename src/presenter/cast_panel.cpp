#include "core/cast_grid.h"
#include "platform/strings.h"
#include "presenter/stage_card.h"

namespace vorlane {

/// The season screen's pop-up (`oelenco_584`): who is where, the five manipulations with their pick grids,
/// and the choice of the week's trial.
class PresenterCastPanel : public View {
    using View::View;

    /// With fewer in the house, nobody can be spared for an expulsion or the herald.
    static constexpr std::size_t kSmallestHouse = 3;

    void setUp() override {
        onPage("casa", [this] { showTab(palco.a_jogadores); });
        onPage("calabouco", [this] { showTab(palco.a_calabouco); });
        onPage("fora", [this] { showTab(palco.a_eliminados); });
        onPage("manipular", [this] { offerManipulations(); });
        onPage("expulsar", [this] { askForPick(palco.a_jogadores, "expulsão"); });
        onPage("trazer", [this] { askForPick(palco.a_eliminados, "repescagem"); });
        onPage("prova", [this] { offerTrials(); });
    }

    /// A grid lasts only as long as its page.
    void go(const Page& page) override {
        if (!isOn(page)) CastGrid::close(palco, Grid::presenter);
        View::go(page);
    }

    // The cast.

    /// In a pick grid every card is a live control, so nobody's card is dimmed there.
    CastGrid& abrirApresentacao(const Names& ap_grade, bool picking = false) {
        CastGrid& grid = CastGrid::open(palco, Grid::presenter, ap_grade);
        for (const auto& cell : grid.children()) cell->get<Card>("icon").mark(markOf(cell->name(), picking));
        child("legenda").setVisible(grid.count() <= CastGrid::kPresenterCells);
        return grid;
    }

    Mark markOf(const std::string& name, bool picking) const {
        if (contains(palco.a_eliminados, name)) return picking ? Mark::outOnOffer : Mark::out;
        if (!contains(palco.a_jogadores, name)) return Mark::dungeon;
        return name == palco.a_rei ? Mark::king : Mark::plain;
    }

    void showTab(const Names& members) {
        abrirApresentacao(members).onEveryPick([](const std::string&) {});  // Here a tap picks nobody.
        child("vazio").setVisible(members.empty());
        onTap("bt1", [this] { go("casa"); });
        onTap("bt2", [this] { go("calabouco"); });
        onTap("bt3", [this] { go("fora"); });
        onTap("btfechar", [this] { go(1); });
    }

    // The manipulations.

    void offerManipulations() {
        setText("pontos", palco.a_pontos);
        onTap("btfechar", [this] { go(1); });
        const bool canSpare = palco.a_jogadores.size() >= kSmallestHouse;
        offer("m1", 4, !palco.a_novos.empty(), [this] {
            const std::string a_novo = palco.a_novos.back();
            palco.a_novos.pop_back();
            putOnAir("novo", a_novo);
        });
        offer("m2", 5, canSpare, [this] { go("expulsar"); });
        offer("m3", 2, canSpare, [this] { putOnAir("arauto"); });
        offer("m4", 3, true, [this] { putOnAir("caos"); });
        offer("m5", 5, !palco.a_eliminados.empty(), [this] { go("trazer"); });
    }

    void offer(const std::string& button, int price, bool hasMembers, const Action& manipulate) {
        setText(button + ".preco", price);
        child(button + ".cadeado").setVisible(!refusal(price, hasMembers).empty());
        onTap(button, [=, this] {
            if (const std::string reason = refusal(price, hasMembers); !reason.empty()) {
                setText("texto", reason).animate("shake");
                return;
            }
            palco.a_pontos -= price;
            manipulate();
        });
    }

    /// Why a manipulation cannot be made now; empty when it can.
    std::string refusal(int price, bool hasMembers) const {
        if (!hasMembers) return "NÃO HÁ PARTICIPANTES DISPONÍVEIS";
        if (palco.a_finaleira > 0) return "VOCÊ NÃO PODE MANIPULAR NESTA ETAPA";
        return palco.a_pontos < price ? "NÃO HÁ PONTOS DE MANIPULAÇÃO SUFICIENTES" : "";
    }

    /// The price is paid by now, so only a pick leaves the page.
    void askForPick(const Names& members, const char* stage) {
        abrirApresentacao(members, true).onEveryPick([this, stage](const std::string& name) {
            putOnAir(stage, name);
        });
    }

    void putOnAir(const std::string& stage, const std::string& member = "") {
        go(1);
        palco.screen().get<PresenterStageCard>("atemporada").interrupt(stage, member);
    }

    // The week's trial.

    void offerTrials() {
        Names& titles = palco.a_provas;
        if (titles.empty()) return go(1);
        palco.random.sortear(titles);
        // The log keeps each title as written, since the castle stories quote it inside a sentence.
        setText("texto1", capitalised(titles.front()));
        setText("texto2", capitalised(titles.back()));
        onTap("bt1", [this] { chooseTrial(0); });
        onTap("bt2", [this, &titles] { chooseTrial(std::ssize(titles) - 1); });
    }

    void chooseTrial(std::ptrdiff_t index) {
        if (!palco.a_provas.empty()) {
            palco.a_acontecimentos.push_back("da prova de " + palco.a_provas[index]);
            palco.a_provas.erase(palco.a_provas.begin() + index);
        }
        go(1);
        palco.panel("atemporada").animate("fade");
    }
};

template Maker make<PresenterCastPanel>;

}  // namespace vorlane
