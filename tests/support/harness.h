#pragma once

#include <map>
#include <set>

#include "core/palco.h"
#include "platform/platform.h"
#include "support/fakes.h"

namespace vorlane {

class Picture;
class Renderer;

/// Up to this much colour (see `Harness::colourfulness`), a control reads as the grey of a disabled one.
inline constexpr double kGreyControl = 40;

/// A control that a finger can reach now, with a point that hits it.
struct Control {
    Node* node;
    std::string path;
    Point point;
};

/// What lies above all screens and takes no taps.
inline constexpr const char* kOverlays[] = {"faixar", "ativar", "salvamento"};

/// The real game without a window, worked through its real hit test. The tests, the driver and the gallery
/// all use it. What cannot be done, such as tapping a covered control, throws.
class Harness {
public:
    /// Without a `storage` or an `https`, the fakes below serve.
    explicit Harness(std::uint64_t seed = 1, Date date = FakeClock().date, Storage* storage = nullptr,
                     Https* https = nullptr);
    ~Harness();

    Palco& palco() const { return *palco_; }
    /// Drops all that is in memory and starts again from the stores.
    void restart();
    /// Runs code as one event of the game.
    void run(const Action& action);
    void tick(int count = 1);
    /// Ticks until a condition holds. Throws when it does not within `limit` ticks.
    void tickUntil(const std::function<bool()>& condition, int limit = 6000);

    // Paths are from the screen, or from what lies above all screens.

    Node* find(std::string_view path) const;
    Node& node(std::string_view path) const;
    Clip& clip(std::string_view path) const;
    const std::string& text(std::string_view path) const { return node(path).text(); }
    const std::string& screen() const { return palco_->screenLabel(); }
    void show(const std::string& label);
    void go(std::string_view path, const Page& page);

    /// A point at which a finger reaches the control at a path, if there is one.
    std::optional<Point> reach(std::string_view path) const;
    std::optional<Point> reach(const Node& target) const;
    /// The same, but an object that is in plain sight and ignores taps will also do. Throws when there is
    /// none.
    Point pointOn(std::string_view path) const;
    bool canTap(std::string_view path) const { return reach(path).has_value(); }
    void tap(std::string_view path);
    void tap(Point point);
    void press(Point point);
    void move(Point point);
    void release();
    void type(const std::string& text);
    /// Taps twice on the tap-to-continue widget that a finger can reach.
    void tapToContinue();

    /// Every visible object that listens, covered or not.
    std::vector<Node*> listeners() const;
    std::vector<Control> controls() const;
    /// Every visible text that says something.
    std::vector<Node*> visibleTexts() const;
    /// What a player would frown at: texts that overflow or cannot be drawn, controls too small for a
    /// finger, and words that show under a control.
    std::vector<std::string> blemishes();
    /// True when some of an object can be seen, as the game draws the stage at this tick.
    bool shows(Node& node);
    /// True when `cover`, as the game draws the stage at this tick, hides some of `words` that would show
    /// without it. A see-through veil hides nothing.
    bool hides(Node& cover, Node& words);
    /// Where the overlays at rest would trouble a player: one that leaves the window or hides a title, a
    /// badge or another overlay, or the reaction ribbon over a control.
    std::vector<std::string> overlayBlemishes();
    /// The bugs reported since the last call.
    std::vector<std::string> takeBugs() { return std::exchange(bugs_, {}); }
    /// The stage as the game's renderer draws it.
    const Picture& draw(double scale = 1);
    /// How much colour an object shows where it is drawn at rest, from 0 to 255: the mean spread between the
    /// strongest and weakest channel of its pixels. The grey of a disabled control has next to none.
    double colourfulness(std::string_view path);
    /// Whether some words in sight tell the player what to tap ("Toque…").
    bool saysWhatToTap() const;

    // Ready-made states. Neither shows a screen.

    /// A saved season at its first king's trial, for a player who is through the tutorial.
    void beginSeason(const std::string& player = "Beni");
    /// A saved week 6: five are out, and there are a king, a counsellor, a prince, allies, a partner and a
    /// rival. `inDungeon` members are nominated. The player holds no role.
    void midSeason(int inDungeon = 0);

    FakeAudio audio;
    MemoryStorage memory;
    FakeHttps https;
    FakeBrowser browser;
    FakeClock clock;
    Settings settings;

private:
    /// True when `text` shows, and `control` hides some of it in `area`, where their boxes meet, that
    /// nothing else would hide.
    bool showsUnder(Node& text, Node& control, const Rect& area);
    /// True when taking the object away changes what is drawn in an area of the stage.
    bool changesWithout(Node& node, const Rect& area);
    /// The pixels of an area, as the game draws the stage at this tick, where the object makes a difference.
    std::vector<bool> seenIn(Node& node, const Rect& area);

    std::uint64_t seed_;
    Platform platform_;
    std::unique_ptr<Palco> palco_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Renderer> atRest_;  ///< Draws the stage as laid out, for the checks of its looks.
    /// What the finger has dragged, and its path: where such a piece lies is the player's doing, not the
    /// layout's. Only compared, never followed, since the piece may be gone.
    std::set<std::pair<const Node*, std::string>> moved_;
    /// Where each overlay stood before the last tick: one that has moved since is still on its way, and
    /// one that has had no tick since an event is still to take its place.
    std::map<std::string, Rect, std::less<>> lastBounds_;
    double drawnScale_ = 0;
    std::vector<std::string> bugs_;
};

}  // namespace vorlane
