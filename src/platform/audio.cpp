/*
 * Plays through SDL_mixer: effects are loaded on first use and kept, while a single tune is loaded
 * for each request and dropped before the next. Without an open device every call returns at once.
 */
#include "platform/audio.h"

#include <SDL_mixer.h>

#include <utility>

#include "platform/assets.h"
#include "platform/log.h"

namespace vorlane {
namespace {

constexpr int kChannels = 16;
constexpr int kBufferSamples = 1024;

std::string fileOf(const std::string& name) {
    return assetPath("sounds/" + name + ".ogg");
}

}  // namespace

Speakers::Speakers() : open_(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) {
    if (open_) {
        Mix_AllocateChannels(kChannels);
    } else {
        warn(std::string("playing without sound: ") + Mix_GetError());
    }
}

Speakers::~Speakers() {
    if (!open_) return;
    // Playback stops before the chunks are freed, as the mixer must not read freed samples.
    Speakers::stopAll();
    for (const auto& [name, chunk] : effects_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
}

void Speakers::playEffect(const std::string& name) {
    if (!open_) return;
    // The reference is the map's own slot. A failed load leaves it null, so the next request tries
    // again.
    Mix_Chunk*& chunk = effects_[name];
    if (!chunk) chunk = Mix_LoadWAV(fileOf(name).c_str());
    if (!chunk) return bug("cannot load the sound " + name);
    // Channel -1 asks for a free one; when all 16 are busy the sound is not played.
    Mix_PlayChannel(-1, chunk, 0);
}

void Speakers::playTune(const std::string& name, bool looping) {
    if (!open_) return;
    dropTune();
    tune_ = Mix_LoadMUS(fileOf(name).c_str());
    if (!tune_) return bug("cannot load the tune " + name);
    // For music, -1 repeats without end and 1 plays once.
    Mix_PlayMusic(static_cast<Mix_Music*>(tune_), looping ? -1 : 1);
}

void Speakers::stopAll() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    dropTune();
}

void Speakers::dropTune() {
    if (tune_) Mix_FreeMusic(static_cast<Mix_Music*>(std::exchange(tune_, nullptr)));
}

}  // namespace vorlane
