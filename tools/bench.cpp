// vorlane-bench: measures the game as it is drawn in a 1600 x 960 window by the software renderer.
// With "seasons N [FIRST_SEED]", it has the random player play that many seasons instead.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "game.h"
#include "platform/stage.h"
#include "platform/window.h"
#include "support/random_player.h"
#include "support/scratch_folder.h"

namespace vorlane {
namespace {

using Samples = std::vector<double>;

double milliseconds(const Action& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Samples repeat(int count, const Action& action) {
    Samples samples;
    for (int i = 0; i < count; ++i) samples.push_back(milliseconds(action));
    return samples;
}

double percentile(Samples samples, std::size_t percent) {
    std::ranges::sort(samples);
    return samples[(samples.size() - 1) * percent / 100];
}

void report(const std::string& what, double value, double limit, const char* unit) {
    std::printf("%-58s %8.2f %-3s at most %7.2f  %s\n", what.c_str(), value, unit, limit,
                value <= limit ? "" : "OVER");
}

/// Keeps the largest of some measures, and what it was taken on.
struct Worst {
    void note(const std::string& on, double measure) {
        if (measure > value) *this = {on, measure};
    }

    std::string name;
    double value = 0;
};

double residentMegabytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

/// The 99th percentile of a screen's frames, from its second on, with a tap now and then when asked for.
double frameTime(Window& window, Harness& game, const std::string& label, bool tapping) {
    game.midSeason(3);
    game.show(label);
    if (game.canTap("temporizador.bt")) game.tap("temporizador.bt");
    window.draw(game.palco().stage());
    Random finger(1);
    Samples frames;
    for (int tick = 0; tick < 600 && game.screen() == label; ++tick) {
        if (tapping && tick % 10 == 0) {
            const auto controls = game.controls();
            if (!controls.empty()) game.tap(finger.shuffled(controls).front().point);
        }
        frames.push_back(milliseconds([&] {
            game.tick();
            window.draw(game.palco().stage());
        }));
    }
    return percentile(frames, 99);
}

void measureEntries(Window& window, Harness& game) {
    Worst first;
    Worst again;
    for (const CatalogEntry& entry : gameCatalog()) {
        if (entry.kind > CatalogEntry::minigame || entry.name == "inicial") continue;
        for (Worst* worst : {&first, &again}) {
            game.show("inicial");
            window.draw(game.palco().stage());
            game.midSeason(3);
            worst->note(entry.name, milliseconds([&] {
                            game.show(entry.name);
                            window.draw(game.palco().stage());
                        }));
        }
    }
    report("entering a screen for the first time (" + first.name + ")", first.value, 120, "ms");
    report("entering a screen seen before (" + again.name + ")", again.value, 33, "ms");
}

void measureFrames(Window& window, Harness& game) {
    const double bare = percentile(repeat(200, [&] { window.presentWhole(); }), 50);
    const double limit = std::min(4 * bare, 8.0);
    std::printf("%-58s %8.2f ms\n", "a bare full-window copy and present", bare);
    report("a frame of the hub, 99th percentile", frameTime(window, game, "principal", false), limit, "ms");

    game.tick(60);
    window.draw(game.palco().stage());
    int redraws = 0;
    for (int tick = 0; tick < 100; ++tick, game.tick()) redraws += window.draw(game.palco().stage());
    report("redraws of the resting hub in 100 ticks", redraws, 0, "");

    Worst busiest;
    for (const CatalogEntry& entry : gameCatalog()) {
        if (entry.kind == CatalogEntry::minigame)
            busiest.note(entry.name, frameTime(window, game, entry.name, true));
    }
    report("a frame of the busiest minigame (" + busiest.name + "), 99th percentile", busiest.value, limit,
           "ms");
}

void measureSave(Harness& game, const ScratchFolder& folder) {
    game.midSeason();
    const std::string contents[] = {folder.read("vorlanejogo.json"), folder.read("vorlanejogo2.json")};
    const auto bareSave = [&] {
        for (const std::string& content : contents) {
            const std::string file = folder.path + "/bare" + std::to_string(&content - contents);
            const int descriptor = open((file + ".tmp").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (write(descriptor, content.data(), content.size()) < 0) std::perror("write");
            fsync(descriptor);
            close(descriptor);
            std::rename((file + ".tmp").c_str(), file.c_str());
        }
    };
    Samples bare;
    Samples saves;
    for (int i = 0; i < 200; ++i) {
        bare.push_back(milliseconds(bareSave));
        saves.push_back(milliseconds([&] { game.palco().salvar(); }));
    }
    report("salvar, against twice a bare synced write and rename", percentile(saves, 50),
           2 * percentile(bare, 50), "ms");
}

void measureSeasons(Window& window) {
    Harness game;
    RandomPlayer player(game, 1);
    const Outing& classic = outings()[1];
    report("a whole season without drawing", milliseconds([&] { playOuting(game, player, classic); }), 1000,
           "ms");
    // Every fifth frame meets all that a season draws, in a fifth of the time.
    player.afterTick = [&] {
        if (game.palco().stage().now() % 5 == 0) window.draw(game.palco().stage());
    };
    for (int season = 1; season <= 3; ++season) {
        playOuting(game, player, classic);
        report("resident memory after drawn season " + std::to_string(season), residentMegabytes(), 200,
               "MB");
    }
}

void measureAll() {
    // No display is needed, unless one is asked for.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    const ScratchFolder folder;
    folder.write("vorlanejogo2.json", R"({"versaodojogo":6,"tutorial":9})");
    FileStorage files(folder.path);
    std::optional<Window> window;
    {
        std::optional<Harness> game;
        const double launch = milliseconds([&] {
            window.emplace("Vorlane", "kit/icon", Size{1600, 960});
            for (game.emplace(1, FakeClock().date, &files); game->screen() != "inicial"; game->tick())
                window->draw(game->palco().stage());
            window->draw(game->palco().stage());
        });
        report("launch to the main menu's first frame", launch, 500, "ms");
        measureSave(*game, folder);
    }
    {
        Harness game;
        measureEntries(*window, game);
        measureFrames(*window, game);
    }
    measureSeasons(*window);
}

int playSeasons(int count, int firstSeed) {
    int failed = 0;
    for (int seed = firstSeed; seed < firstSeed + count; ++seed) {
        const std::string failure = playSeed(seed);
        if (!failure.empty()) std::puts(failure.c_str());
        std::fflush(stdout);
        failed += !failure.empty();
    }
    std::printf("%d passed, %d failed\n", count - failed, failed);
    return failed > 0;
}

}  // namespace
}  // namespace vorlane

int main(int count, char** arguments) {
    if (count > 2 && std::string(arguments[1]) == "seasons") {
        return vorlane::playSeasons(std::atoi(arguments[2]), count > 3 ? std::atoi(arguments[3]) : 0);
    }
    vorlane::measureAll();
}
