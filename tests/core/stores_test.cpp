#include "core/field_table.h"
#include "support/game_test.h"

namespace vorlane {
namespace {

using Stores = GameTest;

TEST_F(Stores, AFirstRunWritesEveryDefaultButTheStory) {
    EXPECT_EQ(memory.records["vorlanejogo"].size(), 151u);
    EXPECT_EQ(memory.records["vorlanejogo2"].size(), 100u);
    EXPECT_EQ(memory.records["vorlanejogo3"].size(), 13u);
    EXPECT_TRUE(memory.records["vorlanejogo4"].empty());
    EXPECT_EQ(memory.records["vorlanejogo"]["p1"], Value(1.0));
    EXPECT_EQ(palco().seguidores, 5000 + palco().nseguidores);
}

TEST_F(Stores, ASeasonComesBackAfterARestartAsItWasSaved) {
    midSeason(3);
    palco().usouparceria = 2;
    palco().salvar();
    const auto saved = memory.records;
    palco().cache += 1;
    restart();
    EXPECT_EQ(memory.records["vorlanejogo2"], saved.at("vorlanejogo2"));
    EXPECT_EQ(recordOf(fieldTable(static_cast<SeasonFields&>(palco()))), saved.at("vorlanejogo"));
    EXPECT_EQ(palco().usouparceria, 1);
}

TEST_F(Stores, FalsyAndWronglyTypedValuesReadAsMissing) {
    const struct {
        const char* key;
        Value stored;
        Value loaded;
    } cases[] = {
        {"afpublico", 0.0, 20.0},
        {"afpublico", "muito", 20.0},
        {"rei", "", "Ninguém"},
        {"rei", 7.0, "Ninguém"},
        {"p3", 2.0, 1.0},
        {"etapa", true, 1.0},
        {"etapa", Foreign{}, 1.0},
        {"rubi", 1e300, 1e9},
        {"rubi", -2.9, -2.0},
        {"exilio", "Beni", Names{}},
        {"exilio", std::vector{1.0}, Names{}},
        {"decretos", Names{}, std::vector<double>{}},
    };
    for (const auto& [key, stored, loaded] : cases) {
        memory.records["vorlanejogo"] = {{key, stored}};
        restart();
        EXPECT_EQ(memory.records["vorlanejogo"][key], loaded) << key << " " << toJson(stored);
    }
}

TEST_F(Stores, ErasingTheSeasonKeepsTheProfileAndPoolsTheUnlocked) {
    midSeason();
    palco().dmorte = 2;
    palco().salvar();
    palco().apagarTemporada();
    restart();
    EXPECT_EQ(palco().semana, 0);
    EXPECT_EQ(palco().cache, 740);
    EXPECT_EQ(palco().participantes.back(), "Morte");
    EXPECT_EQ(palco().maximo, 6);
}

TEST_F(Stores, AnAchievementSavesTheProfileButNotAHalfPlayedStage) {
    midSeason();
    const Names cast = palco().jogadores;
    palco().jogadores.pop_back();
    run([&] {
        palco().conquistar(3);
        palco().conquistar(4);
        palco().conquistar(4);
    });
    EXPECT_EQ(palco().pontos, 50);
    tick(117);
    EXPECT_TRUE(find("ativar.balaoconquista"));
    tick(1);
    EXPECT_EQ(palco().conquista, 0);
    restart();
    EXPECT_EQ(palco().c[3] + palco().c[4], 4);
    EXPECT_EQ(palco().jogadores, cast);
}

}  // namespace
}  // namespace vorlane
