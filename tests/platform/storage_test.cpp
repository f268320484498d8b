/*
 * Drives FileStorage on real files in a scratch folder and checks that reading gives back whole
 * saves after damage, a failed write, a kill or an interrupted flush. The saves carry their number
 * in the data, so comparing a store with saveNumber tells which save it came from. Stores a and b
 * are flushed together and must stay on the same save. Trouble is staged by overwriting or
 * renaming files, by limiting the file size, or by killing a forked child. A new FileStorage on
 * the same folder stands for the next run of the program.
 */
#include "platform/storage.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "support/scratch_folder.h"

namespace vorlane {
namespace {

/// A save that is long enough to be torn, and that says in every part which one it is.
Store saveNumber(const std::string& name, int number) {
    // One log entry such as "ação 1" is 8 bytes in UTF-8, so 400 of them make at least 3200 bytes,
    // well over the 1000-byte limit that the full-disk test sets.
    return {name,
            {{"n", 1.0 * number}, {"log", std::vector<std::string>(400, "ação " + std::to_string(number))}}};
}

void save(FileStorage& storage, int number) {
    const Store first = saveNumber("a", number);
    const Store second = saveNumber("b", number);
    // Both stores go into one flush, which makes them one save. They are locals, so the pointers
    // hold only until this function returns.
    storage.flush({&first, &second});
}

TEST(FileStores, AnUnreadableFileIsSetAsideAndThePreviousSaveLoaded) {
    // An empty file, JSON cut short, bytes that are not UTF-8, and valid JSON whose top level is
    // an array rather than an object.
    for (const std::string damage : {"", "{\"n\": 2, \"lo", "\xff\xfe garbage", "[1]"}) {
        const ScratchFolder folder;
        FileStorage storage(folder.path);
        // Two saves are needed: the second turns save 1 into the previous copy, which is what the
        // read must fall back on.
        save(storage, 1);
        save(storage, 2);
        folder.write("a.json", damage);
        EXPECT_EQ(storage.read("a"), saveNumber("a", 1).data);
        // Saving again before looking shows that the set-aside file outlives a later flush and
        // that the store works normally afterwards.
        save(storage, 3);
        EXPECT_TRUE(std::filesystem::exists(folder.path + "/a.json.damaged-1"));
        EXPECT_EQ(folder.read("a.json.damaged-1"), damage);
        EXPECT_EQ(storage.read("a"), saveNumber("a", 3).data);
    }
}

TEST(FileStores, AFullDiskLeavesBothOldFilesWhole) {
    const ScratchFolder folder;
    FileStorage storage(folder.path);
    save(storage, 1);
    // This store fits under the limit and the other does not, so one file can be written in full
    // before the flush fails. Store a must still read as save 1.
    const Store small{"a", {{"n", 2.0}}};
    const Store large = saveNumber("b", 2);

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered. Keeping the hard limit lets the process raise the soft one
    // again without privileges.
    const rlimit tight{1000, limit.rlim_max};
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that flush can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool flushed = storage.flush({&small, &large});
    // Restored before the checks, because the limit holds for the whole process, including
    // anything the test runner writes.
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_FALSE(flushed);
    EXPECT_EQ(storage.read("a"), saveNumber("a", 1).data);
    EXPECT_EQ(storage.read("b"), saveNumber("b", 1).data);
}

TEST(FileStores, KilledAtAnyInstantTheyHoldOneWholeSave) {
    const ScratchFolder folder;
    FileStorage first(folder.path);
    save(first, 1);
    int last = 1;
    for (int round = 0; round < 200; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            FileStorage storage(folder.path);
            // The loop has no end, so the child cannot return into the test runner; the kill is
            // its way out.
            for (int number = last + 1;; ++number) save(storage, number);
        }
        // The delay is 500 + (round * 97) % 12000 microseconds: 500 in round 0, 12431 in round
        // 123, then 528 in round 124. The kills thus land at many different points of a save.
        usleep(500 + round * 97 % 12000);
        kill(saver, SIGKILL);
        // Waiting makes sure the child is gone before the folder is opened again, and reaps it.
        waitpid(saver, nullptr, 0);

        FileStorage storage(folder.path);
        const Record a = storage.read("a");
        const int number = static_cast<int>(std::get<double>(a.at("n")));
        // Equal to last when the kill came before a new save took hold; lower would mean that a
        // save already seen was lost.
        ASSERT_GE(number, last);
        ASSERT_EQ(a, saveNumber("a", number).data);
        ASSERT_EQ(storage.read("b"), saveNumber("b", number).data) << "the two stores are of different saves";
        last = number;
    }
    EXPECT_GT(last, 1) << "no save ever finished, so nothing was tested";
}

TEST(FileStores, ASaveKilledBetweenItsTwoRenamesIsFinishedByTheNextRun) {
    const ScratchFolder folder;
    FileStorage storage(folder.path);
    save(storage, 1);
    save(storage, 2);
    // These two renames rebuild the halfway state: a.json holds save 2, b.json still holds save 1,
    // and save 2 of b waits under its ready name.
    std::filesystem::rename(folder.path + "/b.json", folder.path + "/b.json.ready");
    std::filesystem::rename(folder.path + "/b.json.previous", folder.path + "/b.json");
    EXPECT_EQ(FileStorage(folder.path).read("b"), saveNumber("b", 2).data);
}

// The temporary files of a flush are `<store>.json.<flush>.new`, its last one `.ready` once all are written.
TEST(FileStores, TheNextRunFinishesOnlyTheSaveMarkedReadyAndClearsWhatOthersLeft) {
    const ScratchFolder folder;
    const Store story = saveNumber("c", 1);
    {
        FileStorage storage(folder.path);
        save(storage, 1);
        storage.flush({&story});
    }
    // Leftovers are written as whole, valid JSON, so a flush can be told apart by its ready file
    // but not by broken content. Flush 7 has one; 4 and 8 have none.
    const auto leave = [&](const std::string& file, const Store& store) {
        folder.write(file, toJson(store.data));
    };
    // An earlier run was cut off as it wrote the story; a later one between marking its save ready and moving
    // it into place; yet another as it wrote the profile alone.
    leave("c.json.4.new", saveNumber("c", 9));
    leave("a.json.7.new", saveNumber("a", 2));
    leave("b.json.7.ready", saveNumber("b", 2));
    leave("b.json.8.new", saveNumber("b", 3));

    FileStorage storage(folder.path);
    EXPECT_EQ(storage.read("a"), saveNumber("a", 2).data);
    EXPECT_EQ(storage.read("b"), saveNumber("b", 2).data);
    EXPECT_EQ(storage.read("c"), story.data);
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path))
        files.insert(entry.path().filename());
    // Finishing flush 7 pushes save 1 of a and b into their previous files. Store c was flushed
    // once, so it has none.
    EXPECT_EQ(files,
              (std::set<std::string>{"a.json", "a.json.previous", "b.json", "b.json.previous", "c.json"}));
}

