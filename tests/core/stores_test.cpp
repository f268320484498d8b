#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "core/field_table.h"
#include "support/game_test.h"
#include "support/scratch_folder.h"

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

TEST_F(Stores, AFailingSaveIsToldOnceWithoutStoppingPlayAndSoIsTheFirstThatWorksAgain) {
    midSeason();
    show("principal");
    const Clip& notice = clip("salvamento");
    const auto reachable = [this] {
        std::vector<std::string> paths;
        for (const Control& control : controls()) paths.push_back(control.path);
        return paths;
    };
    const auto withoutNotice = reachable();
    memory.full = true;
    for (int save = 1; save <= 2; ++save) {
        palco().salvar();
        EXPECT_EQ(notice.isOn("falhou"), save == 1);
        tick(30);
        EXPECT_EQ(reachable(), withoutNotice);
        tick(150);
        EXPECT_EQ(notice.page(), 1);
    }
    memory.full = false;
    for (int save = 1; save <= 2; ++save) {
        palco().salvar();
        EXPECT_EQ(notice.isOn("voltou"), save == 1);
        tick(100);
        EXPECT_EQ(notice.page(), 1);
    }
    memory.full = true;
    restart();
    EXPECT_TRUE(clip("salvamento").isOn("falhou")) << "a launch that cannot save says so at once";
}

/// A file system of half a megabyte, mounted for the test, that can be filled to the brim.
class SmallDisk : public ScratchFolder {
public:
    SmallDisk() {
        if (mount("tmpfs", path.c_str(), "tmpfs", 0, "size=512k") != 0) refusal = std::strerror(errno);
    }
    ~SmallDisk() {
        if (refusal.empty()) umount2(path.c_str(), MNT_DETACH);
    }

    void fill() const {
        std::ofstream filler(path + "/filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size()) && filler.flush()) {
        }
    }
    void empty() const { std::filesystem::remove(path + "/filler"); }

    std::string refusal;  ///< Why it could not be mounted; empty when it was.
};

TEST(FullDisk, ASaveOnAFullDiskKeepsTheLastOneWholeAndThePlayerIsTold) {
    const SmallDisk disk;
    if (!disk.refusal.empty()) GTEST_SKIP() << "cannot mount a small file system here: " << disk.refusal;
    FileStorage files(disk.path);
    CheckedGame game(1, FakeClock().date, &files);
    game.midSeason();
    game.show("principal");
    const int cache = game.palco().cache;

    disk.fill();
    game.palco().cache += 100;
    game.palco().salvar();
    EXPECT_TRUE(game.clip("salvamento").isOn("falhou"));
    EXPECT_EQ(FileStorage(disk.path).read("vorlanejogo2").at("cache"), Value(1.0 * cache));
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(disk.path))
        left.insert(entry.path().filename());
    EXPECT_EQ(left, (std::set<std::string>{"filler", "vorlanejogo.json", "vorlanejogo.json.previous",
                                           "vorlanejogo2.json", "vorlanejogo2.json.previous",
                                           "vorlanejogo3.json"}));

    disk.empty();
    game.palco().salvar();
    EXPECT_TRUE(game.clip("salvamento").isOn("voltou"));
    game.restart();
    EXPECT_EQ(game.palco().cache, cache + 100);
    EXPECT_EQ(game.palco().semana, 6);
}

}  // namespace
}  // namespace vorlane
