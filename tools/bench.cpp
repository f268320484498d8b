// vorlane-bench: measures the game as it is drawn, without a GPU, in a 1600 x 960 window. With no display to
// open it on, presenting costs nothing, so run it under xvfb-run there.
// It runs each part of the measure in a process of its own, as a player's game is, three times or
// "--runs N" times, and prints each figure as the range of those runs, judging the worst of them. Its last
// line says whether every figure kept within its limit in every run, as its exit status does.
// With "part NAME", it runs one part once, in this process.
// With "screens [FILTER]", it lists the figures of each screen whose name holds the filter.
// With "seasons N [FIRST_SEED]", it has the random player play that many seasons instead.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <thread>

#include "game.h"
#include "platform/stage.h"
#include "platform/window.h"
#include "support/random_player.h"
#include "support/scratch_folder.h"

namespace vorlane {
namespace {

using Samples = std::vector<double>;

constexpr Size kWindowSize{1600, 960};
constexpr int kEntryTicks = 20;
constexpr int kPlayTicks = 600;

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

constexpr double kNoLimit = std::numeric_limits<double>::infinity();

/// Hands one figure of a part to the run that gathers them, a line of fields apart by tabs. A name in
/// brackets, such as the worst screen's, may differ from run to run.
void report(const std::string& what, double value, double limit, const char* unit) {
    std::printf("%s\t%.3f\t%.3f\t%s\n", what.c_str(), value, limit, unit);
    std::fflush(stdout);
}

/// Keeps the largest of some measures, and what it was taken on.
struct Worst {
    void note(const std::string& on, double measure) {
        if (measure > value) *this = {on, measure};
    }

    std::string name;
    double value = 0;
};

/// The most memory resident since the watch began. The kernel keeps a high-water mark, but from counts that
/// each processor keeps apart and adds in only now and then: on a machine of many cores the mark falls a
/// megabyte or two short of what was resident, and by a different amount on each run. So the exact figure
/// is read as well, every millisecond, and the peak is the higher of the two.
class PeakWatch {
public:
    PeakWatch()
        : sampler_([this](const std::stop_token& stop) {
              for (; !stop.stop_requested(); std::this_thread::sleep_for(std::chrono::milliseconds(1)))
                  note();
          }) {}

    double megabytes() {
        note();
        return std::max(kilobytes("VmHWM:"), highest_.load()) / 1024;
    }

private:
    void note() {
        const double now = kilobytes("VmRSS:");
        for (double was = highest_; now > was && !highest_.compare_exchange_weak(was, now);) {
        }
    }

    /// A figure of /proc/self/status, read without taking memory, which would count.
    static double kilobytes(std::string_view name) {
        char text[4096];
        const int file = open("/proc/self/status", O_RDONLY);
        const ssize_t length = file < 0 ? -1 : read(file, text, sizeof text - 1);
        if (file >= 0) close(file);
        text[std::max<ssize_t>(length, 0)] = 0;
        const std::string_view status(text);
        const auto at = status.find(name);
        if (at == std::string_view::npos) throw std::runtime_error("the kernel tells no resident memory");
        return std::strtod(text + at + name.size(), nullptr);
    }

