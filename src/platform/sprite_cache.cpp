#include "platform/sprite_cache.h"

#include <algorithm>
#include <cmath>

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
constexpr int kSteadyFrames = 10;            ///< A scale held this long is the object's own for now.
constexpr std::size_t kPaintedLooks = 4096;  ///< Looks whose last scale is kept.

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

Sprite paint(const Look& look, Size box, double scale) {
    if (const auto* text = std::get_if<Text>(&look)) return paintText(*text, box, scale);
    const int width = std::max(1, static_cast<int>(std::lround(box.width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(box.height * scale)));
    const auto* drawing = std::get_if<Drawing>(&look);
    return {drawing ? Picture::of(*drawing, width, height, scale)
                    : Picture::of(std::get<Shape>(look), width, height, scale),
            {-width / 2.0, -height / 2.0}};
}

/// Drops the clear margins, which would be blended and repainted for nothing.
Sprite tightened(Sprite sprite) {
    const Rect box = sprite.picture.inkedBox();
    if (box == sprite.picture.rect()) return sprite;
    return {sprite.picture.cropped(box), sprite.corner + Point{box.left, box.top}};
}

}  // namespace

SpriteCache::SpriteCache(Budget budget) : budget_(budget) {
#ifdef __GLIBC__
    // Freed pictures are kept for the next ones: fresh pages from the system cost more than filling them
    // does.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 8 << 20);
    // Threads that rasterise would each keep a heap of their own, which the game's would not reuse.
    mallopt(M_ARENA_MAX, 1);
#endif
}

std::shared_ptr<const Sprite> SpriteCache::get(const Look& look, Size box, double scale, bool grey) {
    writeKey(key_, look, box, scale, grey);
    Sprite fresh;
    if (const auto known = entries_.find(key_); known == entries_.end()) {
        fresh = tightened(paint(look, box, scale));
        std::string unscaled;
        writeKey(unscaled, look, box, 0, grey);
        painted_[std::move(unscaled)] = scale;
        if (grey) fresh.picture.drainColour();
        churned_ += fresh.picture.bytes();
        ready_.push_front({.key = key_, .corner = fresh.corner});
        entries_[ready_.front().key] = ready_.begin();
        used_.packed += kEntryBytes;
    } else if (const auto entry = known->second; entry->sprite) {
        ready_.splice(ready_.begin(), ready_, entry);
        return entry->sprite;
    } else {
        fresh = {entry->packed.unpacked(), entry->corner};
        ready_.splice(ready_.begin(), packed_, entry);
    }
    fresh.picture.noteOpacity();
    used_.ready += fresh.picture.bytes();
    return ready_.front().sprite = std::make_shared<Sprite>(std::move(fresh));
}

SpriteCache::Near SpriteCache::near(const Look& look, Size box, double scale, bool grey) {
    writeKey(key_, look, box, scale, grey);
    const auto before = stretchedBefore_.find(key_);
    const int held = before == stretchedBefore_.end() ? 0 : before->second;
    if (!entries_.contains(key_) && held < kSteadyFrames) {
        std::string wanted = key_;
        writeKey(key_, look, box, 0, grey);
        const auto painted = painted_.find(key_);
        const double stretch = painted == painted_.end() ? 0 : scale / painted->second;
        if (stretch >= kMostShrink && stretch <= kMostStretch) {
            writeKey(key_, look, box, painted->second, grey);
            if (const auto known = entries_.find(key_); known != entries_.end() && known->second->sprite) {
                stretched_[std::move(wanted)] = held + 1;
                ready_.splice(ready_.begin(), ready_, known->second);
                return {known->second->sprite, painted->second};
            }
        }
    }
    return {get(look, box, scale, grey), scale};
}

void SpriteCache::trim() {
    stretchedBefore_.swap(stretched_);
    stretched_.clear();
    if (painted_.size() > kPaintedLooks) painted_.clear();
    while (used_.ready > budget_.ready && ready_.back().sprite.use_count() == 1) {
        Entry& oldest = ready_.back();
        if (oldest.packed.bytes() == 0) {
            oldest.packed = PackedPicture(oldest.sprite->picture);
            used_.packed += oldest.packed.bytes();
        }
        used_.ready -= oldest.sprite->picture.bytes();
        churned_ += oldest.sprite->picture.bytes();
        oldest.sprite.reset();
        packed_.splice(packed_.begin(), ready_, std::prev(ready_.end()));
    }
    for (; used_.packed > budget_.packed && !packed_.empty(); packed_.pop_back()) {
        used_.packed -= packed_.back().packed.bytes() + kEntryBytes;
        churned_ += packed_.back().packed.bytes();
        entries_.erase(packed_.back().key);
    }
    if (churned_ < kReturnedBytes) return;
    churned_ = 0;
#ifdef __GLIBC__
    // Painting and dropping pictures leaves holes of every size in the heap, which it keeps; a long game
    // would end up holding its busiest screens' worth of memory for good.
    malloc_trim(0);
#endif
}

}  // namespace vorlane
