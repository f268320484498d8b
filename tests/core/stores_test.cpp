/*
 * Compares what the game writes to its stores with what a restart reads back, and checks what the
 * player is told when a write fails. Most tests change fields of Palco, save, restart, and look
 * either at the fields or at memory.records, which maps a store and a key to a value. Setting
 * memory.full or memory.stuck makes writes fail. The last test uses real files on a small disk
 * that SmallDisk mounts and fills.
 */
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

// The counts are of the keys each store holds after a first launch, so a saved field added or
// dropped changes its number here. Numbers are stored as doubles, hence the 1.0 for p1.
TEST_F(Stores, AFirstRunWritesEveryDefaultButTheStory) {
    EXPECT_EQ(memory.records["vorlanejogo"].size(), 151u);
    EXPECT_EQ(memory.records["vorlanejogo2"].size(), 100u);
    EXPECT_EQ(memory.records["vorlanejogo3"].size(), 13u);
    EXPECT_TRUE(memory.records["vorlanejogo4"].empty());
    EXPECT_EQ(memory.records["vorlanejogo"]["p1"], Value(1.0));
    EXPECT_EQ(palco().seguidores, 5000 + palco().nseguidores);
}

// The cache is raised after the save, so the profile's record must still equal the copy once the
// game restarts. The season is checked the other way round: its fields in memory are turned back
// into a record through their table. The usouparceria saved as 2 is expected back as 1.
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

// Each row gives a stored value and the one expected after loading. Limits belong to the field:
// af4 keeps 10 but drops 11, and etapa refuses 8 but takes 100. One unknown name discards the
// whole exilio list, while notificou accepts "Ninguém". An empty decretos stays empty, yet a deck
// of 4 and 5 is replaced by the full twelve cards.
TEST_F(Stores, FalsyWronglyTypedAndImpossibleValuesReadAsMissing) {
    // One character over the limit: atitude drops a list with such a line in it, while a_historia
    // keeps it.
    const std::string longLine(kLongestLine + 1, 'a');
    const struct {
        const char* store;
        const char* key;
        Value stored;
        Value loaded;
    } cases[] = {
        {"vorlanejogo", "afpublico", 0.0, 20.0},
        {"vorlanejogo", "afpublico", "muito", 20.0},
        {"vorlanejogo", "afpublico", -40.0, -40.0},
        {"vorlanejogo", "rei", "", "Ninguém"},
        {"vorlanejogo", "rei", 7.0, "Ninguém"},
        {"vorlanejogo", "rei", "Fulano", "Ninguém"},
        {"vorlanejogo", "p3", 2.0, 1.0},
        {"vorlanejogo", "etapa", true, 1.0},
        {"vorlanejogo", "etapa", Foreign{}, 1.0},
        {"vorlanejogo", "etapa", 8.0, 1.0},
        {"vorlanejogo", "etapa", 100.0, 100.0},
        {"vorlanejogo", "jogando", 10.0, 10.0},
        {"vorlanejogo", "jogando", 5.0, 1.0},
        {"vorlanejogo", "af4", 10.0, 10.0},
        {"vorlanejogo", "af4", 11.0, 0.0},
        {"vorlanejogo", "semana", 2.5, 0.0},
        {"vorlanejogo", "rubi", 1e300, 0.0},
        {"vorlanejogo", "rubi", -2.0, 0.0},
        {"vorlanejogo", "exilio", "Beni", Names{}},
        {"vorlanejogo", "exilio", std::vector{1.0}, Names{}},
        {"vorlanejogo", "exilio", Names{"Beni", "Fulano"}, Names{}},
        {"vorlanejogo", "notificou", Names{"Beni", "Ninguém"}, Names{"Beni", "Ninguém"}},
        {"vorlanejogo", "atitude", Names{"1 Começa", longLine}, Names{}},
        {"vorlanejogo", "decretos", Names{}, std::vector<double>{}},
        {"vorlanejogo", "decretos", std::vector{4.0, 5.0},
         std::vector<double>{1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 1}},
        {"vorlanejogo2", "estrela", -5.0, 0.0},
        {"vorlanejogo2", "cache", -100.0, 0.0},
        {"vorlanejogo2", "c5", 7.0, 1.0},
        {"vorlanejogo2", "vida", 3.0, 3.0},
        {"vorlanejogo2", "usuario", std::string(121, 'a'), ""},
        {"vorlanejogo2", "a_historia", Names{longLine}, Names{longLine}},
        {"vorlanejogo3", "a_jogadores", Names{"Beni", "Beni"}, Names{}},
        {"vorlanejogo4", "hepisodio", 16.0, 1.0},
    };
    for (const auto& [store, key, stored, loaded] : cases) {
        // The records are replaced by a single key, so the rest is missing and cannot affect the
        // case. The value is then read from the record once the game has saved again, not from a
        // field.
        memory.records = {{store, {{key, stored}}}};
        restart();
        palco().salvar3();
        EXPECT_EQ(memory.records[store][key], loaded) << key << " " << toJson(stored);
    }
}