    std::atomic<double> highest_ = 0;
    std::jthread sampler_;
};

/// The frames of one visit to a screen, entry first. Every visit is the same, tap for tap.
Samples visit(Window& window, const CatalogEntry& entry, int ticks) {
    Harness game;
    game.midSeason(3);
    // What waits until a frame is on the screen is done between the frames, as in the game, where a screen
    // stays up for many frames before a tap leaves it.
    window.draw(game.palco().stage());
    window.afterFrame(game.palco().stage());
    Samples frames{milliseconds([&] {
        game.show(entry.name);
        window.draw(game.palco().stage());
    })};
    window.afterFrame(game.palco().stage());
    Random finger(1);
    const auto entered = std::chrono::steady_clock::now();
    for (int tick = 1; tick <= ticks && game.screen() == entry.name; ++tick) {
        std::optional<Point> touch;
        if (entry.kind == CatalogEntry::minigame && tick > kEntryTicks && tick % 10 == 0) {
            touch = game.reach("temporizador.bt");
            if (const auto controls = game.controls(); !touch && !controls.empty())
                touch = finger.shuffled(controls).front().point;
        }
        const double frame = milliseconds([&] {
            if (touch) game.tap(*touch);
            game.tick();
            window.draw(game.palco().stage());
        });
        window.afterFrame(game.palco().stage());
        if (game.screen() == entry.name) frames.push_back(frame);
        // A trial's opening, which is not measured, takes as long as in the game, which meanwhile paints
        // ahead what the trial may show next.
        if (entry.kind == CatalogEntry::minigame && ticks > kEntryTicks && tick <= kEntryTicks)
            std::this_thread::sleep_until(entered +
                                          tick * std::chrono::microseconds(1'000'000 / kTicksPerSecond));
    }
    return frames;
}

/// What is measured on each screen, in milliseconds.
struct ScreenTimes {
    const CatalogEntry* entry;
    double first = 0;
    double again = 0;
    double frame = 0;  ///< The 99th percentile.
};

/// An entry is the slowest frame of a screen's arrival, so that nothing gains by being drawn late. A screen
/// is seen again only after all the others, and a minigame's frames are those of its first play, from the tap
/// that starts it.
std::vector<ScreenTimes> measureScreens(Window& window, const std::string& filter) {
    std::vector<ScreenTimes> screens;
    for (const CatalogEntry& entry : gameCatalog()) {
        if (entry.kind <= CatalogEntry::minigame && entry.name.find(filter) != std::string::npos)
            screens.push_back({&entry});
    }
    for (ScreenTimes& screen : screens)
        screen.first = percentile(visit(window, *screen.entry, kEntryTicks), 100);
    for (ScreenTimes& screen : screens)
        screen.again = percentile(visit(window, *screen.entry, kEntryTicks), 100);
    for (ScreenTimes& screen : screens) {
        const Samples frames = visit(window, *screen.entry, kPlayTicks);
        const int first = screen.entry->kind == CatalogEntry::minigame ? kEntryTicks + 1 : 1;
        if (std::ssize(frames) > first) screen.frame = percentile({frames.begin() + first, frames.end()}, 99);
    }
    return screens;
}

double measureBareFrame(Window& window) {
    return percentile(repeat(200, [&] { window.presentWhole(); }), 50);
}

/// Every screen's frames are held to the limit: the worst of the minigames and the worst of the others
/// are named.
void reportScreens(Window& window) {
    const double bare = measureBareFrame(window);
    report("a bare full-window copy and present, on " + window.driver(), bare, kNoLimit, "ms");
    const double frameLimit = std::min(4 * bare, 8.0);
    Worst first, again, hub, minigame, other;
    for (const ScreenTimes& screen : measureScreens(window, "")) {
        const std::string& name = screen.entry->name;
        first.note(name, screen.first);
        again.note(name, screen.again);
        if (name == "principal") hub.note(name, screen.frame);
        (screen.entry->kind == CatalogEntry::minigame ? minigame : other).note(name, screen.frame);
    }
    report("entering a screen for the first time (" + first.name + ")", first.value, 120, "ms");
    report("entering a screen seen before (" + again.name + ")", again.value, 33, "ms");
    report("a frame of the hub, 99th percentile", hub.value, frameLimit, "ms");
    report("a frame of the slowest minigame (" + minigame.name + "), 99th percentile", minigame.value,
           frameLimit, "ms");
    report("a frame of the slowest other screen (" + other.name + "), 99th percentile", other.value,
           frameLimit, "ms");
}

void measureRest(Window& window) {
    Harness game;
    game.midSeason(3);
    game.show("principal");
    game.tick(60);
    window.draw(game.palco().stage());
    int redraws = 0;
    for (int tick = 0; tick < 100; ++tick, game.tick()) redraws += window.draw(game.palco().stage());
    report("redraws of the resting hub in 100 ticks", redraws, 0, "");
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

/// A season with nothing drawn is the game's own logic, screens and layouts, which a slow phone feels behind
/// every tap. Each seed is a fresh game, so that it plays the same season on every run and alone, as
/// `seasons 1 SEED` and the seasons test play it; together the seeds take every way into a season, each
/// straight, with restarts, and both again for a darling of the public, who plays the late weeks from inside.
void measureUndrawnSeasons() {
    const int seeds = 4 * static_cast<int>(outings().size());
    Samples seasons;
    Worst worst;
    for (int seed = 0; seed < seeds; ++seed) {
        std::string failure;
        // The checks of looks draw the stage for each control they judge: the tests' cost, not the game's.
        seasons.push_back(milliseconds([&] { failure = playSeed(seed, false); }));
        if (!failure.empty()) std::printf("%s\n", failure.c_str());
        worst.note("seed " + std::to_string(seed) + ", " + outings()[seed % outings().size()].name,
                   seasons.back());
    }
    report("a season without drawing, median of " + std::to_string(seeds), percentile(seasons, 50), kNoLimit,
           "ms");
    report("a season without drawing, the worst (" + worst.name + ")", worst.value, 1000, "ms");
}

/// The peak of memory in a game that plays season after season from its launch, as a player's does.
void measurePeakMemory() {
    PeakWatch peak;
    Window window("Vorlane", "kit/icon", kWindowSize);
    Harness game;
    RandomPlayer player(game, 1);
    // The checks of looks draw with a renderer of their own, whose memory is no player's.
    player.judgeLooks = false;
    // Every fifth frame meets all that a season draws, in a fifth of the time.
    player.afterTick = [&] {
        // The stand-in speakers list each sound that they play, which real ones keep nothing of. By the tenth
        // season the list took half a megabyte, and each time it doubled it left its old place as a hole in
        // the heap.
        game.audio.played.clear();
        if (game.palco().stage().now() % 5 == 0) {
            window.draw(game.palco().stage());
            window.afterFrame(game.palco().stage());
        }
    };
    double third = 0;
    for (int season = 1; season <= 10; ++season) {
        playOuting(game, player, outings()[1]);
        if (season == 3) third = peak.megabytes();
        if (season == 1 || season == 3 || season == 10) {
            report("peak resident memory after drawn season " + std::to_string(season), peak.megabytes(), 200,
                   "MB");
        }
    }
    // A peak that has settled still lands a megabyte or so apart from run to run; a creep of 0.3 MB a
    // season goes over this within the seven seasons.
    report("growth of that peak from drawn season 3 to 10", peak.megabytes() - third, 2, "MB");
}

void measureFrames() {
    const ScratchFolder folder;
    folder.write("vorlanejogo2.json", R"({"versaodojogo":6,"tutorial":9})");
    FileStorage files(folder.path);
    std::optional<Window> window;
    {
        std::optional<Harness> game;
        const double launch = milliseconds([&] {
            window.emplace("Vorlane", "kit/icon", kWindowSize);
            // As in the game, what waits for a frame to be on the screen is done before the next tick.
            for (game.emplace(1, FakeClock().date, &files); game->screen() != "inicial"; game->tick()) {
                window->draw(game->palco().stage());
                window->afterFrame(game->palco().stage());
            }
            window->draw(game->palco().stage());
        });
        report("launch to the main menu's first frame", launch, 500, "ms");
        measureSave(*game, folder);
    }
    reportScreens(*window);
    measureRest(*window);
}

/// The parts of a run, each measured in a process of its own, from its launch.
struct Part {
    const char* name;
    void (*measure)();
};
constexpr Part kParts[] = {
    {"frames", measureFrames},
    {"season", measureUndrawnSeasons},
    {"memory", measurePeakMemory},
};

/// One figure over several runs.
struct Range {
    std::string before, after;  ///< What it is, around the names in brackets.
    std::set<std::string> names;
    double least = kNoLimit, most = -kNoLimit;
    double leastLimit = kNoLimit, mostLimit = -kNoLimit;
    std::string unit;
    int runs = 0;
    int over = 0;  ///< Runs in which it was over that run's limit.

    void note(double value, double limit) {
        least = std::min(least, value);
        most = std::max(most, value);
        leastLimit = std::min(leastLimit, limit);
        mostLimit = std::max(mostLimit, limit);
        ++runs;
        over += value > limit;
    }
};

std::string spread(double least, double most) {
    char text[40];
    std::snprintf(text, sizeof text, least == most ? "%.2f" : "%.2f-%.2f", least, most);
    return text;
}

/// Runs one part in a fresh process of this program and gathers its figures into `ranges`.
void runPart(const std::string& program, const Part& part, std::vector<Range>& ranges) {
    const std::string command = "'" + program + "' part " + part.name;
    FILE* output = popen(command.c_str(), "r");
    if (!output) throw std::runtime_error("cannot run " + command);
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, output)) {
        std::istringstream line(buffer);
        std::string what, value, limit, unit;
        if (!std::getline(line, what, '\t') || !std::getline(line, value, '\t') ||
            !std::getline(line, limit, '\t')) {
            std::fputs(buffer, stdout);
            continue;
        }
        std::getline(line >> std::ws, unit);
        std::string before = what, after, name;
        if (const auto open = what.find(" ("), close = what.find(')', open); open != std::string::npos) {
            before = what.substr(0, open);
            name = what.substr(open + 2, close - open - 2);
            after = what.substr(close + 1);
        }
        auto range = std::ranges::find_if(
            ranges, [&](const Range& known) { return known.before == before && known.after == after; });
        if (range == ranges.end()) {
            range = ranges.emplace(range);
            std::tie(range->before, range->after, range->unit) = std::tie(before, after, unit);
        }
        if (!name.empty()) range->names.insert(name);
        range->note(std::stod(value), std::stod(limit));
    }
    if (pclose(output) != 0) throw std::runtime_error("the part \"" + std::string(part.name) + "\" failed");
}

int measureAll(int runs) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    std::vector<Range> ranges;
    for (int run = 1; run <= runs; ++run) {
        std::fprintf(stderr, "run %d of %d\n", run, runs);
        for (const Part& part : kParts) runPart(program, part, ranges);
    }
    std::vector<std::string> names;
    for (const Range& range : ranges) {
        std::string what = range.before;
        for (const std::string& name : range.names)
            what += (&name == &*range.names.begin() ? " (" : ", ") + name;
        names.push_back(what + (range.names.empty() ? "" : ")") + range.after);
    }
    const int width = static_cast<int>(std::ranges::max(names, {}, &std::string::size).size());
    std::printf("%-*s %15s\n", width, ("The range of " + std::to_string(runs) + " runs").c_str(), "");
    int over = 0;
    for (const Range& range : ranges) {
        const std::string limit =
            std::isinf(range.mostLimit) ? "" : "at most " + spread(range.leastLimit, range.mostLimit);
        std::printf("%-*s %15s %-3s %-20s", width, names[&range - ranges.data()].c_str(),
                    spread(range.least, range.most).c_str(), range.unit.c_str(), limit.c_str());
        if (range.over > 0) std::printf(" OVER in %d of %d", range.over, range.runs);
        std::printf("\n");
        over += range.over > 0;
    }
    const auto held =
        std::ranges::count_if(ranges, [](const Range& range) { return !std::isinf(range.mostLimit); });
    if (over == 0) {
        std::printf("All %td figures are within their limits in each of %d runs.\n", held, runs);
    } else {
        std::printf("%d of %td figures are OVER their limits in %d runs.\n", over, held, runs);
    }
    return over > 0;
}

