#pragma once

#include <set>

#include "platform/json.h"

namespace vorlane {

/// A named store and its content as last saved.
struct Store {
    std::string name;
    Record data;
};

/// Where stores last between runs.
class Storage {
public:
    virtual ~Storage() = default;

    /// A store's content; empty when there is none.
    virtual Record read(const std::string& name) = 0;
    /// Writes some stores together. After a failure each still holds its old content, whole.
    virtual bool flush(const std::vector<const Store*>& stores) = 0;
};

/// One JSON file a store. However the program ends, the files hold the old save or the new one; a file that
/// cannot be read is set aside, never overwritten, and the previous copy takes its place.
class FileStorage : public Storage {
public:
    explicit FileStorage(std::string folder);

    /// The user's data folder for the game.
    static std::string userFolder();

    Record read(const std::string& name) override;
    bool flush(const std::vector<const Store*>& stores) override;

private:
    std::string fileOf(const std::string& name) const { return folder_ + "/" + name + ".json"; }
    void finishInterruptedFlush();
    /// Moves a fresh file into place, keeping the file there as the previous copy.
    bool commit(const std::string& fresh, const std::string& file) const;
    bool setAside(const std::string& file) const;

    std::string folder_;
    unsigned long nextFlush_ = 1;
    std::set<std::string> untouchable_;  ///< Stores with a file that could be neither read nor set aside.
};

}  // namespace vorlane
