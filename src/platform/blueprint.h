#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/look.h"
#include "platform/tween.h"

namespace vorlane {

class Kit;

/// One element of a layout, read and checked once, from which objects are made afresh on every entry.
struct Blueprint {
    enum class Kind { object, clip, page };

    /// The whole of `assets/layouts/<layout>.xml`, as a clip.
    static const Blueprint& ofLayout(const std::string& layout);
    /// One part of a kit, for objects that code adds.
    static const Blueprint& ofPart(const Kit& kit, const Element& use);
    /// How many layouts have been compiled so far.
    static std::size_t layoutsCompiled();

    bool covers(int page) const;

    Kind kind = Kind::object;
    const Kit* kit = nullptr;
    /// The element's tag, words and the attributes that the fields below do not hold, without its children.
    Element source;
    Appearance appearance;
    std::vector<const Tween*> tweens;
    int delay = 0;
    /// Keyed to the pages of the clip that holds the object. Few have one, and a tween is large.
    std::shared_ptr<const Tween> motion;
    std::vector<Blueprint> children;

    // A clip's.
    int pageCount = 1;
    std::map<std::string, int, std::less<>> labels;

    // A page's.
    std::vector<std::pair<int, int>> ranges;
    bool kept = false;     ///< Its objects stay while the clip jumps between its pages.
    bool through = false;  ///< Taps get past the open panel.
};

}  // namespace vorlane
