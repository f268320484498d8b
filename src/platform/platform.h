#pragma once

#include <map>
#include <string>

namespace vorlane {

class Audio;
class Browser;
class Clock;
class Https;
class Storage;

/// The addresses given when the game was built. Each is empty unless a CMake setting fills it.
struct Settings {
    static Settings ofThisBuild();

    std::string accountServer;
    std::map<std::string, std::string> links;
};

/// All that the game needs of the device besides its display.
struct Platform {
    Audio& audio;
    Storage& storage;
    Https& https;
    Browser& browser;
    Clock& clock;
    const Settings& settings;
};

}  // namespace vorlane
