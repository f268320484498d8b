#pragma once

#include <array>
#include <condition_variable>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "platform/picture_packed.h"
#include "platform/recent.h"
#include "platform/typesetter.h"

namespace vorlane {

/// Keeps rasterised looks: those used lately ready to draw, and older ones packed, each within a budget.
class SpriteCache {
public:
    /// In bytes.
    struct Budget {
        std::size_t ready;
        std::size_t packed;
    };

    explicit SpriteCache(Budget budget);
    ~SpriteCache();

    /// A look in a box, at `scale` pixels a unit.
    std::shared_ptr<const Sprite> get(const Look& look, Size box, double scale, bool grey);

    /// Notes that this frame shows a look, before any is painted: room for the others is never made with it.
    void want(const Look& look, Size box, double scale, bool grey);

    struct Near {
        std::shared_ptr<const Sprite> sprite;
        double painted;  ///< The scale it was painted at.
    };
    /// The same, or, for a look whose scale changes from frame to frame, the one painted at a near scale,
    /// to be stretched: a growing object would otherwise be painted again on each frame. It is painted at
    /// its own scale once that scale has held for a moment, a drawing on the thread that paints ahead.
    Near near(const Look& look, Size box, double scale, bool grey);
    /// Ends a frame's count of what it painted and stretched.
    void endFrame();
    /// Packs what was painted lately, and then lets go of what has gone unused the longest. A sprite that is
    /// still held is spared. It can take a few milliseconds, so it waits until the frame is on the screen.
    void trim();
    /// Has the heap give its free pages back to the system once enough has been painted and dropped. It
    /// can take a few milliseconds, so it waits until the frame is on the screen.
    void giveBackMemory();

    /// Notes a drawing that an object on the screen may soon show, to be rasterised ahead of time by a
    /// thread of its own.
    void foresee(const Drawing& drawing, Size box, double scale, bool grey, const void* owner);
    /// Notes a text that a clip on the screen shows on another page, to be painted ahead between frames.
    void foresee(const Text& text, Size box, double scale, bool grey, const void* owner);
    /// Paints ahead the texts foreseen, in turn, for a moment after a frame that painted nothing: fonts are
    /// drawn on one thread, so texts are painted ahead on this one, while it would wait for the next tick.
    void paintAhead();
    /// Keeps the drawings that thread has finished, and, in a frame with little work of its own, hands it
    /// the rest, so that it takes only processor time that the frames leave. Those of objects no longer
    /// `shown` are dropped.
    void warm(bool idle, const std::unordered_set<const void*>& shown);
    /// Looks painted in this frame so far: a frame that paints none has little work of its own.
    int paintedLately() const { return paintedLately_; }
    /// Looks painted in the last frame that ended.
    int paintedLastFrame() const { return paintedLastFrame_; }
    /// What the sprites ready to draw take, in bytes.
    std::size_t readyBytes() const { return used_.ready; }
    /// True if a look is kept, ready or packed, so that showing it paints nothing.
    bool holds(const Look& look, Size box, double scale, bool grey);

private:
    struct Entry {
        std::string key;
        std::shared_ptr<const Sprite> sprite;  ///< Empty while packed.
        PackedPicture packed;
        Point corner;
        bool foreseen = false;  ///< Painted ahead of time, and not yet asked for.
        unsigned shown = 0;     ///< The frame that last wanted it.
    };

    struct Job {
        std::string key;
        Drawing drawing;
        Size box;
        double scale;
        bool grey;
        const void* owner;
        bool soon = false;     ///< Wanted on the screen now, where it is shown stretched meanwhile.
        PackedPicture packed;  ///< Painted ahead and put away, as it may not be shown for a while.
        Point corner;
        std::size_t painted = 0;  ///< The bytes it took on the way.
    };

    /// Puts away the oldest sprites that nothing holds until `bytes` more fit in the budget, sparing those
    /// that this frame shows while it is drawn.
    void makeRoom(std::size_t bytes, bool drawing = true);
    void putAway(std::list<Entry>::iterator entry);
    /// Lets go of the packed ones unused the longest while the packed are over their budget.
    void dropOldestPacked();
    void markShown();
    void notePainted(const Look& look, Size box, double scale, bool grey);
    /// The scale of a sprite kept of a look that it can be drawn from, stretched, at `scale`, if any: the
    /// latest painted of those near enough.
    std::optional<double> stretchedFrom(const Look& look, Size box, double scale, bool grey);
    void paintSoon(const Drawing& drawing, Size box, double scale, bool grey, const std::string& key);
    void keep(Job job);
    /// Keeps a look painted ahead of time, packed, dropping the oldest of those while they are over budget.
    void keepAhead(std::string key, PackedPicture packed, Point corner, const Look& look, Size box,
                   double scale, bool grey);
    void serveJobs(const std::stop_token& stop);

    std::list<Entry> ready_;  ///< The latest first, as is the next.
    std::list<Entry> packed_;
    std::list<Entry> ahead_;  ///< Packed, painted ahead of time and not yet asked for.
    std::size_t aheadBytes_ = 0;
    std::unordered_map<std::string_view, std::list<Entry>::iterator> entries_;
    Budget budget_;
    Budget used_{};
    std::size_t churned_ = 0;  ///< Bytes painted or dropped since the heap last gave its free pages back.
    std::string key_;
    /// The last few scales that a look was painted at, the latest first: an object that grows and shrinks
    /// again and again, such as a prize that pops out of each rock, meets the same few.
    struct Scales {
        static constexpr std::size_t kKept = 4;
        std::array<double, kKept> latest{};
        std::size_t count = 0;
    };
    /// The scales that each look was last painted at, by a hash of its key without the scale. Two looks of
    /// one hash would only have one's scales tried for the other, whose sprite at each is then sought by its
    /// whole key.
    Recent<std::size_t, Scales> painted_;
    /// The looks shown stretched in this frame and the last, each with the frames it has held its scale.
    std::unordered_map<std::string, int> stretched_;
    std::unordered_map<std::string, int> stretchedBefore_;
    int paintedLately_ = 0;
    int paintedLastFrame_ = 0;
    unsigned frame_ = 0;

    std::deque<Job> foreseen_;  ///< Waiting to be handed over, the latest first.
    /// Texts waiting to be painted ahead, in the order foreseen: a form's next page comes first.
    struct TextJob {
        std::string key;
        Text text;
        Size box;
        double scale;
        bool grey;
        const void* owner;
    };
    std::deque<TextJob> foreseenTexts_;
    std::unordered_set<std::string> queued_;  ///< The keys of all foreseen and not yet kept.
    // Shared with the thread that paints ahead.
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Job> handed_;
    std::vector<Job> done_;
    std::jthread painter_;  ///< Made for the first drawing handed over; last, so that it stops first.
};

}  // namespace vorlane
