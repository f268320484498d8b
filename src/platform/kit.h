#pragma once

#include <map>
#include <string>

#include "platform/assets.h"
#include "platform/tween.h"

namespace vorlane {

/// The parts, colours and tweens that a layout file can use by name: its own, then those of its folder's
/// `kit.xml`, then the game's. It turns the file's elements into ones made of primitives alone.
class Kit {
public:
    /// The kit of `assets/layouts/<layout>.xml`, read once.
    static const Kit& of(const std::string& layout);

    Kit(std::string name, Element file, const Kit* outer);

    const std::string& name() const { return name_; }
    const Element& file() const { return file_; }

    /// An element with its parts, repeats and expressions written out.
    Element expand(const Element& element) const;

    /// Reads "#rrggbb" or a colour's name, then "+20" (lighter), "-20" (darker) or "/50" (half clear).
    Color color(const std::string& text) const;
    const Tween* tween(const std::string& tweenName) const;

private:
    using Children = std::vector<Element>;

    void expandInto(Children& out, const Element& element, const Element& values, const Children* slot) const;
    Element expandPart(const Element& definition, Element use) const;
    const Element* definition(const std::string& tag) const;

    std::string name_;
    Element file_;
    const Kit* outer_;
    std::map<std::string, const Element*> parts_;
    std::map<std::string, Color> colors_;
    std::map<std::string, Tween> tweens_;
};

}  // namespace vorlane
