/*
 * Plays single stages and whole weeks of the presenter's show and checks headlines, portraits,
 * sounds and the lists of members. Advancing plays the next stage in the queue, while go plays a
 * named stage directly. The numbers given to advance or to the random script settle what would
 * otherwise be drawn, so the outcome can be compared exactly. Palco's fields are set by hand where
 * a stage needs a certain king, jester or log.
 */
#include <set>

#include "studio.h"

namespace vorlane {
namespace {

using PresenterStages = Studio;

TEST_F(PresenterStages, AFullWeekFillsTheDungeonAndThePublicEmptiesIt) {
    onAir(11, {"rei", "bobo", "príncipe", "torre", "decisao", "votacao", "final"});
    Palco& p = palco();
    // Drops the sounds played so far, so that the list checked at the end holds one for each of
    // the six stages below.
    audio.played.clear();
    advance();
    // Copied before the choice, because a title that is used leaves the list.
    const std::string title = p.a_provas.back();
    // The desk stays blocked until one of the two trials is chosen.
    EXPECT_FALSE(canTap("btavancar"));
    tap("abrirelenco.bt2");
    EXPECT_EQ(p.a_provas.size(), 53u);
    EXPECT_EQ(headline(), p.a_rei + " VENCEU A PROVA E " + p.a_bobo + " GANHOU O CHAPÉU DO BOBO");

    // For the bobo stage, 2 sends the jester to the dungeon and 1 honours him.
    advance({2});
    EXPECT_EQ(secondLine(), "ESTÁ NO CALABOUÇO: " + p.a_bobo);
    advance({1});
    EXPECT_EQ(headline(), p.a_jogadores[2] + " DEU A IMUNIDADE PARA " + p.a_principe);
    // The jester is still jailed, but this stage must not announce the dungeon.
    EXPECT_EQ(secondLine().find("CALABOUÇO"), std::string::npos);
    advance();
    // Copied because the next stage shows other portraits.
    const std::string voted = portrait(1);
    EXPECT_EQ(p.a_finaleira, 0);
    advance();
    EXPECT_EQ(secondLine(), "ESTÃO NO CALABOUÇO: " + p.a_bobo + ", " + voted + ", " + portrait(2));
    EXPECT_EQ(p.a_finaleira, 1);
    // 11 minus the jester, the one from the torre and the one from the decisao.
    EXPECT_EQ(p.a_jogadores.size(), 8u);

    // The draw is used as the percentage. One of the three jailed leaves for good and the other
    // two return, so 8 + 2 = 10 remain.
    advance({79});
    EXPECT_EQ(headline(), "O PÚBLICO ELIMINOU " + portrait(1) + " COM 79% DOS VOTOS");
    EXPECT_EQ(secondLine(), "10 participantes restantes");
    EXPECT_EQ(p.a_eliminados, Names{portrait(1)});
    // The list keeps the two who went back to the house, so between vote and next week they stand
    // in both lists.
    EXPECT_EQ(p.a_calabouco.size(), 2u);
    EXPECT_EQ(p.a_acontecimentos, (Names{"da prova de " + title, "a eliminação de " + portrait(1)}));
    EXPECT_EQ(audio.played,
              (Names{"estrelasom", "piadasom", "estrelasom", "eliminadosom", "estrelasom", "eliminadosom"}));
}

TEST_F(PresenterStages, TheKingAndThePrinceAreNeverNominated) {
    onAir(12, {"torre", "decisao", "torre", "decisao", "torre", "decisao", "torre", "decisao", "torre",
               "decisao"});
    palco().a_rei = "Vinícius";
    palco().a_principe = "Etevaldo";
    // Ten stages take one member each, which from a house of 12 leaves two. Everyone without a
    // title must be gone before the king or the prince could be, so a single wrong pick shows up
    // in the final list.
    for (int stage = 0; stage < 10; ++stage) advance();
    EXPECT_EQ(palco().a_jogadores, (Names{"Vinícius", "Etevaldo"}));
}

TEST_F(PresenterStages, AnHonouredJesterStaysAndASmallCastsJesterIsJailedAtOnce) {
    onAir(6, {"bobo", "vergonha", "final"});
    palco().a_bobo = "Itinho";
    advance({1});
    EXPECT_EQ(palco().a_bobo, "");
    EXPECT_EQ(palco().a_jogadores.size(), 6u);

    // The card starts the title with a capital, and the log quotes it as the stories need it.
    palco().a_provas = {"tiro ao alvo de olhos vendados"};
    advance();
    EXPECT_EQ(text("abrirelenco.texto1"), "Tiro ao alvo de olhos vendados");
    EXPECT_EQ(text("abrirelenco.texto1"), text("abrirelenco.texto2"));
    tap("abrirelenco.bt1");
    EXPECT_EQ(palco().a_acontecimentos.back(), "da prova de tiro ao alvo de olhos vendados");
    // In a small cast the loser of the trial goes straight to the dungeon, without a bobo stage,
    // so the house drops from 6 to 5.
    EXPECT_EQ(palco().a_calabouco, Names{portrait(2)});
    EXPECT_EQ(palco().a_jogadores.size(), 5u);

    // With the titles used up there is nothing to choose.
    go("atemporada", "vergonha");
    EXPECT_TRUE(canTap("btavancar"));
}

TEST_F(PresenterStages, AJesterWhoLeftTheHouseIsNotJudged) {
    // The pointers to members run the same case with the jester out for good and with the jester
    // already jailed.
    for (const auto list : {&Palco::a_eliminados, &Palco::a_calabouco}) {
        onAir(12, {"bobo", "final"});
        palco().a_bobo = "Beni";
        palco().*list = {"Beni"};
        advance({2});
        // Beni must stay in the one list he was put in; jailing him again would make the total 2.
        EXPECT_EQ(palco().a_calabouco.size() + palco().a_eliminados.size(), 1u);
        EXPECT_EQ(palco().a_jogadores.size(), 12u);
        EXPECT_EQ(palco().a_bobo, "");
        EXPECT_EQ(palco().a_etapa, Names{"final"});
    }
}

TEST_F(PresenterStages, AStageThatLacksAMemberChangesNobodyAndPassesOn) {
    for (const char* stage : {"história", "rei", "vergonha", "príncipe", "torre", "decisao", "votacao",
                              "desistência", "arauto", "novo", "expulsão", "repescagem"}) {
        SCOPED_TRACE(stage);
        // The one member left is also the king, so a stage that needs a second person, a prisoner
        // or someone without a title finds nobody.
        onAir(1, {stage, "final"});
        palco().a_rei = "Vinícius";
        advance();
        EXPECT_EQ(palco().a_jogadores, Names{"Vinícius"});
        EXPECT_EQ(palco().a_rei, "Vinícius");
        EXPECT_TRUE(palco().a_calabouco.empty() && palco().a_eliminados.empty());
        EXPECT_EQ(palco().a_etapa, Names{"final"});
        // Even without effect the stage must say something and leave the way forward open.
        EXPECT_FALSE(headline().empty());
        EXPECT_TRUE(canTap("btavancar"));
    }
}

TEST_F(PresenterStages, TheFinalShowsTheFinalistsThereAre) {
    onAir(2, {"vorlane", "vorlane2"});
    advance({50});
    EXPECT_EQ(headline(), "E CHEGOU A GRANDE FINAL! COM 50% DOS VOTOS, VORLANE É...");
    EXPECT_EQ(portrait(2), "Etevaldo");
    EXPECT_TRUE(node("atemporada.icone2").showing());
    // With two finalists the third portrait must be hidden, not left empty.
    EXPECT_FALSE(node("atemporada.icone3").showing());
}

TEST_F(PresenterStages, EveryStoryNamesItsTrioInOrderAndFitsTheScreen) {
    onAir(50);
    for (const Names& log : {Names{}, Names{"da prova de travessia do quarto cheio de pecinhas"}}) {
        palco().a_acontecimentos = log;
        for (int number = 1; number <= 75; ++number) {
            // The scripted number picks the story, so the loop reads all 75, once with an empty
            // log and once with an event to quote.
            palco().random.script({number});
            go("atemporada", "história");
            const std::string story = headline();
            SCOPED_TRACE(story);
            // Each search starts where the name before it was found. A missing name gives npos,
            // from which the next search fails too, so the one check below covers all three names
            // and their order.
            const auto second = story.find(portrait(2), story.find(portrait(1)));
            EXPECT_NE(story.find(portrait(3), second), story.npos);
            // A brace left in the text would be a placeholder that was not filled in.
            EXPECT_EQ(story.find('{'), story.npos);
            if (!log.empty()) {
                // Stories 11, 36 and 37 end with the logged event, and the others must not.
                EXPECT_EQ(story.ends_with(log[0]), number == 11 || number == 36 || number == 37);
            }
            EXPECT_EQ(blemishes(), Names{});
        }
    }
}

TEST_F(PresenterStages, EveryMishapAndPrizeFitsTheScreen) {
    onAir(20);
    std::set<std::string> headlines;
    const auto look = [&](const char* stage, std::vector<int> draws) {
        palco().random.script(std::move(draws));
        go("atemporada", stage);
        headlines.insert(headline());
        EXPECT_EQ(blemishes(), Names{});
    };
    for (int mishap = 1; mishap <= 10; ++mishap) look("caos", {mishap});
    // A first draw of 4 makes the herald bring a prize, and the second draw says which.
    for (int prize = 1; prize <= 11; ++prize) look("arauto", {4, prize});
    // 10 mishaps and 11 prizes. In a set, two draws with the same headline would bring the count
    // below 21.
    EXPECT_EQ(headlines.size(), 21u);
}

}  // namespace
}  // namespace vorlane
