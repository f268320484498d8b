#pragma once

#include <cerrno>
#include <functional>
#include <map>

#include "platform/json.h"

namespace vorlane {

/// A named store and its content as last saved.
struct Store {
    std::string name;
    Record data;
};

/// What a load would make of a store's content: all of it, all but some values that it must replace, or
/// nothing, so that an earlier copy must serve.
enum class Reading { whole, mended, unreadable };
/// Judges a store's content; an empty judge takes any content whole.
using Judge = std::function<Reading(const Record&)>;

/// Where stores last between runs.
class Storage {
public:
    virtual ~Storage() = default;

    /// A store's content; empty when there is none. Content that the judge finds unreadable is passed over
    /// like content that does not parse.
    virtual Record read(const std::string& name, const Judge& judge = {}) = 0;
    /// Writes some stores together. After a failure each still holds its old content, whole.
    virtual bool flush(const std::vector<const Store*>& stores) = 0;
};

/// One JSON file a store. However the program ends, the files hold the old save or the new one; a file that
/// cannot be read is set aside, never overwritten, and the previous copy takes its place. A file of which a
/// load must replace some values is kept as it was found beside the next save. The previous copy is always
/// a save that loaded whole: a file that did not is never moved into it. Of the damaged copies that a file
/// leaves, the ten newest are kept.
class FileStorage : public Storage {
public:
    explicit FileStorage(std::string folder);

    /// The user's data folder for the game.
    static std::string userFolder();

    Record read(const std::string& name, const Judge& judge = {}) override;
    bool flush(const std::vector<const Store*>& stores) override;

private:
    /// What reading a store left to do before its files may change: work that failed then, as in a
    /// folder that was read-only for a while, is tried again at every flush until it is done.
    struct Leftover {
        std::vector<std::string> unreadable;  ///< Files that did not load and are still to be set aside.
        std::string unkept;       ///< A file loaded with values replaced, still to be kept as found.
        bool loadedWhole = true;  ///< Whether the read loaded the store whole, so that its file may become
                                  ///< the previous copy.
    };

    std::string fileOf(const std::string& name) const { return folder_ + "/" + name + ".json"; }
    void finishInterruptedFlush();
    /// Moves a fresh file into place, keeping the file there as the previous copy.
    bool commit(const std::string& fresh, const std::string& file);
    /// Does what a read of the store left, so that its files may change.
    bool settle(const std::string& name);
    bool loadedWhole(const std::string& name) const;
    bool setAside(const std::string& file);
    bool keepAsFound(const std::string& file);
    /// Notes what failed, with the error of the call that has just failed, for the log, and answers false.
    bool fail(const std::string& doing, int error = errno);

    std::string folder_;
    unsigned long nextFlush_ = 1;
    std::map<std::string, Leftover> leftovers_;  ///< By store, from its read until a flush of it works.
    std::string failure_;                        ///< The last thing that failed, with its error.
};

}  // namespace vorlane
