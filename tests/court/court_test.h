#pragma once

#include <algorithm>

#include "season/season.h"
#include "season/stages.h"
#include "support/game_test.h"

namespace vorlane {

/// Week 6 with twelve members left and no bonds, roles or nominees yet, but for a king at the head of the
/// list. The player is Beni.
class Court : public CheckedGame {
public:
    explicit Court(std::uint64_t seed = 1) : CheckedGame(seed) {
        midSeason();
        p.jogadores = {"Aline", "Caio", "Beni", "Ana",   "Chefe",   "Fran",
                       "Karen", "Nick", "Ruth", "Haike", "Clayton", "Itinho"};
        for (int k = 1; k <= kSeats; ++k) p.p[k] = nameAt(p.jogadores, k - 1);
        p.situacao.items.fill(1);
        p.af.items.fill(5);
        p.rei = "Aline";
        p.conselheiro = "Caio";
        p.principe = p.alianca = p.alianca2 = p.romance = p.rival = kNinguem;
        p.aliancatotal = 0;
        p.nuromance = 1;
        p.segredo = 1;
        p.atitude.clear();
        removerN(p);
        p.salvar();
    }

    void crown(const std::string& name) {
        removeName(p.jogadores, p.rei = name);
        p.jogadores.insert(p.jogadores.begin(), name);
    }

    void imprison(const Names& names) {
        for (const std::string& name : names) removeName(p.jogadores, p.berlinda[++p.ncala] = name);
    }

    int& affinity(const std::string& name) { return p.af[p.seatOf(name)]; }

    void ally(const std::string& name) {
        p.alianca = name;
        p.aliancatotal = 1;
    }

    /// Shows a screen with its first draws fixed.
    void open(const std::string& label, std::vector<int> draws = {}) {
        p.random.script(std::move(draws));
        show(label);
    }

    void tapOn(int pages = 1) {
        while (pages-- > 0) tapToContinue();
    }

    /// Taps and waits until the screen is left, taking the first choice wherever there is one.
    void playOut() {
        const std::string label = screen();
        for (int step = 0; step < 2000 && screen() == label; ++step) {
            if (const auto reachable = controls(); !reachable.empty()) tap(reachable.front().point);
            if (screen() == label) tick(10);
        }
        EXPECT_NE(screen(), label) << "no way off";
    }

    void waitFor(std::string_view panel, const Page& page) {
        tickUntil([&] { return clip(panel).isOn(page); });
    }

    /// The members of a grid.
    Names offered(std::string_view grid) const {
        Names names;
        for (const auto& cell : node(grid).children()) names.push_back(cell->name());
        return names;
    }

    Names dungeon() const { return nominees(p); }
    bool heard(const Sound& sound) const { return contains(audio.played, sound.library); }

    /// Who sent the first queued notification of a kind; empty when there is none.
    std::string sender(const std::string& kind) const {
        const auto found = std::ranges::find(p.notificacao, kind);
        return found == p.notificacao.end() ? "" : p.notificou[found - p.notificacao.begin()];
    }

    /// Who sent the queued notifications of a kind, in order.
    Names sendersOf(const std::string& kind) const {
        Names senders;
        for (std::size_t k = 0; k < p.notificacao.size(); ++k) {
            if (p.notificacao[k] == kind) senders.push_back(p.notificou[k]);
        }
        return senders;
    }

    /// The season as a restart would find it.
    Palco& stored() {
        p.carregar();
        return p;
    }

    Palco& p = palco();
};

class CourtTest : public testing::Test, public Court {};

}  // namespace vorlane
