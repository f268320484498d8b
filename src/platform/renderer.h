#pragma once

#include <semaphore.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <thread>
#include <tuple>
#include <unordered_set>

#include "platform/sprite_cache.h"

namespace vorlane {

struct Blueprint;
class Clip;
class Node;
class Stage;

/// Threads that share out numbered jobs with the one that asks, and return when all are done. The one that
/// asks takes no lock and never sleeps for the others, and wakes no more of them than it has work for: on a
/// busy processor, a thread that sleeps, or one woken beside it, may cost it a whole scheduler tick, longer
/// than a frame. A thread that wakes late finds nothing left to do.
class Helpers {
public:
    explicit Helpers(int count);
    ~Helpers();

    int count() const { return static_cast<int>(threads_.size()); }
    /// Runs `job` for each number below `jobs`, with as many as `helping` of the threads. `meanwhile` runs on
    /// this thread after each job that it does itself, and again and again while it waits for the others.
    void forEach(int jobs, int helping, const std::function<void(int)>& job,
                 const std::function<void()>& meanwhile = {});

private:
    /// Does jobs until none is left unclaimed, and after each runs `meanwhile`, if there is one.
    void serve(const std::function<void()>* meanwhile = nullptr);
    /// Sleeps until woken, and helps, again and again.
    void wait();

    /// The round in its upper half, then the next job and the number of jobs. A job is claimed by moving the
    /// next job on, which fails for a thread that still looks at a round that is over.
    std::atomic<std::uint64_t> ticket_ = 0;
    std::atomic<const std::function<void(int)>*> job_ = nullptr;
    std::atomic<int> done_ = 0;
    /// Counts the wake-ups asked for, each taken by one thread; a thread that was busy takes it later, to no
    /// harm.
    sem_t wake_;
    std::atomic<bool> stopping_ = false;
    std::vector<std::jthread> threads_;
};

/// Draws the stage into a picture. It compares each frame with the last and repaints only what differs, so a
/// screen where nothing moves costs nothing, and a window, a test and a screenshot all get the same pixels.
class Renderer {
public:
    /// `scale` is pixels a stage unit. Without `tweened`, every object is drawn where its layout puts it, as
    /// taps and overlaps take it, and at its own scale, for checks that judge the screen at rest.
    explicit Renderer(double scale, bool tweened = true);

    /// Brings the picture up to date, and returns the parts of it that changed. Each part is also handed to
    /// `repainted` as soon as it is done, on the thread that painted it, so that it can be copied out at
    /// once; and `finished` gets them all, on this thread, in runs from the top down, each run as soon as all
    /// of it is repainted and handed on, so that the top of a busy frame can be on the screen while the rest
    /// is painted.
    using Repainted = std::function<void(const Rect&)>;
    using Finished = std::function<void(std::span<const Rect>)>;
    std::vector<Rect> draw(const Stage& stage, const Repainted& repainted = {},
                           const Finished& finished = {});
    const Picture& picture() const { return picture_; }
    /// Does what can wait until the frame is on the screen.
    void afterFrame() {
        sprites_.paintAhead();
        sprites_.trim();
        sprites_.giveBackMemory();
    }
    /// Draws from now on into `canvas`, of the picture's size, such as the window's own memory, so that a
    /// frame needs no copying to be shown. The next frame paints it whole.
    void drawInto(Picture canvas);
    double scale() const { return scale_; }
    /// What it has rasterised, and is rasterising ahead of time.
    SpriteCache& sprites() { return sprites_; }

private:
    /// One sprite, or one flat box when there is none, at its place in the picture.
    struct Stroke {
        std::shared_ptr<const Sprite> sprite;
        Transform place;
        Color color;
        Rect area;
        Rect hides;  ///< The part of its area where nothing beneath it shows.

        bool operator==(const Stroke&) const = default;
    };

    /// A stroke of the last frame, which no longer holds its sprite: the cache may let that go while a new
    /// screen's sprites are painted.
    struct PastStroke {
        explicit PastStroke(const Stroke& stroke);
        bool operator==(const Stroke& stroke) const;

        std::weak_ptr<const Sprite> sprite;  ///< Its memory is freed once the cache lets it go.
        Rect own;                            ///< The sprite's picture.
        double reach;                        ///< How far from its centre its ink lies.
        Transform place;
        Color color;
        Rect area;
    };

    /// What an object takes over from those around it.
    struct Context {
        Transform place;
        double restingScale;  ///< The scale without tweens: sprites are rasterised for it, and stretched from
                              ///< it.
        Color tint;
        double alpha;
        bool grey;
        Rect clip;
        const void* owner = nullptr;  ///< The source of the innermost clip.
        Transform resting;            ///< The place without tweens, where an object is arriving at.
    };

    void collect(const Node& node, Context context);
    void foresee(const Clip& clip, const Context& context);
    void foreseeHidden(const Node& node, double restingScale, bool grey, const void* owner);
    void foresee(const Blueprint& blueprint, const Blueprint* owner, double restingScale, bool grey,
                 int shownPage);
    double spriteScale(double restingScale) const;
    void addStroke(const Look& look, Size box, const Context& context);
    /// Paints ahead the sprite of an object that lies outside the picture but is on its way in.
    void prepareArriving(const Look& look, Size box, const Context& context);
    bool addWideBox(const Shape& shape, Size box, double scale, Color color, const Context& context);
    void addSprite(const std::shared_ptr<const Sprite>& sprite, const Transform& place, Color color,
                   const Rect& clip);
    std::vector<Rect> damage() const;
    /// Where a sprite placed so, and so tinted, hides all that lies beneath it, within `area`: what a sprite
    /// of a box with round corners hides but for the rows of its corners, for one.
    static Rect hiddenBy(const Sprite& sprite, const Transform& place, Color color, const Rect& area);
    void repaintRow(std::span<const Rect> areas, const Repainted& repainted);
    void repaint(const Rect& area, const std::vector<const Stroke*>& strokes);

    double scale_;
    bool tweened_;
    Picture picture_;
    SpriteCache sprites_;
    std::vector<Stroke> strokes_;
    std::vector<PastStroke> previous_;
    bool marking_ = false;  ///< Only noting the sprites that the frame shows, before it paints any.
    const Node* pressed_ = nullptr;
    const Node* focus_ = nullptr;
    std::optional<Helpers> helpers_;  ///< Made for the first busy frame.
    /// The clips drawn in this frame and the last, each by its layouts, page, scale and greyness: one that
    /// is new, or on a new page, has the drawings of its other pages painted ahead.
    using Seen = std::tuple<const Blueprint*, const Blueprint*, int, double, bool>;
    std::set<Seen> seen_;
    std::set<Seen> seenBefore_;
    std::unordered_set<const void*> shownClips_;  ///< This frame's, by the element each was made from.
};

}  // namespace vorlane
