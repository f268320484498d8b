#include "platform/sprite_cache.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "platform/assets.h"
#include "platform/pages.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vorlane {
namespace {

constexpr std::size_t kEntryBytes = 300;  ///< Roughly what an entry takes beside its pixels.
/// What may be painted or dropped before the heap gives its free pages back.
constexpr std::size_t kReturnedBytes = 32 << 20;
/// How far a sprite may be stretched while its object's scale changes: more would blur it, and a sprite
/// shrunk to less than half would lose its fine lines.
constexpr double kMostStretch = 1.25;
constexpr double kMostShrink = 0.5;
constexpr double kMostStretchAwhile = 2;        ///< For a drawing, until it is painted at its scale.
constexpr int kSteadyFrames = 10;               ///< A scale held this long is the object's own for now.
constexpr std::size_t kPaintedLooks = 4096;     ///< Looks whose last scales are kept.
constexpr std::size_t kMostForeseen = 256;      ///< Drawings waiting to be painted ahead, at most.
constexpr std::size_t kMostForeseenTexts = 64;  ///< Texts waiting to be painted ahead, at most.
/// What painting texts ahead may take of the time between a frame that paints nothing and the next tick.
constexpr std::chrono::milliseconds kPaintingAhead{2};
/// What drawings painted ahead, and not shown yet, may take: they are dropped before any that was shown.
constexpr std::size_t kAheadBytes = 4 << 20;
/// The most pixels of a drawing painted ahead. A larger one would keep too much memory in passing, while
/// the frames give it back.
constexpr double kLargestAhead = 600 * 600;

template <class... Values>
void append(std::string& key, const Values&... values) {
    (key.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
}

void writeKey(std::string& key, const Look& look, Size box, double scale, bool grey) {
    key.clear();
    append(key, look.index(), box.width, box.height, scale, grey);
    if (const auto* drawing = std::get_if<Drawing>(&look)) {
        append(key, drawing->radius);
        key += drawing->source;
    } else if (const auto* shape = std::get_if<Shape>(&look)) {
        append(key, shape->oval, shape->radius, shape->fill, shape->fillBottom, shape->stroke, shape->line);
    } else if (const auto* text = std::get_if<Text>(&look)) {
        append(key, text->font, text->size, text->color, text->outline, text->across, text->down);
        key += text->shown();
    }
}

Sprite paint(const Look& look, Size box, double scale, bool threads = true) {
    if (const auto* text = std::get_if<Text>(&look)) return paintText(*text, box, scale);
    const int width = std::max(1, static_cast<int>(std::lround(box.width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(box.height * scale)));
    const auto* drawing = std::get_if<Drawing>(&look);
    return {drawing ? Picture::of(*drawing, width, height, scale, Picture::kMostBands, threads)
                    : Picture::of(std::get<Shape>(look), width, height, scale),
            {-width / 2.0, -height / 2.0}};
}

/// The most that painting a look takes at once: a drawing's bands are rasterised apart and copied in, a
/// text's lines are set apart and copied in, and a picture's clear margins are cut off by copying what is
/// left.
std::size_t paintingBytes(const Look& look, Size box, double scale) {
    const double width = std::max(1.0, std::round(box.width * scale));
    const double height = std::max(1.0, std::round(box.height * scale));
    const int copies = std::holds_alternative<Drawing>(look) ? 3 : 2;
    return copies * static_cast<std::size_t>(width * height) * sizeof(std::uint32_t);
}

/// True for a drawing small enough to be painted by the thread that paints ahead, and shown stretched until
/// it is.
bool paintedLater(const Look& look, Size box, double scale) {
    return std::holds_alternative<Drawing>(look) && box.width * box.height * scale * scale <= kLargestAhead;
}

/// Drops the clear margins, which would be blended and repainted for nothing.
Sprite tightened(Sprite sprite) {
    const Rect box = sprite.picture.inkedBox();
    if (box == sprite.picture.rect()) return sprite;
    return {sprite.picture.cropped(box), sprite.corner + Point{box.left, box.top}};
}

}  // namespace

SpriteCache::SpriteCache(Budget budget) : budget_(budget), painted_(kPaintedLooks) {
#ifdef __GLIBC__
    // What else is large is mostly taken in passing, many times a frame: pages of its own would cost each
    // its faults and a call to give them back.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 8 << 20);
    // Threads that rasterise would each keep a heap of their own, which the game's would not reuse. With one
    // heap for all, though, a frame would often wait for the thread that paints ahead to let go of it, and
    // on a busy processor be woken a scheduler tick later: two keep most of that wait away, at the cost of
    // about a megabyte.
    mallopt(M_ARENA_MAX, 2);
#endif
}

std::shared_ptr<const Sprite> SpriteCache::get(const Look& look, Size box, double scale, bool grey) {
    writeKey(key_, look, box, scale, grey);
    const auto known = entries_.find(key_);
    if (known != entries_.end() && known->second->sprite) {
        known->second->shown = frame_;
        ready_.splice(ready_.begin(), ready_, known->second);
        return known->second->sprite;
    }
    // Room is made first, for the painting as well, so that a frame never holds more than the budget and
    // what it shows.
    makeRoom(known != entries_.end() ? known->second->packed.unpackedBytes()
                                     : paintingBytes(look, box, scale));
    Sprite fresh;
    if (known == entries_.end()) {
        fresh = tightened(paint(look, box, scale));
        ++paintedLately_;
        notePainted(look, box, scale, grey);
        if (grey) fresh.picture.drainColour();
        churned_ += fresh.picture.bytes();
        ready_.push_front({.key = key_, .corner = fresh.corner});
        entries_[ready_.front().key] = ready_.begin();
        used_.packed += kEntryBytes;
    } else if (const auto entry = known->second; std::exchange(entry->foreseen, false)) {
        // From now on it counts as any other.
        notePainted(look, box, scale, grey);
        aheadBytes_ -= entry->packed.bytes() + kEntryBytes;
        used_.packed += entry->packed.bytes() + kEntryBytes;
        fresh = {entry->packed.unpacked(), entry->corner};
        ready_.splice(ready_.begin(), ahead_, entry);
    } else {
        fresh = {entry->packed.unpacked(), entry->corner};
        ready_.splice(ready_.begin(), packed_, entry);
    }
    fresh.picture.noteInk();
    used_.ready += fresh.picture.bytes();
    ready_.front().shown = frame_;
    return ready_.front().sprite = std::make_shared<Sprite>(std::move(fresh));
}

void SpriteCache::want(const Look& look, Size box, double scale, bool grey) {
    // One that is shown stretched is wanted at the scale it was painted at.
    writeKey(key_, look, box, scale, grey);
    if (!entries_.contains(key_)) {
        if (const std::optional<double> painted = stretchedFrom(look, box, scale, grey)) {
            writeKey(key_, look, box, *painted, grey);
            markShown();
        }
    }
    writeKey(key_, look, box, scale, grey);
    markShown();
}

void SpriteCache::markShown() {
    if (const auto known = entries_.find(key_); known != entries_.end()) known->second->shown = frame_;
}

SpriteCache::Near SpriteCache::near(const Look& look, Size box, double scale, bool grey) {
    writeKey(key_, look, box, scale, grey);
    const auto before = stretchedBefore_.find(key_);
    const int held = before == stretchedBefore_.end() ? 0 : before->second;
    const auto* drawing = std::get_if<Drawing>(&look);
    // A drawing takes long to paint, so once its scale holds, or it has grown past what a stretch hides,
    // it is painted by the thread that paints ahead, and stays stretched until that is done.
    const bool later = paintedLater(look, box, scale);
    if (!entries_.contains(key_) && (held < kSteadyFrames || later)) {
        std::string wanted = key_;
        if (const std::optional<double> at = stretchedFrom(look, box, scale, grey)) {
            const auto sprite = get(look, box, *at, grey);
            if (held >= kSteadyFrames || scale / *at > kMostStretch)
                paintSoon(*drawing, box, scale, grey, wanted);
            stretched_[std::move(wanted)] = held + 1;
            return {sprite, *at};
        }
    }
    return {get(look, box, scale, grey), scale};
}

std::optional<double> SpriteCache::stretchedFrom(const Look& look, Size box, double scale, bool grey) {
    const bool later = paintedLater(look, box, scale);
    writeKey(key_, look, box, 0, grey);
    const Scales* painted = painted_.find(std::hash<std::string>{}(key_));
    for (std::size_t i = 0; painted && i < painted->count; ++i) {
        const double at = painted->latest[i];
        const double stretch = scale / at;
        if (stretch < kMostShrink || stretch > (later ? kMostStretchAwhile : kMostStretch)) continue;
        writeKey(key_, look, box, at, grey);
        // A packed drawing is quicker to unpack than to paint.
        if (const auto known = entries_.find(key_);
            known != entries_.end() && (known->second->sprite || later))
            return at;
    }
    return std::nullopt;
}

void SpriteCache::paintSoon(const Drawing& drawing, Size box, double scale, bool grey,
                            const std::string& key) {
    if (!queued_.insert(key).second) return;
    const std::lock_guard lock(mutex_);
    handed_.push_front(
        {.key = key, .drawing = drawing, .box = box, .scale = scale, .grey = grey, .soon = true});
    if (!painter_.joinable())
        painter_ = std::jthread([this](const std::stop_token& stop) { serveJobs(stop); });
    wake_.notify_one();
}

void SpriteCache::notePainted(const Look& look, Size box, double scale, bool grey) {
    std::string unscaled;
    writeKey(unscaled, look, box, 0, grey);
    const std::size_t hash = std::hash<std::string>{}(unscaled);
    Scales* scales = painted_.find(hash);
    if (!scales) scales = &painted_.keep(hash, {});
    auto& latest = scales->latest;
    const auto end = latest.begin() + static_cast<std::ptrdiff_t>(scales->count);
    auto last = std::find(latest.begin(), end, scale);
    if (last == end && scales->count < Scales::kKept) ++scales->count;
    if (last == latest.end()) --last;
    std::rotate(latest.begin(), last, last + 1);
    latest.front() = scale;
}

bool SpriteCache::holds(const Look& look, Size box, double scale, bool grey) {
    writeKey(key_, look, box, scale, grey);
    return entries_.contains(key_);
}

void SpriteCache::foresee(const Drawing& drawing, Size box, double scale, bool grey, const void* owner) {
    if (drawing.source.empty() || box.empty() || queued_.size() >= kMostForeseen ||
        box.width * box.height * scale * scale > kLargestAhead)
        return;
    writeKey(key_, drawing, box, scale, grey);
    if (entries_.contains(key_) || queued_.contains(key_)) return;
    queued_.insert(key_);
    // The latest first: those of a screen left behind wait.
    foreseen_.push_front(
        {.key = key_, .drawing = drawing, .box = box, .scale = scale, .grey = grey, .owner = owner});
}

void SpriteCache::foresee(const Text& text, Size box, double scale, bool grey, const void* owner) {
    if (text.words.empty() || box.empty() || foreseenTexts_.size() >= kMostForeseenTexts) return;
    writeKey(key_, text, box, scale, grey);
    if (entries_.contains(key_) ||
        std::ranges::any_of(foreseenTexts_, [&](const TextJob& job) { return job.key == key_; }))
        return;
    foreseenTexts_.push_back(
        {.key = key_, .text = text, .box = box, .scale = scale, .grey = grey, .owner = owner});
}

void SpriteCache::paintAhead() {
    if (paintedLastFrame_ > 0) return;
    const auto end = std::chrono::steady_clock::now() + kPaintingAhead;
    while (!foreseenTexts_.empty() && std::chrono::steady_clock::now() < end) {
        TextJob job = std::move(foreseenTexts_.front());
        foreseenTexts_.pop_front();
        if (entries_.contains(job.key)) continue;
        Sprite sprite = tightened(paintText(job.text, job.box, job.scale));
        if (job.grey) sprite.picture.drainColour();
        churned_ += sprite.picture.bytes();
        keepAhead(std::move(job.key), PackedPicture(sprite.picture), sprite.corner, job.text, job.box,
                  job.scale, job.grey);
    }
}

void SpriteCache::warm(bool idle, const std::unordered_set<const void*>& shown) {
    std::vector<Job> done;
    {
        const std::lock_guard lock(mutex_);
        done.swap(done_);
        // A busy frame takes back what has not been started, so as to have the processors to itself.
        if (!idle || !std::ranges::all_of(
                         handed_, [&](const Job& job) { return job.soon || shown.contains(job.owner); })) {
            // Those wanted on the screen now stay.
            const auto soon = std::ranges::stable_partition(handed_, &Job::soon).begin() - handed_.begin();
            for (; std::ssize(handed_) > soon; handed_.pop_back())
                foreseen_.push_front(std::move(handed_.back()));
        }
    }
    for (Job& job : done) keep(std::move(job));
    // A drawing that was shown meanwhile has been painted already, and one whose object is gone is not
    // wanted any more.
    std::erase_if(foreseen_, [&](const Job& job) {
        const bool dropped = entries_.contains(job.key) || !shown.contains(job.owner);
        if (dropped) queued_.erase(job.key);
        return dropped;
    });
    std::erase_if(foreseenTexts_, [&](const TextJob& job) {
        return entries_.contains(job.key) || !shown.contains(job.owner);
    });
    if (!idle || foreseen_.empty()) return;
    {
        const std::lock_guard lock(mutex_);
        for (; !foreseen_.empty(); foreseen_.pop_front()) handed_.push_back(std::move(foreseen_.front()));
    }
    if (!painter_.joinable())
        painter_ = std::jthread([this](const std::stop_token& stop) { serveJobs(stop); });
    wake_.notify_one();
}

void SpriteCache::keep(Job job) {
    queued_.erase(job.key);
    churned_ += job.painted;
    if (job.packed.bytes() == 0 || entries_.contains(job.key)) return;
    keepAhead(std::move(job.key), std::move(job.packed), job.corner, job.drawing, job.box, job.scale,
              job.grey);
}

void SpriteCache::keepAhead(std::string key, PackedPicture packed, Point corner, const Look& look, Size box,
                            double scale, bool grey) {
    // An object shown at a scale near this one is drawn with it, stretched, until it is painted at its own,
    // rather than painted in that frame.
    notePainted(look, box, scale, grey);
    aheadBytes_ += packed.bytes() + kEntryBytes;
    ahead_.push_front(
        {.key = std::move(key), .packed = std::move(packed), .corner = corner, .foreseen = true});
    entries_[ahead_.front().key] = ahead_.begin();
    for (; aheadBytes_ > kAheadBytes; ahead_.pop_back()) {
        aheadBytes_ -= ahead_.back().packed.bytes() + kEntryBytes;
        churned_ += ahead_.back().packed.bytes();
        entries_.erase(ahead_.back().key);
    }
}

void SpriteCache::serveJobs(const std::stop_token& stop) {
    // Its pictures are painted and dropped at moments of its own, between and during the frames.
    pages::keepOwnPages();
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [this] { return !handed_.empty(); })) {
        Job job = std::move(handed_.front());
        handed_.pop_front();
        lock.unlock();
        // A missing drawing is left to be reported where it is shown.
        if (readAsset(drawingFile(job.drawing.source))) {
            // Its bands one after another: the frames are not to wait for processors that it would take.
            Sprite sprite = tightened(paint(job.drawing, job.box, job.scale, false));
            if (job.grey) sprite.picture.drainColour();
            job.packed = PackedPicture(sprite.picture);
            job.painted = sprite.picture.bytes() + job.packed.bytes();
            job.corner = sprite.corner;
        }
        lock.lock();
        done_.push_back(std::move(job));
    }
}