// A crash cannot spoil a file of a save marked ready, since all of them are synced first; a bad sector or a
// copying tool can. Finishing the rest would mix two saves.
TEST(FileStores, ASaveMarkedReadyIsFinishedWholeOrNotAtAll) {
    const std::string torn = "{\"n\": 9, \"lo";
    for (const bool readyTorn : {true, false}) {
        SCOPED_TRACE(readyTorn ? "the ready file is torn" : "the other file is torn");
        const ScratchFolder folder;
        {
            FileStorage storage(folder.path);
            save(storage, 1);
            save(storage, 2);
        }
        // Exactly one file of flush 5 is torn in each case, and the whole one holds number 9.
        // Reading 9 from either store would mean that half the save was applied.
        folder.write("a.json.5.new", readyTorn ? toJson(saveNumber("a", 9).data) : torn);
        folder.write("b.json.5.ready", readyTorn ? torn : toJson(saveNumber("b", 9).data));

        FileStorage storage(folder.path);
        EXPECT_EQ(storage.read("a"), saveNumber("a", 2).data);
        EXPECT_EQ(storage.read("b"), saveNumber("b", 2).data);
        std::set<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path))
            files.insert(entry.path().filename());
        // Both files of flush 5 must be gone, the whole one included, and the previous files stay.
        EXPECT_EQ(files, (std::set<std::string>{"a.json", "a.json.previous", "b.json", "b.json.previous"}));
    }
}

}  // namespace
}  // namespace vorlane
