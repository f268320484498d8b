#include <algorithm>
#include <array>

#include "trial/minigame.h"

namespace vorlane {

/// Tic-tac-toe against a young dragon, who takes the first empty cell from a random one onwards. A line pays
/// 2 and a draw 1.
class TicTacToe : public Minigame {
    using Minigame::Minigame;

    /// The values are the pages of a cell's background.
    enum class Mark { none = 1, player, dragon };

    void setUp() override {
        beginTrial({.limitepontos = 16});
        q.fill(Mark::none);
        for (int cell = 1; cell <= kCells; ++cell) {
            button(cell).onTap([this, cell] { jog(cell); });
            clip("inimigo").onPage(cell + 1, [this, cell] { consider(cell); });
        }
        clip("inimigo").onPage(1, [this] { clip("inimigo").stop(); });

        Clip& listras = clip("listras");
        listras.onPage(20, [&listras] { listras.stop(); });
        listras.onPage(53, [this, &listras] {
            listras.go(20);
            clip("dragao").go("espera");
        });
        listras.onPage(73, [this] { renovarvelha(); });
        listras.onPage(113, [&listras] { listras.play("renovar"); });
    }

    void jog(int cell) {
        if (finished_) return;
        place(cell, Mark::player);
        confirmarvelha();
    }

    void confirmarvelha() {
        palco.effect(sounds::bop);
        if (strikeLine(Mark::player)) {
            score(2);
            finish("renovar", "perdeu");
        } else if (full()) {
            tie();
        } else {
            // The board goes first: the dragon may move, and finish it, within the call.
            clip("listras").play(21);
            clip("dragao").go("pensa");
            clip("inimigo").replay(palco.random.between(2, 10));
        }
    }

    void consider(int cell) {
        if (q[cell] != Mark::none) return;
        clip("inimigo").go(1);
        place(cell, Mark::dragon);
        velhainimigo();
    }

    void velhainimigo() {
        if (strikeLine(Mark::dragon)) {
            finish("renovar", "ganhou");
        } else if (full()) {
            tie();
        }
    }

    void tie() {
        ++palco.pontos;
        palco.effect(sounds::somestrela);
        finish("empate", "espera");
    }

    /// Nobody moves from here until the board is renewed.
    void finish(const char* stretch, const char* dragonMood) {
        finished_ = true;
        clip("inimigo").go(1);
        clip("dragao").go(dragonMood);
        clip("listras").play(stretch);
    }

    void renovarvelha() {
        for (int cell = 1; cell <= kCells; ++cell) place(cell, Mark::none);
        finished_ = false;
        clip("listra").go(1);
        clip("dragao").go("espera");
        clip("listras").play(1);
    }

    /// Draws the last of a side's complete lines. Returns whether it has one.
    bool strikeLine(Mark side) {
        struct Line {
            std::array<int, 3> cells;
            int page;
        };
        static constexpr Line kLines[] = {{{1, 2, 3}, 2}, {{1, 4, 7}, 7}, {{4, 5, 6}, 3}, {{2, 5, 8}, 8},
                                          {{7, 8, 9}, 4}, {{1, 5, 9}, 5}, {{3, 6, 9}, 9}, {{3, 5, 7}, 6}};
        bool found = false;
        for (const Line& line : kLines) {
            if (!std::ranges::all_of(line.cells, [&](int cell) { return q[cell] == side; })) continue;
            clip("listra").go(line.page);
            found = true;
        }
        return found;
    }

    void place(int cell, Mark mark) {
        q[cell] = mark;
        clip("fundo" + std::to_string(cell)).go(static_cast<int>(mark));
        button(cell).setVisible(mark == Mark::none);
    }

    bool full() const { return std::find(q.begin() + 1, q.end(), Mark::none) == q.end(); }
    Node& button(int cell) const { return child("bt" + std::to_string(cell)); }

    static constexpr int kCells = 9;
    std::array<Mark, kCells + 1> q{};  ///< The cells, row by row, counted from 1.
    bool finished_ = false;
};

template Maker make<TicTacToe>;

}  // namespace vorlane