SpriteCache::~SpriteCache() = default;

void SpriteCache::endFrame() {
    ++frame_;
    paintedLastFrame_ = std::exchange(paintedLately_, 0);
    stretchedBefore_.swap(stretched_);
    stretched_.clear();
}

void SpriteCache::trim() {
    // Packed while the frame is on the screen, a sprite can be let go in the middle of the next one at no
    // cost. The oldest packed go as soon as the packed are over their budget, not once all are packed, so
    // that their pieces never take more than the budget and one picture.
    for (Entry& entry : ready_) {
        if (entry.packed.bytes() > 0) continue;
        entry.packed = PackedPicture(entry.sprite->picture);
        used_.packed += entry.packed.bytes();
        churned_ += entry.packed.bytes();
        dropOldestPacked();
    }
    makeRoom(0, false);
    dropOldestPacked();
}

void SpriteCache::makeRoom(std::size_t bytes, bool drawing) {
    // The oldest go first, and never one that this frame shows: a screen that arrives takes the room of the
    // last one's sprites, rather than holding both.
    for (auto next = ready_.end(); next != ready_.begin() && used_.ready + bytes > budget_.ready;) {
        const auto entry = std::prev(next);
        if ((drawing && entry->shown == frame_) || entry->sprite.use_count() > 1) {
            next = entry;
            continue;
        }
        putAway(entry);
    }
}

void SpriteCache::dropOldestPacked() {
    for (; used_.packed > budget_.packed && !packed_.empty(); packed_.pop_back()) {
        used_.packed -= packed_.back().packed.bytes() + kEntryBytes;
        churned_ += packed_.back().packed.bytes();
        entries_.erase(packed_.back().key);
    }
}

void SpriteCache::putAway(std::list<Entry>::iterator entry) {
    if (entry->packed.bytes() == 0) {
        entry->packed = PackedPicture(entry->sprite->picture);
        used_.packed += entry->packed.bytes();
    }
    used_.ready -= entry->sprite->picture.bytes();
    churned_ += entry->sprite->picture.bytes();
    entry->sprite.reset();
    packed_.splice(packed_.begin(), ready_, entry);
}

void SpriteCache::giveBackMemory() {
    if (churned_ < kReturnedBytes) return;
    churned_ = 0;
#ifdef __GLIBC__
    // Painting and dropping pictures leaves holes of every size in the heap, which it keeps; a long game
    // would end up holding its busiest screens' worth of memory for good.
    malloc_trim(0);
#endif
}

}  // namespace vorlane
