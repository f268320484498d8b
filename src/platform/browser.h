#pragma once

#include <string>

namespace vorlane {

/// Opens web addresses outside the game.
class Browser {
public:
    virtual ~Browser() = default;
    virtual void open(const std::string& url) = 0;
};

/// The system's own browser.
class SystemBrowser : public Browser {
public:
    void open(const std::string& url) override;
};

}  // namespace vorlane
