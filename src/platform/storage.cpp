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

bool writeSynced(const std::string& file, std::string_view content) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) return false;
    while (!content.empty()) {
        const ssize_t count = write(descriptor, content.data(), content.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        content.remove_prefix(static_cast<std::size_t>(count));
    }
    const bool synced = content.empty() && fsync(descriptor) == 0;
    return close(descriptor) == 0 && synced;
}

/// A second link keeps the file in place meanwhile. Where there are no links, a read finds the moved copy.
void keepPrevious(const std::string& file) {
    if (!exists(file)) return;
    const std::string previous = file + kPrevious;
    unlink(previous.c_str());
    if (link(file.c_str(), previous.c_str()) != 0) std::rename(file.c_str(), previous.c_str());
}

/// The first free name for a damaged copy of a file, or nothing when there are too many.
std::string damagedName(const std::string& file) {
    for (int number = 1; number < 1000; ++number) {
        std::string aside = file + ".damaged-" + std::to_string(number);
        if (!exists(aside)) return aside;
    }
    return "";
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

// Only the flush marked ready is finished. Any other temporary file is of a save that never counted: the
// files in place hold the last one that did, and the run that was cut off went on from them.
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
    // The ready file last, so that a run cut off meanwhile leaves the flush for the next to finish.
    std::ranges::stable_partition(found, std::not_fn(&Temporary::ready));
    for (const Temporary& file : found) {
        if (file.flush != finished) {
            unlink(file.path.c_str());
        } else if (!commit(file.path, file.target)) {
            warn("cannot finish the save of " + file.target);
        }
    }
    syncFolder(folder_);
}

bool FileStorage::commit(const std::string& fresh, const std::string& file) const {
    if (!readRecord(fresh)) return false;
    if (readRecord(file)) {
        keepPrevious(file);
    } else if (exists(file) && !setAside(file)) {
        return false;
    }
    return std::rename(fresh.c_str(), file.c_str()) == 0;
}

std::string FileStorage::userFolder() {
    char* path = SDL_GetPrefPath("", "vorlane");
    // Without a data folder the game still runs; every flush then fails.
    std::string folder = path ? path : "/dev/null";
    SDL_free(path);
    return folder;
}

Record FileStorage::read(const std::string& name, const Judge& judge) {
    for (const std::string& file : {fileOf(name), fileOf(name) + kPrevious}) {
        if (!exists(file)) continue;
        auto record = readRecord(file);
        const Reading reading = !record ? Reading::unreadable : judge ? judge(*record) : Reading::whole;
        if (reading == Reading::mended && !keepAsFound(file)) untouchable_.insert(name);
        if (reading != Reading::unreadable) return std::move(*record);
        warn("cannot read " + file);
        if (!setAside(file)) untouchable_.insert(name);
    }
    return {};
}

bool FileStorage::setAside(const std::string& file) const {
    const std::string aside = damagedName(file);
    return !aside.empty() && std::rename(file.c_str(), aside.c_str()) == 0;
}

// A second link costs no room on the disk, and the next save replaces the file rather than writing into it.
bool FileStorage::keepAsFound(const std::string& file) const {
    warn("values replaced on loading " + file);
    const std::string aside = damagedName(file);
    if (aside.empty()) return false;
    std::error_code error;
    return link(file.c_str(), aside.c_str()) == 0 || std::filesystem::copy_file(file, aside, error);
}

bool FileStorage::flush(const std::vector<const Store*>& stores) {
    const std::string number = "." + std::to_string(nextFlush_++);
    const auto fresh = [&](const Store* store) { return fileOf(store->name) + number + kFresh; };
    bool good = true;
    for (const Store* store : stores) {
        good = good && !untouchable_.contains(store->name) && writeSynced(fresh(store), toJson(store->data));
    }
    const std::string ready = fileOf(stores.back()->name) + number + kReady;
    good = good && std::rename(fresh(stores.back()).c_str(), ready.c_str()) == 0;
    for (const Store* store : stores) {
        const std::string file = fileOf(store->name);
        const std::string written = store == stores.back() ? ready : fresh(store);
        if (good) keepPrevious(file);
        good = good && std::rename(written.c_str(), file.c_str()) == 0;
    }
    if (good) {
        syncFolder(folder_);
        return true;
    }
    warn("cannot save in " + folder_ + ": " + std::strerror(errno));
    for (const Store* store : stores) unlink(fresh(store).c_str());
    unlink(ready.c_str());
    return false;
}

}  // namespace vorlane
