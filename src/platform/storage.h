#pragma once

#include <functional>
#include <set>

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
/// load must replace some values is kept as it was found beside the next save.
class FileStorage : public Storage {
public:
    explicit FileStorage(std::string folder);

    /// The user's data folder for the game.
    static std::string userFolder();

    Record read(const std::string& name, const Judge& judge = {}) override;
    bool flush(const std::vector<const Store*>& stores) override;

private:
    std::string fileOf(const std::string& name) const { return folder_ + "/" + name + ".json"; }
    void finishInterruptedFlush();
    /// Moves a fresh file into place, keeping the file there as the previous copy.
    bool commit(const std::string& fresh, const std::string& file) const;
    bool setAside(const std::string& file) const;
    bool keepAsFound(const std::string& file) const;

    std::string folder_;
    unsigned long nextFlush_ = 1;
    std::set<std::string> untouchable_;  ///< Stores with a file that could be neither read nor set aside.
};

}  // namespace vorlane
