#include "platform/storage.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/log.h"

namespace vorlane {
namespace {

constexpr const char* kPrevious = ".previous";
constexpr const char* kFresh = ".new";
/// The last fresh file of a flush takes this ending once all of them are written: from then on the save
/// counts.
constexpr const char* kReady = ".ready";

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

void FileStorage::finishInterruptedFlush() const {
    std::vector<std::filesystem::path> fresh;
    std::vector<std::filesystem::path> ready;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        if (entry.path().extension() == kFresh) fresh.push_back(entry.path());
        if (entry.path().extension() == kReady) ready.push_back(entry.path());
    }
    if (ready.empty()) return;
    fresh.insert(fresh.end(), ready.begin(), ready.end());
    for (const std::filesystem::path& file : fresh) {
        const std::string target = std::filesystem::path(file).replace_extension();
        const bool replaceable = !exists(target) || readRecord(target) || setAside(target);
        if (replaceable && readRecord(file)) std::rename(file.c_str(), target.c_str());
    }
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
    bool good = true;
    for (const Store* store : stores) {
        good = good && !untouchable_.contains(store->name) &&
               writeSynced(fileOf(store->name) + kFresh, toJson(store->data));
    }
    const std::string last = fileOf(stores.back()->name);
    good = good && std::rename((last + kFresh).c_str(), (last + kReady).c_str()) == 0;
    for (const Store* store : stores) {
        const std::string file = fileOf(store->name);
        if (good) keepPrevious(file);
        good = good && std::rename((file + (file == last ? kReady : kFresh)).c_str(), file.c_str()) == 0;
    }
    if (good) {
        syncFolder(folder_);
        return true;
    }
    warn("cannot save in " + folder_ + ": " + std::strerror(errno));
    for (const Store* store : stores) unlink((fileOf(store->name) + kFresh).c_str());
    unlink((last + kReady).c_str());
    return false;
}

}  // namespace vorlane
