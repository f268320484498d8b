#include "platform/storage.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>

#include "platform/log.h"

namespace vorlane {
namespace {

constexpr const char* kPrevious = ".previous";
/// A flush writes each store to `<store>.json.<flush>.new`, and its last file takes the ending `.ready` once
/// all of them are written: from then on the save counts. The number tells the files of one flush from those
/// that another left.
constexpr const char* kFresh = ".new";
constexpr const char* kReady = ".ready";
/// A file that did not load whole is kept as `<file>.damaged-<number>`, the newest under the highest number.
constexpr const char* kDamaged = ".damaged-";
constexpr std::size_t kDamagedKept = 10;

/// A file that a flush writes before it moves it into place.
struct Temporary {
    std::string path;
    std::string target;   ///< The store's own file.
    unsigned long flush;  ///< 0 for a file of a version that did not number its flushes.
    bool ready;
};

std::optional<Temporary> temporaryAt(const std::filesystem::path& path) {
    const std::string ending = path.extension();
    if (ending != kFresh && ending != kReady) return std::nullopt;
    std::string name = path.stem();
    unsigned long flush = 0;
    if (const auto dot = name.rfind('.'); !name.ends_with(".json") && dot != name.npos) {
        const char* const end = name.data() + name.size();
        if (std::from_chars(name.data() + dot + 1, end, flush).ptr != end) return std::nullopt;
        name.erase(dot);
    }
    if (!name.ends_with(".json")) return std::nullopt;
    return Temporary{path, path.parent_path() / name, flush, ending == kReady};
}

bool exists(const std::string& file) {
    struct stat status;
    return lstat(file.c_str(), &status) == 0 || errno != ENOENT;
}

std::optional<Record> readRecord(const std::string& file) {
    struct stat status;
    if (stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    std::size_t size = 0;
    void* data = SDL_LoadFile(file.c_str(), &size);
    if (!data) return std::nullopt;
    auto record = recordFromJson({static_cast<const char*>(data), size});
    SDL_free(data);
    return record;
}

/// Leaves errno as the call that failed set it, for the log.
bool writeSynced(const std::string& file, std::string_view content) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) return false;
    int error = 0;
    while (!content.empty() && error == 0) {
        const ssize_t count = write(descriptor, content.data(), content.size());
        if (count > 0) {
            content.remove_prefix(static_cast<std::size_t>(count));
        } else if (count == 0) {
            error = ENOSPC;
        } else if (errno != EINTR) {
            error = errno;
        }
    }
    if (error == 0 && fsync(descriptor) != 0) error = errno;
    if (close(descriptor) != 0 && error == 0) error = errno;
    errno = error;
    return error == 0;
}

/// A second link keeps the file in place meanwhile. Where there are no links, a read finds the moved copy.
void keepPrevious(const std::string& file) {
    if (!exists(file)) return;
    const std::string previous = file + kPrevious;
    unlink(previous.c_str());
    if (link(file.c_str(), previous.c_str()) != 0) std::rename(file.c_str(), previous.c_str());
}

/// The damaged copies of a file, `<file>.damaged-<number>`, oldest first.
std::vector<std::pair<unsigned long, std::string>> damagedCopies(const std::string& file) {
    const std::filesystem::path path(file);
    const std::string prefix = path.filename().string() + kDamaged;
    std::vector<std::pair<unsigned long, std::string>> copies;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), error)) {
        const std::string name = entry.path().filename();
        if (!name.starts_with(prefix)) continue;
        const char* const end = name.data() + name.size();
        unsigned long number = 0;
        const auto [stop, problem] = std::from_chars(name.data() + prefix.size(), end, number);
        if (problem == std::errc() && stop == end) copies.emplace_back(number, entry.path());
    }
    std::ranges::sort(copies);
    return copies;
}

/// The name after the newest damaged copy of a file, which is always free.
std::string nextDamagedName(const std::string& file) {
    const auto copies = damagedCopies(file);
    return file + kDamaged + std::to_string(copies.empty() ? 1 : copies.back().first + 1);
}

/// Lets the oldest damaged copies of a file go, so that a folder that has met many damaged files holds
/// only the latest few.
void dropOldDamaged(const std::string& file) {
    const auto copies = damagedCopies(file);
    for (std::size_t index = 0; index + kDamagedKept < copies.size(); ++index) {
        unlink(copies[index].second.c_str());
    }
}

void syncFolder(const std::string& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

FileStorage::FileStorage(std::string folder) : folder_(std::move(folder)) {
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    finishInterruptedFlush();
}

// Only the flush marked ready is finished, and only if every file of it parses: a bad sector or a copying
// tool, unlike a crash, can spoil a file that was synced before it was marked. Any other temporary file is of
// a save that never counted: the files in place hold the last one that did, and the run that was cut off
// went on from them.
void FileStorage::finishInterruptedFlush() {
    std::vector<Temporary> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        if (auto temporary = temporaryAt(entry.path())) found.push_back(std::move(*temporary));
    }
    if (found.empty()) return;
    std::optional<unsigned long> finished;
    for (const Temporary& file : found) {
        if (file.ready) finished = std::max(finished.value_or(0), file.flush);
        nextFlush_ = std::max(nextFlush_, file.flush + 1);
    }
    const auto spoilt = [&](const Temporary& file) {
        return file.flush == finished && !readRecord(file.path);
    };
    if (const auto bad = std::ranges::find_if(found, spoilt); bad != found.end()) {
        warn("cannot read " + bad->path + ", so its save is dropped whole and the files in place serve");
        finished.reset();
    }
    // The ready file last, so that a run cut off meanwhile leaves the flush for the next to finish.
    std::ranges::stable_partition(found, std::not_fn(&Temporary::ready));
    for (const Temporary& file : found) {
        if (file.flush != finished) {
            unlink(file.path.c_str());
        } else if (!commit(file.path, file.target)) {
            warn("cannot finish the save of " + file.target + ", " + failure_);
        }
    }
    syncFolder(folder_);
}