// The restart makes the checks read what erasing left in the stores rather than what was still in
// memory. The week is back to 0, while the cache stays at 740 and the dmorte of 2 shows as "Morte"
// at the end of participantes.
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
    // Taking a member off without saving stands for a stage under way. After the restart the
    // member must be back while the achievements remain, so conquistar() may write the profile but
    // not the season.
    palco().jogadores.pop_back();
    run([&] {
        palco().conquistar(3);
        palco().conquistar(4);
        palco().conquistar(4);
    });
    EXPECT_EQ(palco().pontos, 50);
    // The balloon is still up after 117 ticks, and the next one clears conquista.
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
    // Lists the paths of the controls that can be reached. Comparing the list before the notice
    // and during it shows that the notice neither covers a control nor adds one.
    const auto reachable = [this] {
        std::vector<std::string> paths;
        for (const Control& control : controls()) paths.push_back(control.path);
        return paths;
    };
    const auto withoutNotice = reachable();
    memory.full = true;
    // Of two failing saves in a row only the first raises the notice, which is back on page 1
    // after 180 ticks. The loop below expects the same of two working saves, with 100 ticks for
    // the notice to pass.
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

TEST_F(Stores, SavingIsToldToWorkAgainOnlyOnceEveryStoreSaves) {
    midSeason();
    const Clip& notice = clip("salvamento");
    // Only the season's store fails here. The two saves that follow do not touch it, so they must
    // neither announce that saving works again nor turn lastSaveWorked() true.
    memory.stuck = {"vorlanejogo"};
    palco().salvar();
    EXPECT_TRUE(notice.isOn("falhou"));
    tick(180);
    palco().salvar2();
    palco().salvar3();
    EXPECT_EQ(notice.page(), 1) << "the season still does not save";
    EXPECT_FALSE(palco().lastSaveWorked());
    memory.stuck.clear();
    palco().salvar();
    EXPECT_TRUE(notice.isOn("voltou"));
    EXPECT_TRUE(palco().lastSaveWorked());
    tick(120);

    // A store that is seldom saved goes along with the next save that works.
    memory.full = true;
    palco().a_pontos = 7;
    palco().salvar2();
    memory.full = false;
    tick(180);
    // salvar2() is not called again, so this save has to make up for the write that failed, or the
    // 7 would never reach its record.
    palco().salvar();
    EXPECT_TRUE(notice.isOn("voltou"));
    EXPECT_EQ(memory.records["vorlanejogo3"]["a_pontos"], Value(7.0));
}

/// A file system of half a megabyte, mounted for the test, that can be filled to the brim.
class SmallDisk : public ScratchFolder {
public:
    // Mounting needs rights that the test may lack. A constructor cannot skip a test, so the
    // reason is kept in refusal for the test to read.
    SmallDisk() {
        if (mount("tmpfs", path.c_str(), "tmpfs", 0, "size=512k") != 0) refusal = std::strerror(errno);
    }
    // Nothing is unmounted if the mount failed. MNT_DETACH takes the file system away even while a
    // file on it is open, and this runs before the base class's destructor.
    ~SmallDisk() {
        if (refusal.empty()) umount2(path.c_str(), MNT_DETACH);
    }

    // Each block is flushed at once, because a buffered write would not report the full disk until
    // later. The loop ends at the first failure, after at most 128 blocks of 4096 bytes in 512k.
    void fill() const {
        std::ofstream filler(path + "/filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size()) && filler.flush()) {
        }
    }
    void empty() const { std::filesystem::remove(path + "/filler"); }

    std::string refusal;  ///< Why it could not be mounted; empty when it was.
};

// The disk is declared first and so destroyed last, after the game and the storage that use it.
// The game is given only a pointer to files, which must outlive it.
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
    // A second FileStorage reads the disk afresh, so the old cache is proved to be in the file and
    // not just in the game's memory.
    EXPECT_EQ(FileStorage(disk.path).read("vorlanejogo2").at("cache"), Value(1.0 * cache));
    // Comparing the full set of names would reveal a partly written file left behind by the failed
    // save, as well as a store that went missing.
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(disk.path))
        left.insert(entry.path().filename());
    EXPECT_EQ(left, (std::set<std::string>{"filler", "vorlanejogo.json", "vorlanejogo.json.previous",
                                           "vorlanejogo2.json", "vorlanejogo2.json.previous",
                                           "vorlanejogo3.json"}));

    // The 100 added before the failed save was still held in memory, so the next save writes it
    // and the restart finds it.
    disk.empty();
    game.palco().salvar();
    EXPECT_TRUE(game.clip("salvamento").isOn("voltou"));
    game.restart();
    EXPECT_EQ(game.palco().cache, cache + 100);
    EXPECT_EQ(game.palco().semana, 6);
}

}  // namespace
}  // namespace vorlane
