/*
 * Builds the device's services, bundles them for the `Palco`, and lets the window drive its stage
 * and its ticks.
 */
#include <exception>
#include <random>

#include "core/palco.h"
#include "game.h"
#include "platform/audio.h"
#include "platform/browser.h"
#include "platform/clock.h"
#include "platform/https.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/stage.h"
#include "platform/storage.h"
#include "platform/window.h"

// The `try` covers the whole body, constructors included, so a failed start also ends in a logged
// message and exit code 1.
int main(int, char**) try {
    using namespace vorlane;
    Window window("Vorlane", "kit/icon", {1200, 720});
    Speakers speakers;
    FileStorage storage(FileStorage::userFolder());
    CurlHttps https;
    SystemBrowser browser;
    DeviceClock clock;
    const Settings settings = Settings::ofThisBuild();
    // The bundle refers to the speakers declared above, which must outlive the `Palco`.
    const Platform platform{speakers, storage, https, browser, clock, settings};

    Palco palco(platform, gameCatalog(), std::random_device{}());
    palco.stage().run([&palco] { palco.reiniciar(); });
    window.run(palco.stage(), [&palco] { palco.tick(); });
    return 0;
} catch (const std::exception& error) {
    vorlane::warn(error.what());
    return 1;
}