bool FileStorage::commit(const std::string& fresh, const std::string& file) {
    if (readRecord(file)) {
        keepPrevious(file);
    } else if (exists(file) && !setAside(file)) {
        return false;
    }
    return std::rename(fresh.c_str(), file.c_str()) == 0 || fail("moving " + fresh + " into place");
}

std::string FileStorage::userFolder() {
    char* path = SDL_GetPrefPath("", "vorlane");
    // Without a data folder the game still runs; every flush then fails.
    std::string folder = path ? path : "/dev/null";
    SDL_free(path);
    return folder;
}

Record FileStorage::read(const std::string& name, const Judge& judge) {
    Leftover& leftover = leftovers_[name] = {};
    for (const std::string& file : {fileOf(name), fileOf(name) + kPrevious}) {
        if (!exists(file)) continue;
        auto record = readRecord(file);
        const Reading reading = !record ? Reading::unreadable : judge ? judge(*record) : Reading::whole;
        leftover.loadedWhole = leftover.loadedWhole && reading == Reading::whole;
        if (reading == Reading::mended) {
            warn("values replaced on loading " + file);
            if (!keepAsFound(file)) {
                warn(failure_ + "; the next save tries again");
                leftover.unkept = file;
            }
        }
        if (reading != Reading::unreadable) return std::move(*record);
        warn("cannot read " + file);
        if (!setAside(file)) {
            warn(failure_ + "; the next save tries again");
            leftover.unreadable.push_back(file);
        }
    }
    return {};
}

bool FileStorage::settle(const std::string& name) {
    const auto found = leftovers_.find(name);
    if (found == leftovers_.end()) return true;
    Leftover& leftover = found->second;
    std::erase_if(leftover.unreadable,
                  [this](const std::string& file) { return !exists(file) || setAside(file); });
    if (!leftover.unkept.empty() && (!exists(leftover.unkept) || keepAsFound(leftover.unkept))) {
        leftover.unkept.clear();
    }
    return leftover.unreadable.empty() && leftover.unkept.empty();
}

bool FileStorage::loadedWhole(const std::string& name) const {
    const auto found = leftovers_.find(name);
    return found == leftovers_.end() || found->second.loadedWhole;
}

bool FileStorage::setAside(const std::string& file) {
    const std::string aside = nextDamagedName(file);
    if (std::rename(file.c_str(), aside.c_str()) != 0) return fail("setting aside " + file);
    dropOldDamaged(file);
    return true;
}

// A second link costs no room on the disk, and the next save replaces the file rather than writing into it.
bool FileStorage::keepAsFound(const std::string& file) {
    const std::string aside = nextDamagedName(file);
    std::error_code error;
    if (link(file.c_str(), aside.c_str()) != 0 && !std::filesystem::copy_file(file, aside, error)) {
        return fail("keeping a copy of " + file, error.value());
    }
    dropOldDamaged(file);
    return true;
}

bool FileStorage::fail(const std::string& doing, int error) {
    failure_ = doing + ": " + std::strerror(error);
    return false;
}

// A store that a read left unsettled is not written until it is settled. The first flush after a read that
// did not load the store whole writes only the store's own file, so that the previous copy stays the last
// save that loaded whole.
bool FileStorage::flush(const std::vector<const Store*>& stores) {
    const std::string number = "." + std::to_string(nextFlush_++);
    const auto fresh = [&](const Store* store) { return fileOf(store->name) + number + kFresh; };
    const std::string ready = fileOf(stores.back()->name) + number + kReady;
    bool good = std::ranges::all_of(stores, [this](const Store* store) { return settle(store->name); });
    for (const Store* store : stores) {
        good = good && (writeSynced(fresh(store), toJson(store->data)) || fail("writing " + fresh(store)));
    }
    good =
        good && (std::rename(fresh(stores.back()).c_str(), ready.c_str()) == 0 || fail("marking " + ready));
    for (const Store* store : stores) {
        const std::string file = fileOf(store->name);
        const std::string written = store == stores.back() ? ready : fresh(store);
        if (good && loadedWhole(store->name)) keepPrevious(file);
        good = good &&
               (std::rename(written.c_str(), file.c_str()) == 0 || fail("moving " + written + " into place"));
    }
    if (good) {
        syncFolder(folder_);
        for (const Store* store : stores) leftovers_.erase(store->name);
        return true;
    }
    warn("cannot save in " + folder_ + ", " + failure_);
    for (const Store* store : stores) unlink(fresh(store).c_str());
    unlink(ready.c_str());
    return false;
}

}  // namespace vorlane
