/*
 * Plays the court's two festivities, the banquet and the party, and checks what they do to
 * affinities, messages and the saved stage. Both start by opening a screen on a prepared court, so
 * fields such as feztarefa, the king and the affinities have to be set first. The numbers handed
 * to open fix the first random draws, which lets one party succeed and the next one fail.
 * Affinities start at 5 unless a test changes them, and the expected values below count from
 * there.
 */
#include "core/card.h"
#include "core/cast.h"
#include "court_test.h"

namespace vorlane {
namespace {

// Opens the banquet itself, so callers prepare the court beforehand. Each guest picked must vanish
// from the choice.
void invite(Court& court, const Names& guests) {
    court.open("banquete");
    court.tap("mesa.bt");
    for (const std::string& guest : guests) {
        // Checked before every pick: with three guests the button has to stay shut after none, one
        // and two of them.
        EXPECT_FALSE(court.canTap("btContinuar"));
        court.tap("quadrados6." + guest);
        EXPECT_FALSE(court.find("quadrados6." + guest));
    }
}

// Keeps the order of the row's children, so a comparison with a list also checks who sits where.
Names seated(Court& court, const std::string& row) {
    Names names;
    for (const auto& place : court.node(row).children()) names.push_back(place->get<Card>("icon").nome());
    return names;
}

// Fills the banquet with twenty players, then measures each cell of the three rows against the
// button below.
TEST_F(CourtTest, AFullHouseAtTheBanquetSitsAboveTheFooterAsOnEveryScreen) {
    p.feztarefa = 2;
    p.jogadores = Names(allCharacters().begin(), allCharacters().begin() + 20);
    // The first twenty of the cast may not include the player, who then takes the last place.
    if (!contains(p.jogadores, p.jogador)) p.jogadores.back() = p.jogador;
    // Seats count from 1 and the list from 0, hence k - 1.
    for (int k = 1; k <= kSeats; ++k) p.p[k] = nameAt(p.jogadores, k - 1);
    invite(*this, {p.jogadores[0], p.jogadores[1], p.jogadores[2]});
    // The line lies 12 above the button, and cells must end 4 above the line, so at least 16 stay
    // free over the button.
    const double goldLine = node("btContinuar").bounds().top - 12;
    EXPECT_DOUBLE_EQ(node("btContinuar").bounds().centre().y, 440);  // Where every screen has its button.
    for (const char* row : {"quadrados9", "quadrados7", "quadrados8"}) {
        for (const auto& cell : node(row).children()) {
            EXPECT_LE(cell->bounds().bottom, goldLine - 4) << row << " " << cell->name();
            // Not every cell carries a change of affinity. Where there is one it is measured on
            // its own as well as with its cell.
            if (const Node* shown = cell->find("mudanca")) {
                EXPECT_LE(shown->bounds().bottom, goldLine - 4);
            }
        }
    }
}

// A guest gains one point, so Ruth goes from 5 to 6, while at least one other character must drop
// to 4.
TEST_F(CourtTest, TheBanquetWarmsGuestsAndMayCoolTheRest) {
    p.feztarefa = 2;
    ally("Fran");
    affinity("Fran") = 9;
    invite(*this, {"Ana", "Ruth", "Nick"});
    EXPECT_EQ(seated(*this, "quadrados9"), (Names{"Ana", "Ruth", "Nick"}));
    EXPECT_TRUE(contains(seated(*this, "quadrados7"), "Fran"));
    // Taking both rows away from jogadores leaves Beni alone, so the guests appear in these rows
    // too, not just at the table.
    EXPECT_EQ(without(without(p.jogadores, seated(*this, "quadrados7")), seated(*this, "quadrados8")),
              Names{"Beni"});
    EXPECT_EQ(affinity("Ruth"), 6);
    EXPECT_GT(std::ranges::count(p.af, 4), 0);
    for (const char* row : {"quadrados7", "quadrados8"}) {
        for (const auto& cell : node(row).children()) {
            const Node* shown = cell->find("mudanca");
            // The number shown must equal the real change, counted from 9 for Fran and 5 for the
            // others. A cell without a number stands for no change.
            EXPECT_EQ(shown ? std::stoi(shown->text()) : 0,
                      affinity(cell->name()) - (cell->name() == "Fran" ? 9 : 5));
        }
    }
    // With feztarefa at 2 nobody complains about the task.
    EXPECT_EQ(sender("tarefa"), "");
    tap("btContinuar");
    EXPECT_EQ(stored().etapa, Etapa::video);
    EXPECT_NE(sender("banquete"), "");
}

// Both other players are guests, so their affinities would add up to 12. The complaint takes 2 off
// that sum, leaving 10, and has to come from Aline or Ana in each of the eight seeds without a
// crown. In the ninth Beni is king, and the full 12 remain.
TEST(Banquet, AnUndoneTaskCostsAllButTheKingAndThePlayerNeverComplains) {
    for (std::uint64_t seed = 1; seed <= 9; ++seed) {
        Court court(seed);
        court.p.semana = 11;
        court.p.jogadores = {"Aline", "Ana", "Beni"};
        const bool king = seed == 9;
        if (king) court.crown("Beni");
        invite(court, {"Aline", "Ana"});
        EXPECT_EQ(contains({"Aline", "Ana"}, court.sender("tarefa")), !king);
        EXPECT_EQ(court.affinity("Aline") + court.affinity("Ana"), king ? 12 : 10);
    }
}

// The first draw decides between hit and miss. On a hit Ruth rises from 5 to 6, while Ana, already
// at 10, stays there because 10 is the ceiling.
TEST(Party, OnlyAHitRaisesAffinitiesAndCountsForTheAchievement) {
    for (const bool hit : {true, false}) {
        Court court;
        Palco& p = court.p;
        court.crown("Beni");
        p.etapa = Etapa::video;
        // One more success after these nine is enough to set p.c[28] to 2; a failure leaves it at
        // 1.
        p.festaboa = 9;
        court.affinity("Ana") = 10;
        court.open("festas", {hit ? 1 : 2, 1});
        // The labels are read before their taps because the later checks need the wording that was
        // on offer.
        const std::string theme = court.text("festinha.bt3");
        court.tap("festinha.bt3");
        const std::string style = court.text("festinha.bt2");
        court.tap("festinha.bt2");
        EXPECT_EQ(court.text("festinha.texto2"), "MÚSICA: " + style);
        court.tick(15 * 30);
        EXPECT_TRUE(contains(without(p.jogadores, {"Beni"}), court.sender(hit ? "sucessof" : "fracassof")));
        court.tick(10 * 30);
        EXPECT_EQ(court.screen(), "principal");
        EXPECT_EQ(court.stored().atitude, Names{"6 Público gostou da sua festa " + theme});
        // The party does not move the stage on: etapa stays at video, and festou at 3 records that
        // it took place.
        EXPECT_TRUE(p.festou == 3 && p.etapa == Etapa::video);
        EXPECT_EQ(court.affinity("Ruth"), hit ? 6 : 5);
        EXPECT_EQ(court.affinity("Ana"), 10);
        EXPECT_EQ(p.c[28], hit ? 2 : 1);
    }
}

// Here Aline reigns and the player is a guest. The verdict is worth two points either way, from 5
// to 7 or to 3.
TEST(Party, AGuestsVerdictMovesTheAffinityWithTheKing) {
    for (const bool liked : {true, false}) {
        Court court;
        court.open("festas", {1, 1, 2});
        court.waitFor("festinha", 5);
        EXPECT_EQ(court.text("festinha.texto"), "VOCÊ CURTIU A FESTA DE Aline?");
        court.tap(liked ? "festinha.btpositivo" : "festinha.btnegativo");
        EXPECT_EQ(court.stored().festou, 3);
        EXPECT_EQ(court.affinity("Aline"), liked ? 7 : 3);
    }
}

}  // namespace
}  // namespace vorlane
