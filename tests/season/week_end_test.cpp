/*
 * Drives the close of a week, from the diary to the story or the mission review, and checks what
 * is paid, shown and saved. Tests set state through palco(), enter a screen with scripted draws,
 * then tap or tick onward. Draws are scripted before the screen opens because opening it can
 * already use them: the review picks the next mission on entry. Several tests restart and read the
 * save back, to prove that pay and rewards land once.
 */
#include <set>

#include "support/game_test.h"

namespace vorlane {
namespace {

class WeekEnd : public GameTest {
protected:
    WeekEnd() {
        midSeason();
        palco().etapa = 10;
        // Gives a later restart() this stage to load if nothing else has been saved since.
        palco().salvar();
    }

    void enter(const std::string& label, std::vector<int> draws = {}) {
        palco().random.script(std::move(draws));
        // A label already on screen goes through reshow(), so a loop that enters the same screen
        // repeatedly gets a new opening on each pass.
        run([&] { screen() == label ? palco().reshow() : palco().show(label); });
    }
};

TEST_F(WeekEnd, ACelebrationPaysAndAdvancesTheWeekOnce) {
    palco().mododestino = 3;
    palco().feztarefa = 2;
    palco().parceria = 0;
    enter("diario", {7, 1});
    EXPECT_EQ(text("seguidorestexto"), "84,300");
    EXPECT_FALSE(canTap("btreinado"));
    EXPECT_FALSE(canTap("btfa"));
    tap("btromance");
    // With no control left live, a second tap can't collect the reward again.
    EXPECT_TRUE(controls().empty());
    EXPECT_EQ(text("seguidorestexto"), "109,300");
    EXPECT_EQ(text("texto"), "VOCÊ GANHOU +25000 SEGUIDORES");
    // The diary holds for 192 ticks and gives way on the 193rd.
    tick(192);
    EXPECT_EQ(screen(), "diario");
    tick();
    EXPECT_EQ(screen(), "historia");
    EXPECT_EQ(palco().notificacao, Names{"talk"});

    restart();
    const Palco& saved = palco();
    EXPECT_EQ(saved.atitude.back(), "6 Público não gostou que você comemorou seu namoro no Vídeo Semanal");
    EXPECT_EQ(std::tie(saved.semana, saved.etapa, saved.parceria), std::tuple(7, 1, 20));
    EXPECT_EQ(std::tie(saved.cache, saved.rubi), std::tuple(765, 69));
    EXPECT_EQ(std::tie(saved.mododestino, saved.merk, saved.feztarefa), std::tuple(2, 0, 0));
}

TEST_F(WeekEnd, FanDayAndLennyPayMore) {
    palco().jogador = "Lenny";
    palco().diadofa = palco().modovoto = 2;
    enter("diario", {4});
    tap("btfa");
    // An ordinary week ends at 765, which is 740 plus 25. Here another 25 and 60 come on top, for
    // 850.
    EXPECT_EQ(palco().cache, 740 + 25 + 25 + 60);
    EXPECT_EQ(palco().seguidores, 84'300 + 1000 + 20'000);
    EXPECT_EQ(text("texto"), "VOCÊ GANHOU +20000 SEGUIDORES");
    tick(193);
    EXPECT_EQ(screen(), "resultadopc");
}

TEST_F(WeekEnd, ARestartAfterTheLessonDoesNotPayTwice) {
    palco().tutorial = 5;
    enter("diario");
    while (canTap("ajuda.btok")) tap("ajuda.btok");
    EXPECT_EQ(palco().cache, 765);
    restart();
    enter("diario", {4});
    tap("btcomemorar");
    // The lesson has already paid the week's 25, so cache stays at 765 after the real celebration;
    // 790 would mean a second payment.
    EXPECT_EQ(std::tie(palco().tutorial, palco().cache, palco().rubi), std::tuple(6, 765, 69));
    EXPECT_EQ(palco().seguidores, 84'300 + 1000);
}

TEST_F(WeekEnd, TheMissionCountsOnceWhereverTheGameIsClosed) {
    // Ten ticks close the game while the celebration still runs, 200 after the diary has given
    // way. Both saves must hold 65, the starting 50 plus a single reward of 15.
    for (int ticks : {10, 200}) {
        midSeason();
        palco().modovoto = 2;
        palco().agente = 0;
        palco().afpublico = 50;
        palco().missao = 8;
        palco().varmissao = 3;
        enter("diario");
        tap("btcomemorar");
        tick(ticks);
        restart();
        EXPECT_EQ(palco().afpublico, 65) << ticks;
    }
}

TEST_F(WeekEnd, AfonsosWeekClosesByItselfWithoutFollowers) {
    palco().hafonso = 2;
    enter("diario");
    EXPECT_TRUE(controls().empty());
    EXPECT_EQ(std::tie(palco().seguidores, palco().semana, palco().cache), std::tuple(0, 7, 765));
    tick(193);
    EXPECT_EQ(screen(), "historia");
}

TEST_F(WeekEnd, EveryHappeningIsItsOwnAndFitsTheLongestNames) {
    palco().jogadores = {"Homem-Pipoca", "LocaDePedra"};
    palco().jogador = "Homem-Pipoca";
    palco().segredo = 1;
    std::set<std::string> told;
    const auto tell = [&](int slot, int prank, int names) {
        enter("historia", {slot, prank});
        std::string sentence = text("texto");
        int found = 0;
        for (const std::string& name : palco().jogadores) {
            const auto at = sentence.find(name);
            // Names are cut out before the sentence is stored, so two happenings that differ just
            // in whom they name count as one.
            if (at != sentence.npos) sentence.erase(at, name.size());
            found += at != std::string::npos;
        }
        EXPECT_EQ(found, names) << text("texto");
        EXPECT_EQ(node("personagem2").visible(), names == 2);
        EXPECT_EQ(blemishes(), Names{});
        told.insert(sentence);
    };
    palco().rival = kNinguem;
    // Without a rival, slot 1 tells of one person; the other slots need two.
    for (int slot = 1; slot <= 118; ++slot) tell(slot, 1, slot == 1 ? 1 : 2);
    palco().segredo = 2;
    tell(67, 1, 2);
    palco().rival = "LocaDePedra";
    for (int prank = 1; prank <= 5; ++prank) tell(1, prank, 2);
    // 118 slots, one variant of slot 67 with segredo at 2, and five pranks by the rival make 124
    // distinct sentences.
    EXPECT_EQ(told.size(), 124U);
    EXPECT_TRUE(text("texto").starts_with("LocaDePedra"));
    tap("btContinuar");
    EXPECT_EQ(screen(), "principal");
}

TEST_F(WeekEnd, EachMissionIsJudgedAtItsThreshold) {
    const struct {
        int missao;
        int Palco::*field;
        int met, missed;
    } cases[] = {
        {2, &Palco::aliancatotal, 1, 0}, {3, &Palco::aliancatotal, 2, 1}, {4, &Palco::aliancatotal, 3, 2},
        {5, &Palco::tanoca, 1, 2},       {6, &Palco::usouparceria, 2, 1}, {7, &Palco::jogando, 1, 3},
        {8, &Palco::varmissao, 3, 2},    {9, &Palco::varmissao, 3, 2},    {10, &Palco::varmissao, 3, 2}};
    const auto review = [this](int missao) {
        palco().missao = missao;
        palco().agente = 0;
        palco().afpublico = 50;
        // The scripted draw picks the next mission, here the same one again. The review also
        // resets the counters, so the loop below sets the field anew before each call.
        enter("resultadopc", {missao});
        EXPECT_EQ(blemishes(), Names{});
        EXPECT_EQ(std::tie(palco().tanoca, palco().usouparceria, palco().varmissao), std::tuple(1, 1, 0));
        return palco().afpublico;
    };
    // A missed mission takes 25 from 50; a met one adds 15 and gives 65.
    EXPECT_EQ(review(1), 25);
    palco().rei = palco().jogador;
    EXPECT_EQ(review(1), 65);
    for (const auto& each : cases) {
        palco().*each.field = each.met;
        EXPECT_EQ(review(each.missao), 65) << each.missao;
        palco().*each.field = each.missed;
        EXPECT_EQ(review(each.missao), 25) << each.missao;
    }
}

TEST_F(WeekEnd, TheMemeMovesAnOpinionThatWasFirstBroughtIntoRange) {
    // The mission result is held between 1 and 100 before the meme is applied. In the second case
    // 95 + 15 = 110 is held to 100, and the meme's 25 leaves 75, not 85. In the third 20 - 25 = -5
    // is held to 1, and 15 more gives 16.
    const struct {
        int missao, before, agente, meme, after;
        const char* ending;
    } cases[] = {{7, 95, 8, 1, 100, ". PÚBLICO GOSTOU"},
                 {7, 95, 8, 2, 75, ". PÚBLICO NÃO GOSTOU"},
                 {1, 20, 6, 1, 16, ". PÚBLICO GOSTOU"},
                 {1, 20, 3, 2, 1, ". PÚBLICO NÃO GOSTOU"},
                 {7, 50, 1, 2, 60, ". PÚBLICO NÃO GOSTOU"},
                 {7, 50, 7, 2, 65, ""},
                 {7, 50, 2, 3, 65, ""}};
    for (const auto& each : cases) {
        palco().missao = each.missao;
        palco().afpublico = each.before;
        palco().agente = each.agente;
        palco().participantes = {"Caio"};
        enter("resultadopc", {4, each.meme});
        EXPECT_EQ(text("textofinal"), std::string("ADM CRIOU UM MEME SOBRE Caio") + each.ending);
        restart();
        EXPECT_EQ(palco().afpublico, each.after) << each.agente;
        EXPECT_EQ(palco().missao, 4);
    }
}

TEST_F(WeekEnd, TheLastWeeksKeepToTheMissionsStillPossible) {
    for (const auto& [semana, expected] : {std::pair{13, std::set{2, 6, 7}}, {16, {7}}}) {
        palco().semana = semana;
        std::set<int> drawn;
        // The draws are left unscripted and repeated, since equality demands that each possible
        // mission turns up as well as that no other does.
        for (int review = 0; review < 25; ++review) {
            enter("resultadopc");
            drawn.insert(palco().missao);
        }
        EXPECT_EQ(drawn, expected);
    }
}

}  // namespace
}  // namespace vorlane
