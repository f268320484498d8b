#pragma once

#include <map>
#include <string>

struct Mix_Chunk;

namespace vorlane {

/// Plays the sounds of `assets/sounds/` by their library names.
class Audio {
public:
    virtual ~Audio() = default;

    /// Plays a short sound once, over whatever else is playing.
    virtual void playEffect(const std::string& name) = 0;
    /// Plays a tune in place of the one that is playing.
    virtual void playTune(const std::string& name, bool looping) = 0;
    virtual void stopAll() = 0;
};

/// The device's speakers. Without a sound device it is silent.
class Speakers : public Audio {
public:
    Speakers();
    ~Speakers() override;

    /// False when there is no sound device.
    bool working() const { return open_; }

    void playEffect(const std::string& name) override;
    void playTune(const std::string& name, bool looping) override;
    void stopAll() override;

private:
    void dropTune();

    bool open_ = false;
    std::map<std::string, Mix_Chunk*> effects_;
    void* tune_ = nullptr;  ///< A Mix_Music, whose tag differs between the library's versions.
};

}  // namespace vorlane
