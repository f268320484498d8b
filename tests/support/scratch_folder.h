#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace vorlane {

/// An empty folder that is removed with all in it at the end of its scope.
struct ScratchFolder {
    ScratchFolder() {
        path = (std::filesystem::temp_directory_path() / "vorlane-XXXXXX").string();
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    void write(const std::string& file, const std::string& content) const {
        std::ofstream(path + "/" + file) << content;
    }
    std::string read(const std::string& file) const {
        return (std::ostringstream() << std::ifstream(path + "/" + file).rdbuf()).str();
    }

    std::string path;
};

}  // namespace vorlane
