#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <numbers>
#include <thread>

#include "platform/blueprint.h"
#include "platform/fonts.h"
#include "platform/kit.h"
#include "platform/log.h"
#include "platform/renderer.h"
#include "platform/stage.h"

namespace vorlane {
namespace {

using Log = std::vector<std::string>;

/// A clip whose set-up a test writes.
struct Scripted : Clip {
    explicit Scripted(std::function<void(Clip&)> steps) : script(std::move(steps)) {}
    void setUp() override {
        if (script) script(*this);
    }

    std::function<void(Clip&)> script;
};

/// A bare stage, on which a test opens a layout written in place.
class Clips : public testing::Test {
protected:
    Clips() {
        setBugHandler([this](const std::string& what) { bugs.push_back(what); });
    }

    ~Clips() override {
        setBugHandler({});
        EXPECT_EQ(bugs, Log{});
    }

    Clip& open(const std::string& content) {
        static int serial = 0;  // Blueprints are kept by their kit's name for the whole process.
        static std::vector<std::unique_ptr<Kit>> kits;
        const std::string xml =
            R"(<layout><define name="it" is="clip" class="screen">)" + content + "</define></layout>";
        kits.push_back(std::make_unique<Kit>("test" + std::to_string(++serial), *parseXml(xml, "test"),
                                             &Kit::of("kit")));
        return *stage.add(Blueprint::ofPart(*kits.back(), {"it", {}, {}, {}}), stage.root()).asClip();
    }

    Action note(const std::string& what) {
        return [this, what] { log.push_back(what); };
    }

    void tap(Point point) {
        stage.press(point);
        stage.release();
    }

    void tick(int count) {
        while (count-- > 0) stage.tick();
    }

