/*
 * Passes messages to SDL's log, except that bugs go to a replaceable handler while one is set.
 */
#include "platform/log.h"

#include <SDL_log.h>

namespace vorlane {
namespace {

std::function<void(const std::string&)> bugHandler;

}  // namespace

void bug(const std::string& what) {
    if (bugHandler) {
        bugHandler(what);
    } else {
        // The text goes in as an argument, so a percent sign in it is not read as a format.
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "bug: %s", what.c_str());
    }
}

void setBugHandler(std::function<void(const std::string&)> handler) {
    bugHandler = std::move(handler);
}

void warn(const std::string& what) {
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s", what.c_str());
}

void trace(const std::string& what) {
    SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "%s", what.c_str());
}

}  // namespace vorlane
