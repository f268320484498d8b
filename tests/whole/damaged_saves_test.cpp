/*
 * Damages stored saves, launches the game again on the same storage and checks what loads, what
 * falls back on the `.previous` copy and what is set aside as `.damaged-N`. Most tests save week
 * 6, overwrite a file behind the game's back, call `restart` and then read the fields of `palco`.
 * The damage must come after the last save and before the restart, or the game would write over
 * it. One check runs in a child process, because a read-only folder does not stop root. The last
 * suite edits the records in memory by seed and follows the launch with random play.
 */
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "support/game_test.h"
#include "support/random_player.h"
#include "support/scratch_folder.h"

namespace vorlane {
namespace {

// The tests below find the season in the first file, the profile in the second and the story in
// the fourth.
const Names kFiles = {"vorlanejogo.json", "vorlanejogo2.json", "vorlanejogo3.json", "vorlanejogo4.json"};

TEST(DamagedSaves, UnreadableFilesAreKeptAndTheGameStarts) {
    // The explicit length 3 keeps the bytes after the leading NUL; without it the string would end
    // there and repeat the empty case. The 100,000 open brackets would exhaust the stack of a
    // parser that recurses without a limit.
    for (const std::string& damage :
         Names{"", "{\"semana\": 3, \"jog", std::string("\0\xff\x01", 3), std::string(100'000, '[')}) {
        // A new folder for each damage makes the copies start again at number 1.
        const ScratchFolder folder;
        for (const std::string& file : kFiles) folder.write(file, damage);
        FileStorage files(folder.path);
        CheckedGame game(1, FakeClock().date, &files);
        game.tick();
        EXPECT_EQ(game.screen(), "abertura");
        for (const std::string& file : kFiles) {
            EXPECT_TRUE(std::filesystem::exists(folder.path + "/" + file + ".damaged-1")) << file;
            EXPECT_EQ(folder.read(file + ".damaged-1"), damage);
        }
    }
}

TEST(DamagedSaves, ATornProfileFallsBackOnThePreviousSave) {
    const ScratchFolder folder;
    FileStorage files(folder.path);
    CheckedGame game(1, FakeClock().date, &files);
    game.midSeason();
    game.palco().salvar();
    folder.write("vorlanejogo2.json", "{\"estre");
    game.restart();
    // A profile reset to its defaults would read 0, as the edited profile in the next test does,
    // so 3 shows that the earlier copy was loaded.
    EXPECT_EQ(game.palco().estrela, 3);
}

/// A folder holding a saved week 6, which a test edits by hand before the game starts again.
struct EditedFolder : testing::Test {
    EditedFolder() {
        game.midSeason();
        game.palco().salvar();
    }

    // `value()` throws when the file does not parse, so a broken store fails the test instead of
    // passing for an empty record.
    Record stored(const std::string& file) const { return recordFromJson(folder.read(file)).value(); }
    /// Writes a store's file with some values replaced, and returns what it wrote.
    std::string edit(const std::string& file, const Record& values) const {
        // The other keys stay as the game wrote them, so what the launch does differently comes
        // from the replaced values alone.
        Record record = stored(file);
        for (const auto& [key, value] : values) record[key] = value;
        folder.write(file, toJson(record));
        return toJson(record);
    }

    // The order of these members matters: the storage is built on the folder's path and the game
    // on the storage, and they are destroyed in reverse, the game first.
    const ScratchFolder folder;
    FileStorage files{folder.path};
    CheckedGame game{1, FakeClock().date, &files};
};

TEST_F(EditedFolder, AValueTheGameCouldNeverHaveWrittenReadsAsMissingAndTheFileIsKept) {
    // The faults differ in kind: numbers out of range, a text where a number belongs, and a name
    // of 1,048,576 characters.
    const std::string edited = edit("vorlanejogo2.json", {{"estrela", -5.0},
                                                          {"cache", -100.0},
                                                          {"c5", 7.0},
                                                          {"dmorte", "2"},
                                                          {"usuario", std::string(1 << 20, 'x')}});
    game.restart();
    const Palco& palco = game.palco();
    // Each bad value gives way to its own default, 0 for the first two and 1 for the others. The
    // week is untouched because it lies in the season's file.
    EXPECT_EQ(std::tie(palco.estrela, palco.cache, palco.c[5], palco.dmorte), std::tuple(0, 0, 1, 1));
    EXPECT_EQ(palco.usuario, "");
    EXPECT_EQ(palco.semana, 6);

    game.palco().salvar();
    EXPECT_EQ(folder.read("vorlanejogo2.json.damaged-1"), edited);
    EXPECT_EQ(stored("vorlanejogo2.json").at("estrela"), Value(0.0));
    // The megabyte of `usuario` must not travel into the new file; it survives in the copy set
    // aside.
    EXPECT_LT(folder.read("vorlanejogo2.json").size(), 10'000u);
    for (const std::string file : {"vorlanejogo.json", "vorlanejogo3.json"})
        EXPECT_FALSE(std::filesystem::exists(folder.path + "/" + file + ".damaged-1")) << file;
}

TEST_F(EditedFolder, ASeasonWhoseFrameIsBrokenLoadsThePreviousSave) {
    const Palco& palco = game.palco();
    // Copied before the first restart, because the later comparisons need the names of the
    // undamaged season.
    const Names seated = {palco.p[3], palco.p[4]};
    // Each entry alone must cost the whole file: an unknown name, one name in two seats, a list
    // with a repeated name, a wrong type or a number out of range.
    const Record damages[] = {{{"p3", "Fulano"}},
                              {{"p3", palco.p[4]}},
                              {{"p3", 5.0}},
                              {{"jogadores", Names{palco.jogadores.front(), "Fulano"}}},
                              {{"jogadores", 5.0}},
                              {{"concorrentes", Names{palco.p[4], palco.p[4]}}},
                              {{"provas", Names{"Fulano"}}},
                              {{"semana", -1.0}},
                              {{"semana", 99.0}},
                              {{"semana", "7"}},
                              {{"etapa", 8.0}},
                              {{"jogando", 5.0}},
                              {{"jogador", "Fulano"}},
                              {{"edicao", 9.0}},
                              {{"modobarco", 3.0}}};
    for (const Record& damage : damages) {
        SCOPED_TRACE(toJson(damage));
        // Saving week 7 pushes week 6 into `.previous`. The damage then hits the file of week 7,
        // so reading 6 after the restart proves the fallback.
        game.palco().semana = 7;
        game.palco().salvar();
        const std::string edited = edit("vorlanejogo.json", damage);
        game.restart();
        EXPECT_EQ(game.palco().semana, 6);
        EXPECT_EQ((Names{game.palco().p[3], game.palco().p[4]}), seated);
        EXPECT_EQ(folder.read("vorlanejogo.json.damaged-1"), edited);
        // Without this the next round's copy would get another number, and the check would read
        // this round's text.
        std::filesystem::remove(folder.path + "/vorlanejogo.json.damaged-1");
    }
}

TEST_F(EditedFolder, AValueOutsideTheFrameIsReplacedAlone) {
    game.palco().semana = 7;
    game.palco().salvar();
    // Neither value belongs to the frame, so week 7 stays and no older copy is loaded: `rival`
    // becomes `kNinguem` and `af[3]` goes from 11 to 0.
    edit("vorlanejogo.json", {{"rival", "Fulano"}, {"af3", 11.0}});
    game.restart();
    EXPECT_EQ(game.palco().semana, 7);
    EXPECT_EQ(std::tie(game.palco().rival, game.palco().af[3]), std::tuple(kNinguem, 0));
}

TEST_F(EditedFolder, AStoryWithABrokenValueLoadsThePreviousSave) {
    game.palco().hepisodio = 2;
    game.palco().salvar3();
    // The last two damages leave `hepisodio` at a valid 3, so getting 2 back shows that one bad
    // value rejects the whole story.
    for (const Record& damage : {Record{{"hepisodio", 99.0}}, Record{{"hepisodio", "3"}},
                                 Record{{"hcombate", -1.0}}, Record{{"hemocao", Names{}}}}) {
        SCOPED_TRACE(toJson(damage));
        game.palco().hepisodio = 3;
        game.palco().salvar3();
        const std::string edited = edit("vorlanejogo4.json", damage);
        game.restart();
        EXPECT_EQ(game.palco().hepisodio, 2);
        EXPECT_EQ(folder.read("vorlanejogo4.json.damaged-1"), edited);
        std::filesystem::remove(folder.path + "/vorlanejogo4.json.damaged-1");
    }
}

/// A profile that was damaged says nothing of the season's version: the launch, an opening and the next
/// launch all keep the season.
void expectTheSeasonKept(CheckedGame& game) {
    game.restart();
    game.tick();
    EXPECT_EQ(game.screen(), "inicial");
    EXPECT_EQ(game.palco().semana, 6);
    game.show("abertura");
    EXPECT_EQ(game.palco().semana, 6);
    // The second launch reads the stores again, which would reveal a season wiped on disk while
    // week 6 was still in memory.
    game.restart();
    game.tick();
    EXPECT_EQ(game.screen(), "inicial");
    EXPECT_EQ(game.palco().semana, 6);
}

TEST_F(EditedFolder, AProfileWithAMarkerTheGameNeverWroteKeepsTheSeason) {
    for (const Value& marker : {Value(99.0), Value(7.0), Value("6")}) {
        SCOPED_TRACE(toJson(Record{{"versaodojogo", marker}}));
        edit("vorlanejogo2.json", {{"versaodojogo", marker}});
        expectTheSeasonKept(game);
    }
}

TEST_F(EditedFolder, AnUnreadableProfileKeepsTheSeason) {
    // With both copies unreadable the profile has nothing to fall back on, while the season's own
    // file is intact.
    for (const std::string file : {"vorlanejogo2.json", "vorlanejogo2.json.previous"})
        folder.write(file, "{garbage");
    expectTheSeasonKept(game);
}

TEST(DamagedSaves, AWholeSeasonPlaysInAFolderThatCannotBeWritten) {
    // `/dev/null` is a device and not a folder, so nothing can be created beneath it, even by
    // root.
    FileStorage files("/dev/null/vorlane");
    Harness game(1, FakeClock().date, &files);
    RandomPlayer player(game, 1);
    EXPECT_NO_THROW(playOuting(game, player, outings().front()));
}

// Both copies hold week 6 here, so the copy that loads whole must still be there after the next save.
TEST_F(EditedFolder, AFileThatDidNotLoadWholeNeverTakesThePlaceOfTheGoodPreviousCopy) {
    game.palco().hepisodio = 2;
    // The first save writes the current state to the file and the second moves that state into
    // `.previous`, so both copies agree.
    for (int save = 1; save <= 2; ++save) {
        game.palco().salvar();
        game.palco().salvar3();
    }
    const struct {
        const char* file;
        Record values;
    } damages[] = {{"vorlanejogo.json", {{"semana", -1.0}}},
                   {"vorlanejogo.json", {{"eurei", -1.0}}},
                   {"vorlanejogo4.json", {{"hepisodio", "2"}}},
                   {"vorlanejogo4.json", {{"hplanta", -3.0}}}};
    for (const auto& [file, values] : damages) {
        SCOPED_TRACE(file + (": " + toJson(values)));
        // Taken before the edit and afresh in each round, since the saves that close a round may
        // replace the copy.
        const std::string previous = folder.read(file + std::string(".previous"));
        edit(file, values);
        game.restart();
        game.palco()
            .salvar3();  // The story store's first save after the launch; the start-up made the season's.
        // Compared inside EXPECT_TRUE so that a failure does not print two whole saves.
        EXPECT_TRUE(folder.read(file + std::string(".previous")) == previous)
            << "the previous copy was replaced";
        game.palco().salvar();
        game.palco().salvar3();
    }
}

TEST_F(EditedFolder, AFolderFullOfDamagedCopiesStillSetsTheNextAsideAndSaves) {
    game.palco().salvar();
    // Numbers 1 to 999 are taken, so the torn file below must become number 1000.
    for (int number = 1; number < 1000; ++number)
        folder.write("vorlanejogo.json.damaged-" + std::to_string(number), "{\"old");
    folder.write("vorlanejogo.json", "{\"semana\": 6, \"et");
    game.restart();
    EXPECT_EQ(game.palco().semana, 6);
    EXPECT_TRUE(game.palco().lastSaveWorked());
    Names copies;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
        if (entry.path().filename().string().starts_with("vorlanejogo.json.damaged-"))
            copies.push_back(entry.path().filename());
    }
    // Ten remain, 991 to 1000. The numbers must be compared as numbers: as text, 1000 sorts before
    // 991 and the newest copy would be dropped.
    EXPECT_EQ(copies.size(), 10u);
    EXPECT_EQ(folder.read("vorlanejogo.json.damaged-1000"), "{\"semana\": 6, \"et");
    EXPECT_EQ(folder.read("vorlanejogo.json.damaged-991"), "{\"old");

    game.palco().semana = 7;
    game.palco().salvar();
    game.restart();
    EXPECT_EQ(game.palco().semana, 7);
}

/// Whether a folder's permissions bind this process, as they do not bind root.
bool permissionsHold() {
    const ScratchFolder folder;
    chmod(folder.path.c_str(), 0555);
    const bool held = !std::ofstream(folder.path + "/probe");
    // Write permission is needed again before anything in the folder can be deleted.
    chmod(folder.path.c_str(), 0700);
    return held;
}

/// Runs a check in a child process for which a folder's permissions hold: as the user `nobody` where the
/// test runs as root. Skips the test where that cannot be had.
void asOrdinaryUser(const std::function<void()>& check) {
    // Differs from 0 and 1, with which the child reports the outcome of the check.
    constexpr int kCannot = 77;
    // Giving up root cannot be undone within a process, so a child does it and the parent runs the
    // remaining tests as before.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0) {
            const passwd* nobody = getpwnam("nobody");
            // The user must change last: once root is given up, the process may no longer change
            // its groups.
            if (!nobody || setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 ||
                setuid(nobody->pw_uid) != 0)
                _exit(kCannot);
        }
        if (!permissionsHold()) _exit(kCannot);
        check();
        // Failures recorded in the child do not reach the parent's memory, so the exit code
        // carries them. `_exit` also stops the child from going on with the rest of the suite.
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal has not exited normally, so it fails the expectation below
    // instead of counting as a skip.
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannot) GTEST_SKIP() << "cannot drop to another user";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the check failed in its process, as above";
}

// The torn season file cannot be set aside while the folder is read-only; its previous copy loads, and once
// the folder can be written again the next save sets the file aside and saves.
TEST(DamagedSaves, AStoreThatCouldNotBeSetAsideSavesAgainOnceTheFolderCanBeWritten) {
    asOrdinaryUser([] {
        const ScratchFolder folder;
        FileStorage files(folder.path);
        CheckedGame game(1, FakeClock().date, &files);
        game.midSeason();
        // Saved twice so that `.previous` holds week 6 too before the file is torn.
        game.palco().salvar();
        game.palco().salvar();
        folder.write("vorlanejogo.json", "{\"semana\": 6, \"et");
        // Files can still be read, but none can be created, renamed or removed in the folder.
        chmod(folder.path.c_str(), 0555);
        testing::internal::CaptureStderr();
        game.restart();
        EXPECT_EQ(game.palco().semana, 6);
        EXPECT_TRUE(game.clip("salvamento").isOn("falhou"));

        chmod(folder.path.c_str(), 0755);
        game.tick(180);
        game.palco().semana = 8;
        game.palco().salvar();
        EXPECT_TRUE(game.clip("salvamento").isOn("voltou"));
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("Permission denied"), log.npos) << log;
        // "Success" is how glibc words error number 0, so finding it would mean that the real
        // cause was lost before it was logged.
        EXPECT_EQ(log.find("Success"), log.npos) << log;

        game.restart();
        EXPECT_EQ(game.palco().semana, 8);
        EXPECT_EQ(folder.read("vorlanejogo.json.damaged-1"), "{\"semana\": 6, \"et");
    });
}

// The parameter seeds the game, the edits and the random player, so a failing case can be replayed
// by its number.
class HandEditedSave : public testing::TestWithParam<int> {};

// The game may report what it does not know. It must neither crash nor hang, and the next launch must
// still reach the main menu, from which a new season can start.
TEST_P(HandEditedSave, NeverCrashesOrHangs) {
    // 2e9 still fits a 32-bit int, whose limit is 2,147,483,647, but doubling it would overflow.
    const Value nonsense[] = {-1.0,
                              4.0,
                              14.0,
                              99.0,
                              2e9,
                              -2e9,
                              "Fulano",
                              "../Beni",
                              Names{},
                              Names{"Fulano", "", "Ninguém"},
                              std::vector{-3.0, 77.0}};
    Random editor(GetParam());
    Harness game(GetParam());
    game.midSeason(GetParam() % 4);
    game.palco().etapa =
        editor.shuffled(std::vector{1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 13, 14, 25, 28, 30, 57}).front();
    game.palco().salvar();
    for (auto& [name, record] : game.memory.records) {
        for (auto& [key, value] : record) {
            // The final check expects `inicial`, and these two keys decide whether a launch gets
            // there, so they keep their values.
            const bool leadsToTheMenu = key == "versaodojogo" || key == "tutorial";
            // About one value in four is replaced. `draw` counts from 1, so with eleven entries
            // the index runs from 0 to 10.
            if (!leadsToTheMenu && editor.oneIn(4)) value = nonsense[editor.draw(std::size(nonsense)) - 1];
        }
    }
    game.restart();
    RandomPlayer(game, GetParam()).flail(400);
    game.restart();
    game.tick();
    EXPECT_EQ(game.screen(), "inicial");
}

// The end of the range is excluded: seeds 0 to 39, ten for each of the four `midSeason` variants.
INSTANTIATE_TEST_SUITE_P(Seeds, HandEditedSave, testing::Range(0, 40));

}  // namespace
}  // namespace vorlane
