/*
 * Hands the address to SDL and logs SDL's reason if it cannot be opened.
 */
#include "platform/browser.h"

#include <SDL.h>

#include "platform/log.h"

namespace vorlane {

void SystemBrowser::open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) warn("cannot open " + url + ": " + SDL_GetError());
}

}  // namespace vorlane