    Log log;
    Log bugs;
    std::map<std::string, std::function<void(Clip&)>> scripts;
    Stage stage{[this](const std::string& name) {
        return Made{std::make_unique<Scripted>(scripts[name]), ""};
    }};
};

TEST_F(Clips, APageRunsOnEntryButNotWhenAlreadyShownOrResumed) {
    Clip& clip = open(R"(<page n="3" label="last"/>)");
    clip.onPages(1, 3, [&] { log.push_back(std::to_string(clip.page())); });
    clip.go(2);
    clip.go(2);
    tick(5);
    EXPECT_EQ(log, Log{"2"});
    clip.play(2);
    tick(2);
    EXPECT_EQ(log, (Log{"2", "3", "1"}));
    clip.reenter();
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(Clips, AJumpCostsNoTick) {
    Clip& clip = open(R"(<page n="4"/>)");
    clip.onPage(2, note("loop"));
    clip.onPage(4, [&] { clip.play(2); });
    clip.play(2);
    tick(6);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(Clips, ASetUpRunsBeforeTheFirstPagesOfChildrenThatItHasNotSentElsewhere) {
    scripts["panel"] = [&](Clip& panel) {
        panel.onPage(1, note(panel.name() + "1"));
        panel.onPage(2, note(panel.name() + "2"));
    };
    scripts["screen"] = [&](Clip& screen) {
        screen.clip("b").go(2);
        log.push_back("set-up");
    };
    open(R"(<clip name="a" class="panel" pages="2"/><clip name="b" class="panel" pages="2"/>)");
    EXPECT_EQ(log, (Log{"b2", "set-up", "a1"}));
}

TEST_F(Clips, WhatAPagePlacesIsFreshOnEachEntryUnlessKept) {
    Clip& clip = open(R"(<page n="1-2"><text name="fresh" w="90" h="20">drawn</text></page>
                         <page n="1-2" keep="true"><text name="kept" w="90" h="20">drawn</text></page>)");
    clip.child("fresh").setText("changed").hide().onTick(note("fresh"));
    clip.child("kept").setText("changed");
    clip.thisPage().after(1, note("page timer"));
    clip.go(2);
    tick(2);
    EXPECT_EQ(clip.child("fresh").text(), "drawn");
    EXPECT_TRUE(clip.child("fresh").visible());
    EXPECT_EQ(clip.child("kept").text(), "changed");
    EXPECT_EQ(log, Log{});
}

TEST_F(Clips, AHandlerOutlivesItsOwnObject) {
    Clip& clip = open(R"(<zone name="bt" x="50" y="50" w="100" h="100"/>)");
    Node& button = clip.child("bt");
    button.onTap(note("replaced"));
    button.onTap([&, word = std::string(40, 'x')] {
        clip.remove();
        log.push_back(word.substr(0, 1) + button.name());
    });
    tap({50, 50});
    tap({50, 50});
    EXPECT_EQ(log, Log{"xbt"});
}

TEST_F(Clips, TheTopmostVisibleControlGetsTheTapAndAnOpenPanelBlocksWhatIsBeneath) {
    Clip& clip = open(
        R"(<zone name="low" x="50" y="50" w="100" h="100"/><zone name="high" x="50" y="50" w="50" h="50"/>
                         <clip name="pop" panel="true"><page n="2"/><page n="3" through="true"/></clip>)");
    clip.child("low").onTap(note("low"));
    clip.child("high").onTap(note("high"));
    tap({50, 50});
    clip.child("high").hide();
    tap({50, 50});
    clip.clip("pop").go(2);
    tap({50, 50});
    EXPECT_EQ(log, (Log{"high", "low"}));
    clip.clip("pop").go(3);
    tap({50, 50});
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(Clips, ATapFindsAControlWhereverItHasGoneAndWhateverHasComeOverItSince) {
    Clip& clip = open(R"(<group name="g"><zone name="bt" x="100" y="100" w="40" h="40"/></group>
                         <group name="frame" x="600" y="100" w="100" h="100" clipped="true"/>
                         <clip name="pop" panel="true"><page n="2"/></clip>)");
    Node& group = clip.child("g");
    Node& bt = clip.child("g.bt").onTap(note("bt"));
    Node* cover = nullptr;
    const auto zone = [](Node& parent, double x, double y) -> Node& {
        return parent.add("zone", {x, y}, {{"w", "50"}, {"h", "50"}}).onTap([] {});
    };
    const auto move = [](Node& node, double x, double y) { node.moveTo({x, y}); };
    std::vector<Point> grid;
    for (double x = 0; x < 800; x += 25) {
        for (double y = 0; y < 480; y += 15) grid.push_back({x + 0.5, y + 0.25});
    }
    using Spot = std::optional<Point>;
    struct Change {
        const char* what;
        Action change;
        Spot on;   ///< Where the control is now.
        Spot off;  ///< Where it is not, or is covered.
    };
    const Change changes[] = {
        {"moved", [&] { move(bt, 200, 100); }, Point{200, 100}, Point{100, 100}},
        {"its group moved", [&] { move(group, 0, 100); }, Point{200, 200}, Point{200, 100}},
        {"its group grown", [&] { group.setScale(2); }, Point{435, 300}, Point{200, 200}},
        {"its group shrunk", [&] { group.setScale(1); }, Point{200, 200}, Point{435, 300}},
        {"widened", [&] { bt.setSize(Size(120, 20)); }, Point{255, 200}, Point{200, 215}},
        {"turned", [&] { bt.setRotation(90); }, Point{200, 255}, Point{255, 200}},
        {"hidden as its group moves",
         [&] {
             move(group, 0, 150);
             bt.hide();
         },
         {},
         Point{200, 305}},
        {"shown", [&] { bt.show(); }, Point{200, 305}, {}},
        {"covered", [&] { cover = &zone(clip, 200, 300); }, Point{200, 250}, Point{200, 305}},
        {"uncovered", [&] { cover->remove(); }, Point{200, 305}, {}},
        {"beside a clipped box", [&] { zone(clip.child("frame"), 80, 0); }, {}, {}},
        {"under what the box hides", [&] { move(bt.setRotation(0), 680, -50); }, Point{680, 100}, {}},
        {"under an open panel", [&] { clip.clip("pop").go(2); }, {}, Point{680, 100}},
    };
    for (const auto& [what, change, on, off] : changes) {
        stage.hits(grid);  // Whatever the hit test keeps from the tree as it was.
        stage.run(change);
        if (on) {
            EXPECT_EQ(stage.hit(*on), &bt) << what;
        }
        if (off) {
            EXPECT_NE(stage.hit(*off), &bt) << what;
        }
        const std::vector<Node*> together = stage.hits(grid);
        for (std::size_t i = 0; i < grid.size(); ++i)
            ASSERT_EQ(together[i], stage.hit(grid[i])) << what << " at " << grid[i].x << "," << grid[i].y;
    }
}

TEST_F(Clips, WhatBeginsToTickLaterTicksAndAllTickInTheOrderOfTheTree) {
    Clip& clip = open(R"(<group name="a"/><group name="b"/><clip name="c" pages="2"/>)");
    Node& a = clip.child("a");
    Node& b = clip.child("b");
    Clip& c = clip.clip("c");
    c.onPage(2, note("c"));
    c.onPage(1, [&] { c.stop(); });
    const auto ticked = [&](const Action& change) {
        tick(1);  // The stage has seen what ticks.
        log.clear();
        change();
        tick(2);
        return log;
    };
    EXPECT_EQ(ticked([&] { b.every(1, note("b")); }), (Log{"b", "b"}));
    EXPECT_EQ(ticked([&] { a.after(1, note("a")); }), (Log{"a", "b", "b"}));
    EXPECT_EQ(ticked([&] { c.play(); }), (Log{"b", "c", "b"}));
    EXPECT_EQ(ticked([&] { a.onTick(note("a")); }), (Log{"a", "b", "a", "b"}));
    EXPECT_EQ(ticked([&] { a.bringToFront(); }), (Log{"b", "a", "b", "a"}));
    EXPECT_EQ(ticked([&] { b.remove(); }), (Log{"a", "a"}));
    const auto playing = [&] {
        clip.add("clip", {}, {{"pages", "2"}, {"playing", "true"}}).asClip()->onPage(2, note("d"));
    };
    EXPECT_EQ(ticked(playing), (Log{"a", "d", "a"}));
}

TEST_F(Clips, ADragFollowsTheFingerUntilItIsEndedAndIsReleasedAnywhere) {
    Node& box = open(R"(<zone name="box" x="50" y="50" w="60" h="60"/>)").child("box");
    box.onPress([&] { box.startDrag(); }).onRelease(note("released")).onTap(note("tapped"));
    stage.press({40, 40});
    stage.move({140.5, 90});
    EXPECT_EQ(box.position(), (Point{150.5, 100}));
    box.stopDrag();
    stage.move({700, 400});
    stage.release();
    EXPECT_EQ(box.position(), (Point{150.5, 100}));
    EXPECT_EQ(log, Log{"released"});
}

TEST_F(Clips, KeysMoveAnObjectForRealAndTweensOnlyForTheEye) {
    Clip& clip = open(R"(<zone name="goal" x="100" w="10" h="10"/>
                         <zone name="ball" w="10" h="10" tween="fromRight"><key page="1" x="0"/><key page="5" x="100"/></zone>
                         <page n="5"/>)");
    clip.go(4);
    EXPECT_EQ(clip.child("ball").x(), 75);
    EXPECT_FALSE(clip.child("ball").overlaps(clip.child("goal")));
    clip.go(5);
    EXPECT_TRUE(clip.child("ball").overlaps(clip.child("goal")));
}

TEST_F(Clips, UnknownNamesAreReportedAndSurvived) {
    Clip& clip = open(R"(<box w="5" h="5" colour="gold"/><image src="no/such"/>)");
    clip.go("nowhere");
    clip.child("nobody").setText("lost").hide();
    stage.run([&] { clip.get<Scripted>("nothing").stop(); });
    const char* names[] = {"colour", "no/such", "nowhere", "nobody", "nothing"};
    ASSERT_EQ(bugs.size(), std::size(names));
    for (std::size_t i = 0; i < bugs.size(); ++i)
        EXPECT_NE(bugs[i].find(names[i]), std::string::npos) << bugs[i];
    bugs.clear();
}

TEST_F(Clips, TypingGoesToTheTappedInputByWholeCharacters) {
    Node& input =
        open(R"(<input name="in" x="100" y="50" w="200" h="50" masked="true" limit="4"/>)").child("in");
    stage.type("lost");
    tap({100, 50});
    stage.type("açãoo");
    stage.backspace();
    stage.backspace();
    EXPECT_EQ(input.text(), "aç");
    EXPECT_EQ(std::get<Text>(input.appearance().look).shown(), "••");
    input.setEditable(false);
    stage.type("x");
    EXPECT_EQ(input.text(), "aç");
}

TEST_F(Clips, OnlyWhatChangedIsRepaintedAndItMatchesAFullRepaint) {
    Clip& clip = open(
        R"(<backdrop of="tower"/><panel title="Ação" tween=""/><button name="bt" x="300" y="200">OK</button>
                         <box name="bar" x="320" y="210" w="90" h="30" fill="gold/50" rotation="20"/>)");
    Renderer renderer(1.5);
    renderer.draw(stage);
    EXPECT_TRUE(renderer.draw(stage).empty());
    for (const Action& change :
         std::vector<Action>{[&] {
                                 clip.child("bt").moveBy({40.3, 7});
                             },
                             [&] { clip.child("bt").bringToFront(); }, [&] { clip.child("bt").hide(); }}) {
        change();
        for (const Rect& area : renderer.draw(stage)) EXPECT_LT(area.width(), 500);
        Renderer fresh(1.5);
        fresh.draw(stage);
        const Picture& whole = fresh.picture();
        EXPECT_TRUE(std::equal(whole.row(0), whole.row(whole.height()), renderer.picture().row(0)));
    }
}

// What changes beneath an opaque cover that stays as it was shows nothing new, so it costs no repaint.
TEST_F(Clips, WhatChangesUnderAnOpaqueCoverIsNotRepaintedAndShowsOnceUncovered) {
    Clip& clip = open(
        R"(<backdrop of="tower"/><button name="bt" x="300" y="200">OK</button>
           <group name="cover"><backdrop of="garden"/><box x="600" y="240" w="400" h="480" fill="plum"/></group>)");
    Renderer renderer(1.5);
    renderer.draw(stage);
    clip.child("bt").moveTo({780.3, 207});  // Across the edge, where what it covers is cut.
    EXPECT_TRUE(renderer.draw(stage).empty());
    clip.child("bt").hide();
    EXPECT_TRUE(renderer.draw(stage).empty());
    for (const Action& change : std::vector<Action>{[&] { clip.child("bt").show(); },
                                                    [&] {
                                                        clip.child("cover").moveBy({300.5, 0});
                                                    },
                                                    [&] {
                                                        clip.child("bt").moveBy({-40, 0});
                                                    }}) {
        change();
        renderer.draw(stage);
        Renderer fresh(1.5);
        fresh.draw(stage);
        const Picture& whole = fresh.picture();
        EXPECT_TRUE(std::equal(whole.row(0), whole.row(whole.height()), renderer.picture().row(0)));
    }
}

// A panel's box has round corners, yet hides what lies beneath all but its corners: so what moves under it
// costs no repaint, and while it grows nothing beneath it is painted, to the same pixels.
TEST_F(Clips, WhatChangesUnderARoundedOpaqueBoxIsNotRepaintedAndAGrowingOneHidesAsMuch) {
    Clip& clip = open(
        R"(<backdrop of="tower"/><button name="bt" x="400" y="240">OK</button>
           <box name="cover" x="400" y="240" w="500" h="300" radius="22" fill="plum" stroke="ink" line="3"/>)");
    Renderer renderer(1.5);
    renderer.draw(stage);
    clip.child("bt").moveBy({20.3, 5});
    EXPECT_TRUE(renderer.draw(stage).empty());
    const auto same = [&] {
        Renderer fresh(1.5);
        fresh.draw(stage);
        const Picture& whole = fresh.picture();
        return std::equal(whole.row(0), whole.row(whole.height()), renderer.picture().row(0));
    };
    EXPECT_TRUE(same());
    for (const double scale : {1.05, 1.1, 0.93}) {
        clip.child("cover").setScale(scale);
        clip.child("bt").moveBy({-3, 0});
        renderer.draw(stage);
        EXPECT_TRUE(same()) << scale;
    }
}

// Checks judge the screen at rest by comparing two pictures, so each look is drawn at its own scale: one
// stretched from a near scale, until the thread that paints ahead is done, would make the two differ by
// that thread's timing.
TEST_F(Clips, AtRestEveryLookIsDrawnAtItsOwnScale) {
    Clip& clip = open(R"(<backdrop of="tower"/><image name="star" src="kit/star" x="400" y="240" w="120"/>)");
    Renderer renderer(1, false);
    renderer.draw(stage);
    for (const double scale : {1.1, 1.2, 0.9}) {
        clip.child("star").setScale(scale);
        renderer.draw(stage);
        Renderer fresh(1, false);
        fresh.draw(stage);
        const Picture& whole = fresh.picture();
        EXPECT_TRUE(std::equal(whole.row(0), whole.row(whole.height()), renderer.picture().row(0))) << scale;
    }
}

// Beneath two curtains that part, each stretch of a row is painted from the curtain that hides it, and
// what turns between and beneath them still comes out as a full repaint has it.
TEST_F(Clips, WhatTurnsBetweenPartingCurtainsMatchesAFullRepaint) {
    Clip& clip = open(
        R"(<backdrop of="tower"/><image name="rays" src="kit/rays" x="400" y="240" w="400" rotation="3"/>
           <image name="left" src="backdrops/garden" x="200" y="240" w="400" h="480"/>
           <box name="right" x="600" y="240" w="400" h="480" fill="plum"/>)");
    Renderer renderer(1.5);
    renderer.draw(stage);
    for (int frame = 1; frame <= 4; ++frame) {
        clip.child("rays").setRotation(3 + 7 * frame);
        clip.child("left").moveBy({-37.3, 0});
        clip.child("right").moveBy({41.5, 0});
        renderer.draw(stage);
        Renderer fresh(1.5);
        fresh.draw(stage);
        const Picture& whole = fresh.picture();
        EXPECT_TRUE(std::equal(whole.row(0), whole.row(whole.height()), renderer.picture().row(0))) << frame;
    }
}

// A screen that arrives paints its sprites in the room of the last one's: the strokes kept to compare with
// do not hold those, so the renderer never holds both screens at once.
TEST_F(Clips, AScreenThatArrivesTakesTheRoomOfTheLastOnesSprites) {
    Renderer renderer(0.5);
    const std::size_t budget = 3 * renderer.picture().bytes();
    open(R"(<backdrop of="tower"/><backdrop of="garden"/><backdrop of="kitchen"/>)");
    renderer.draw(stage);
    renderer.afterFrame();
    stage.root().removeChildren();
    open(R"(<backdrop of="dungeon"/><backdrop of="market"/><backdrop of="party"/>)");
    renderer.draw(stage);
    EXPECT_GT(renderer.sprites().readyBytes(), budget / 2);
    EXPECT_LE(renderer.sprites().readyBytes(), budget);
    Renderer fresh(0.5);
    fresh.draw(stage);
    const Picture& whole = fresh.picture();
    EXPECT_TRUE(std::equal(whole.row(0), whole.row(whole.height()), renderer.picture().row(0)));
}

// The box around a turned picture is up to twice its size; only what the picture covers is repainted.
TEST_F(Clips, ATurningPictureRepaintsLittleMoreThanItselfAndMatchesAFullRepaint) {
    Clip& clip = open(R"(<backdrop of="tower"/><image name="rays" src="kit/rays" x="400" y="240" w="300"
                                rotation="44"/>)");
    Node& rays = clip.child("rays");
    Renderer renderer(1.5);
    renderer.draw(stage);
    for (const double degrees : {45.0, 46.0, 90.5, 200.0}) {
        rays.setRotation(degrees);
        double repainted = 0;
        for (const Rect& area : renderer.draw(stage)) repainted += area.width() * area.height();
        // The turned square's own area at 45 degrees and its neighbour's, with a tile's edge around.
        const double side = 300 * 1.5;
        EXPECT_LT(repainted, side * side + 4 * side * 32 * 1.5) << degrees;
        Renderer fresh(1.5);
        fresh.draw(stage);
        const Picture& whole = fresh.picture();
        EXPECT_TRUE(std::equal(whole.row(0), whole.row(whole.height()), renderer.picture().row(0)))
            << degrees;
    }
}

// Turning rays change nothing beyond their rim, however far their corners swing: only the tiles within
// it are repainted, on every frame of the spin.
TEST_F(Clips, TurningRaysRepaintOnlyWhatTheirRimEnclosesAndMatchAFullRepaint) {
    Clip& clip = open(R"(<backdrop of="tower"/><image name="rays" src="kit/rays" x="400" y="240" w="300"
                                rotation="0.5"/>)");
    Node& rays = clip.child("rays");
    Renderer renderer(1.5);
    renderer.draw(stage);
    for (const double degrees : {1.0, 2.0, 23.5, 45.0, 46.0, 200.0}) {
        rays.setRotation(degrees);
        double repainted = 0;
        for (const Rect& area : renderer.draw(stage)) repainted += area.width() * area.height();
        // The rim's circle with a tile's edge around, less than the turned square that holds it.
        const double rim = 300 * 1.5 / 2;
        EXPECT_LT(repainted, std::numbers::pi * (rim + 32) * (rim + 32)) << degrees;
        Renderer fresh(1.5);
        fresh.draw(stage);
        const Picture& whole = fresh.picture();
        EXPECT_TRUE(std::equal(whole.row(0), whole.row(whole.height()), renderer.picture().row(0)))
            << degrees;
    }
}

// Turned over, a picture is still copied pixel for pixel wherever it stands, as it is upright: a rounded box
// comes out the same either way, and a curtain that hides the stage hides it mirrored as well.
TEST_F(Clips, AMirroredPictureIsCopiedPixelForPixelAsAnUprightOneIs) {
    Clip& clip = open(R"(<backdrop of="tower"/><box name="b" x="100.3" y="50.2" w="61" h="30" radius="8"
                                fill="gold"/>)");
    Renderer upright(1.5);
    upright.draw(stage);
    for (const auto& [scaleX, scaleY] : {std::pair{-1.0, 1.0}, {1.0, -1.0}, {-1.0, -1.0}}) {
        clip.child("b").setScale(scaleX, scaleY);
        Renderer mirrored(1.5);
        mirrored.draw(stage);
        const Picture& one = upright.picture();
        EXPECT_TRUE(std::equal(one.row(0), one.row(one.height()), mirrored.picture().row(0)))
            << scaleX << " " << scaleY;
    }
}

TEST_F(Clips, AStageDrawnIntoBorrowedMemoryIsPaintedWholeThenKeptUpAndStaysInItsPart) {
    Clip& clip = open(R"(<backdrop of="tower"/><button name="bt" x="300" y="200">OK</button>)");
    Renderer own(1);
    Renderer borrowing(1);
    borrowing.draw(stage);
    const int width = own.picture().width(), height = own.picture().height(), stride = width + 7;
    constexpr std::uint32_t kUntouched = 0x12345678;  // no opaque pixel has this alpha
    std::vector<std::uint32_t> memory(std::size_t{1} * stride * (height + 2), kUntouched);
    const auto at = [&](int y) { return memory.data() + std::size_t{1} * (y + 1) * stride + 3; };
    borrowing.drawInto(Picture::over(at(0), width, height, stride));
    for (const Action& change : {Action{[] {}}, Action{[&] { clip.child("bt").moveBy({40.3, 7}); }}}) {
        change();
        own.draw(stage);
        borrowing.draw(stage);
        for (int y = 0; y < height; ++y)
            ASSERT_TRUE(std::equal(own.picture().row(y), own.picture().row(y + 1), at(y)));
    }
    EXPECT_EQ(std::ranges::count(memory, kUntouched),
              std::ssize(memory) - std::ptrdiff_t{1} * width * height);
}

TEST_F(Clips, AWideBoxIsDrawnFromItsEndsWithoutASeam) {
    const Node& box = open(R"(<box name="it" x="400" y="240" w="800" h="480" radius="40" fill="gold/50"
                                   fill2="crimson" stroke="ink" line="3"/>)")
                          .child("it");
    Picture whole(800, 480);
    whole.fill(whole.rect(), {0, 0, 0, 255});
    whole.draw(Picture::of(std::get<Shape>(box.appearance().look), 800, 480, 1), Point{});
    Renderer renderer(1);
    renderer.draw(stage);
    EXPECT_TRUE(std::equal(whole.row(0), whole.row(whole.height()), renderer.picture().row(0)));
}

const Blueprint* findBlueprint(const Blueprint& within, const std::string& name) {
    if (within.source["name"] == name) return &within;
    for (const Blueprint& child : within.children) {
        if (const Blueprint* found = findBlueprint(child, name)) return found;
    }
    return nullptr;
}

/// The first frame paints the screen; those that follow are idle and hand `look` over to the thread that
/// paints ahead. Once it holds it, `show` brings it on the screen in a frame that paints nothing, and shows
/// it alike.
void expectPaintedAheadAndShownAlike(const Stage& stage, const Look& look, Size box, double scale,
                                     const std::function<void()>& show) {
    Renderer renderer(1.5);
    renderer.draw(stage);
    EXPECT_FALSE(renderer.sprites().holds(look, box, scale, false));
    for (int frame = 0; frame < 500 && !renderer.sprites().holds(look, box, scale, false); ++frame) {
        renderer.afterFrame();
        EXPECT_TRUE(renderer.draw(stage).empty());
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(renderer.sprites().holds(look, box, scale, false));

    show();
    renderer.draw(stage);
    EXPECT_EQ(renderer.sprites().paintedLastFrame(), 0);
    Renderer fresh(1.5);
    fresh.draw(stage);
    const Picture& whole = fresh.picture();
    EXPECT_TRUE(std::equal(whole.row(0), whole.row(whole.height()), renderer.picture().row(0)));
}

TEST_F(Clips, ADrawingOnAClipsLaterPageIsPaintedAheadAtItsScaleAndShowsAlike) {
    Clip& clip = open(R"(<clip name="pics" x="300" y="200"><page n="1"><image src="kit/star" w="40"/></page>
                           <page n="2"><group scale="2"><image name="later" src="portraits/Beni" w="90"/></group>
                           </page></clip>)");
    const Blueprint& later = *findBlueprint(*clip.clip("pics").sources()[1], "later");
    expectPaintedAheadAndShownAlike(stage, later.appearance.look, later.appearance.size, 3,
                                    [&] { clip.clip("pics").go(2); });
}

// A form's next screen, such as each of the eight of Ruth's CV, has its words painted between frames, so that
// the tap that turns the page shows them at once.
TEST_F(Clips, ATextOnAClipsLaterPageIsPaintedAheadAndShowsAlike) {
    Clip& clip =
        open(R"(<clip name="form" x="300" y="200"><page n="1"><label w="200" h="30">NOME</label></page>
                           <page n="2"><group scale="1.5"><heading name="later" w="300" h="30">EXPERIÊNCIA 💼</heading>
                           </group></page></clip>)");
    const Blueprint& later = *findBlueprint(*clip.clip("form").sources()[1], "later");
    expectPaintedAheadAndShownAlike(stage, later.appearance.look, later.appearance.size, 2.25,
                                    [&] { clip.clip("form").go(2); });
}

// A screen hides what it shows later, such as each voter's card as the ballots are turned, and may give it
// its drawing in code.
TEST_F(Clips, AHiddenObjectsDrawingIsPaintedAheadAndShowsWithoutRasterising) {
    Clip& clip =
        open(R"(<clip name="card" x="300" y="200"><image name="face" src="kit/star" w="90"/></clip>)");
    Node& face = clip.clip("card").child("face").hide().setDrawing("portraits/Beni");
    expectPaintedAheadAndShownAlike(stage, face.appearance().look, face.appearance().size, 1.5,
                                    [&] { face.show(); });
}

// Cards that arrive one after another are clear until each fades in, and one may be given its drawing in
// code as they appear.
TEST_F(Clips, AClearObjectsDrawingIsPaintedAheadAndShowsWithoutRasterising) {
    Clip& clip =
        open(R"(<clip name="card" x="300" y="200"><image name="face" src="kit/star" w="90"/></clip>)");
    Node& face = clip.clip("card").child("face").setAlpha(0).setDrawing("portraits/Beni");
    expectPaintedAheadAndShownAlike(stage, face.appearance().look, face.appearance().size, 1.5,
                                    [&] { face.setAlpha(0.2); });
}

// A tile that slides in from beyond the window's edge has all its words and pictures painted as it first
// shows, not each in the frame in which it crosses the edge.
TEST_F(Clips, ATileSlidingInFromBeyondTheEdgeIsPaintedAsItFirstShows) {
    open(R"(<group x="150" y="200" tween="fromLeft">
              <label x="-110" w="60" h="30">20%</label><emoji x="-60" size="30">🍅</emoji>
              <label x="90" w="100" h="30">OPINIÃO</label>
            </group>)");
    Renderer renderer(2);
    std::vector<int> painted;
    for (int frame = 0; frame < 10; ++frame, tick(1)) {
        renderer.draw(stage);
        painted.push_back(renderer.sprites().paintedLastFrame());
    }
    const auto first = std::ranges::find_if(painted, [](int count) { return count > 0; });
    ASSERT_NE(first, painted.end());
    EXPECT_EQ(*first, 3);
    EXPECT_TRUE(std::all_of(first + 1, painted.end(), [](int count) { return count == 0; })) << *first;
}

// A veil that fades in and out over the whole window repaints all of it on every frame: its parts are handed
// on in runs from the top down, each as soon as it is painted, so that the window shows the top while the
// rest is painted. A helper that a busy processor keeps waiting with a row near the top holds back all below
// it, so only some of the frames need come in more than one run.
TEST_F(Clips, AWholeRepaintIsHandedOnInRunsFromTheTopEachAsSoonAsItIsPainted) {
    open(R"(<backdrop of="tower"/><veil tween="blink"/>)");
    Renderer renderer(1.5);
    int inRuns = 0;
    for (int frame = 0; frame < 10; ++frame, tick(1)) {
        Renderer fresh(1.5);
        fresh.draw(stage);
        std::vector<Rect> handed;
        int runs = 0;
        const auto changed = renderer.draw(stage, {}, [&](std::span<const Rect> run) {
            ++runs;
            for (const Rect& area : run) {
                handed.push_back(area);
                const int left = static_cast<int>(area.left), right = static_cast<int>(area.right);
                for (int y = static_cast<int>(area.top); y < area.bottom; ++y) {
                    ASSERT_TRUE(std::equal(fresh.picture().row(y) + left, fresh.picture().row(y) + right,
                                           renderer.picture().row(y) + left))
                        << frame << ": row " << y;
                }
            }
        });
        EXPECT_EQ(handed, changed) << frame;
        ASSERT_FALSE(changed.empty()) << frame;
        EXPECT_EQ(changed.front(), (Rect{0, 0, 1200, 32})) << frame;
        inRuns += runs > 1;
    }
    if (std::thread::hardware_concurrency() > 1) {
        EXPECT_GT(inRuns, 0);
    }
}

TEST(Typesetting, TextWrapsThenShrinksAndNeverLeavesItsBox) {
    const Text text{.words = "A votação do calabouço vai começar", .size = 20};
    EXPECT_EQ(typeset(text, {400, 24}).lines.size(), 1u);
    const TextBlock wrapped = typeset(text, {200, 60});
    EXPECT_EQ(std::pair(wrapped.lines.size(), wrapped.size), std::pair(std::size_t{2}, 20.0));
    const TextBlock shrunk = typeset(text, {250, 24});
    EXPECT_TRUE(shrunk.size < 20 && !shrunk.overflows);
    const TextBlock cut = typeset({.words = std::string(200, 'm')}, {100, 24});
    EXPECT_TRUE(cut.overflows && cut.height <= 24);
}

TEST(Typesetting, ANameBreaksAtItsHyphenAndShrinkingStopsAtThirteenWhereThatFits) {
    const Text name{.words = "Homem-Pipoca", .font = Font::bold, .size = 13};
    EXPECT_EQ(typeset(name, {68, 31}).lines, (std::vector<std::string>{"Homem-", "Pipoca"}));
    EXPECT_EQ(typeset({.words = "Prepare-se", .font = Font::bold, .size = 13}, {50, 31}).lines.size(), 1u);
    // A step of 4% would go from 13.4 straight to 12.86.
    EXPECT_EQ(typeset({.words = "Homem-Pipoca", .font = Font::bold, .size = 13.4}, {90, 16}).size, 13);
}

// A text's picture holds its ink and no clear margin around it, where its box places it.
TEST(Typesetting, ATextIsPaintedAsLargeAsItsInkWhereItsBoxPlacesIt) {
    constexpr double kScale = 2;
    constexpr Size kBox{300, 60};
    const Text plain{.words = "Eu também não gosto de reinar", .size = 20};
    Text outlined = plain;
    outlined.outline = {0, 0, 0, 255};
    Text twoLines{.words = "ÁRBITRO\nçãõ fffi 👑", .size = 22, .across = Align::start};
    for (const Text& text : {plain, outlined, twoLines}) {
        const Sprite sprite = paintText(text, kBox, kScale);
        const Picture& picture = sprite.picture;
        ASSERT_GT(picture.width(), 0) << text.words;
        EXPECT_EQ(picture.inkedBox(), picture.rect()) << text.words;
        // Within the box, and centred in it or at its start as the text asks, give or take the letters'
        // tails and accents.
        const Rect inked{sprite.corner.x, sprite.corner.y, sprite.corner.x + picture.width(),
                         sprite.corner.y + picture.height()};
        const Rect box = Rect::around({}, {kBox.width * kScale, kBox.height * kScale});
        EXPECT_EQ(box.intersection(inked), inked) << text.words;
        EXPECT_NEAR(inked.centre().y, 0, 8) << text.words;
        if (text.across == Align::start) {
            EXPECT_NEAR(inked.left, box.left, 4) << text.words;
        } else {
            EXPECT_NEAR(inked.centre().x, 0, 3) << text.words;
        }
    }
}

}  // namespace
}  // namespace vorlane
