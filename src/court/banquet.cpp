/*
 * Plays the banquet in three pages: the number of guests, the player's invitations, and the
 * result. `novoBanquete` opens one grid after another until the table is full, filling
 * `minhalista`. `resultadobanquete` then decides who invited the player, applies the affinity
 * changes and shows them beside the names. The continue button stays hidden until that is done,
 * and leaving saves the game for the next stage.
 */
#include "core/cast_grid.h"
#include "court/ceremony.h"
#include "court/court.h"
#include "season/affinity.h"
#include "season/stages.h"

namespace vorlane {

/// The banquet ("banquete"): everyone invites a few members to the table. The player's guests like it, those
/// left out may not, and an undone weekly task is paid for here.
class CourtBanquet : public Ceremony {
    using Ceremony::Ceremony;
    using Affinities = Family<int, kSeats>;

    void setUp() override {
        onPage(1, [this] {
            tell(nubanquete);
            onTap("bt", [this] { next(); });
        });
        onPage(2, [this] { novoBanquete(); });
        onPage(3, [this] { resultadobanquete(); });
    }

    void begin() override {
        palco.loop(sounds::tavernamusica);
        // A player who is king skips the complaint about the task, which needs a value below 2.
        if (palco.isPlayer(palco.rei)) palco.feztarefa = 2;
        // Week 10 still gives three guests, week 11 the first two.
        nubanquete = palco.semana > 10 ? 2 : 3;
        beside("btContinuar").onTap([this] { sairbanquete(); }).hide();
    }

    Names others() const { return without(palco.jogadores, {palco.jogador}); }

    // Calls itself after each pick. Guests already chosen are left out of the new grid, so nobody
    // is invited twice, and it moves on when the list is full or nobody remains to ask.
    void novoBanquete() {
        const Names mconvidaveis = palco.random.shuffled(without(others(), minhalista));
        if (std::ssize(minhalista) == nubanquete || mconvidaveis.empty()) return next();
        beside("texto").setText(minhalista.empty() ? "ESCOLHA UM PARTICIPANTE"
                                                   : "ESCOLHA OUTRO PARTICIPANTE");
        child("lugar3").setVisible(nubanquete == 3);
        CastGrid::open(palco, Grid::banquet, mconvidaveis, [this](const std::string& guest) {
            minhalista.push_back(guest);
            // The guest is already in the list, so its size is the number of the seat: the first
            // one goes to "lugar1".
            card("lugar" + std::to_string(minhalista.size())).showMember(guest).animate("bump");
            judgeInPublic(palco, kDislikedOnOne, "que você deu um banquete para " + guest);
            novoBanquete();
        });
    }

    // Allies, and a romance with `nuromance` at 2, always say yes. For the others the order is
    // shuffled anew at each call, so asking twice about one host can give two answers; the result
    // page asks once and keeps the answer.
    bool invitesPlayer(const std::string& host) {
        if (palco.ealiado(host) || (host == palco.romance && palco.nuromance == 2)) return true;
        const Names convidaveis = palco.random.shuffled(palco.jogadores);
        for (int k = 0; k < nubanquete; ++k) {
            if (palco.isPlayer(nameAt(convidaveis, nameAt(convidaveis, k) == host ? k + 1 : k))) return true;
        }
        return false;
    }

    void resultadobanquete() {
        Names meescolheram;
        Names naoescolheram;
        for (const std::string& host : others())
            (invitesPlayer(host) ? meescolheram : naoescolheram).push_back(host);

        // A copy, taken before the changes below, so that each figure shown is the sum of them. A
        // guest who also complains of the task gets -2 and +1, which shows as -1 if both count in
        // full.
        const Affinities before = palco.af;
        talkToPlayer(palco);
        if (palco.inGame() && palco.feztarefa < 2) complainOfTask();
        finalizarbanquete();

        CastGrid::open(palco, Grid::banquetGuests, minhalista);
        // Hosts and snubs together are all the other members, so each change appears once. The
        // guests' own row above shows none, to avoid telling it twice.
        showChanges(CastGrid::open(palco, Grid::banquetHosts, meescolheram), before);
        showChanges(CastGrid::open(palco, Grid::banquetSnubs, naoescolheram), before);
        child("ninguem").setVisible(meescolheram.empty());
        beside("texto").setText("RESULTADO");
        beside("btContinuar").show();
    }

    void complainOfTask() {
        const std::string complainer = someoneElse(palco);
        palco.notificar("tarefa", complainer);
        trocarAfinidade(palco, complainer, -2);
        tell("tarefa");
        fillIn("info.legenda", {complainer});
    }

    void showChanges(const CastGrid& row, const Affinities& before) {
        for (const auto& cell : row.children()) {
            const int seat = palco.seatOf(cell->name());
            // A cell whose name has no seat counts as unchanged and gets no figure.
            const int change = seat ? palco.af[seat] - before[seat] : 0;
            if (change == 0) continue;
            cell->add(change > 0 ? "warmed" : "cooled", {-11, 16})
                .setName("mudanca")
                .setText((change > 0 ? "+" : "") + std::to_string(change));
        }
    }

    // Every guest gains a point; each member left out has one chance in three of losing one.
    void finalizarbanquete() {
        for (const std::string& name : others()) {
            if (contains(minhalista, name)) {
                trocarAfinidade(palco, name, 1);
            } else if (palco.random.oneIn(3)) {
                trocarAfinidade(palco, name, -1);
            }
        }
    }

    void sairbanquete() {
        palco.notificar("banquete", someoneElse(palco));
        leaveFor(Etapa::video);
    }

    int nubanquete = 3;  ///< How many guests everyone invites.
    Names minhalista;    ///< The player's guests.
};

template Maker make<CourtBanquet>;

}  // namespace vorlane