void listScreens(const std::string& filter) {
    Window window("Vorlane", "kit/icon", kWindowSize);
    const double bare = measureBareFrame(window);
    std::printf("a bare full-window copy and present, on %s: %.2f ms\n", window.driver().c_str(), bare);
    std::printf("%-20s %-32s %8s %8s %8s\n", "screen", "layout", "first", "again", "frame");
    for (const auto& [entry, first, again, frame] : measureScreens(window, filter))
        std::printf("%-20s %-32s %8.2f %8.2f %8.2f %s\n", entry->name.c_str(), entry->layout.c_str(), first,
                    again, frame, frame > std::min(4 * bare, 8.0) ? "OVER" : "");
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

int main(int count, char** arguments) try {
    const std::string command = count > 1 ? arguments[1] : "";
    if (command == "seasons" && count > 2)
        return vorlane::playSeasons(std::atoi(arguments[2]), count > 3 ? std::atoi(arguments[3]) : 0);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (command == "screens") {
        vorlane::listScreens(count > 2 ? arguments[2] : "");
    } else if (command == "part" && count > 2) {
        const auto part =
            std::ranges::find(vorlane::kParts, std::string_view(arguments[2]), &vorlane::Part::name);
        if (part == std::end(vorlane::kParts)) throw std::runtime_error("no such part");
        part->measure();
    } else {
        const int runs = command == "--runs" && count > 2 ? std::atoi(arguments[2]) : 3;
        return vorlane::measureAll(std::max(runs, 1));
    }
} catch (const std::exception& error) {
    std::printf("stopped: %s\n", error.what());
    return 1;
}
