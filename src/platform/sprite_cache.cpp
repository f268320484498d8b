#include "platform/sprite_cache.h"

#include <algorithm>
#include <cmath>

namespace vorlane {
namespace {

template <class... Values>
void append(std::string& key, const Values&... values) {
    (key.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
}

std::string keyOf(const Look& look, Size box, double scale, bool grey) {
    std::string key;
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
    return key;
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

}  // namespace

std::shared_ptr<const Sprite> SpriteCache::get(const Look& look, Size box, double scale, bool grey) {
    Entry& entry = entries_[keyOf(look, box, scale, grey)];
    if (!entry.sprite) {
        Sprite sprite = paint(look, box, scale);
        if (grey) sprite.picture.drainColour();
        sprite.picture.noteOpacity();
        bytes_ += sprite.picture.bytes();
        entry.sprite = std::make_shared<Sprite>(std::move(sprite));
    }
    entry.lastUsed = frame_;
    return entry.sprite;
}

void SpriteCache::endFrame(std::size_t budget) {
    if (bytes_ > budget) {
        std::vector<decltype(entries_)::iterator> idle;
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
            if (entry->second.lastUsed != frame_) idle.push_back(entry);
        }
        std::ranges::sort(idle, {}, [](auto entry) { return entry->second.lastUsed; });
        for (auto entry = idle.begin(); entry != idle.end() && bytes_ > budget; ++entry) {
            if ((*entry)->second.sprite) bytes_ -= (*entry)->second.sprite->picture.bytes();
            entries_.erase(*entry);
        }
    }
    ++frame_;
}

}  // namespace vorlane
