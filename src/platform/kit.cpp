/*
 * Reads layout files and rewrites their elements until the parts used in them are replaced by what
 * they are made of. Each kit links to an outer one, and names are looked up along that chain, the
 * nearest first. `expandInto` fills in expressions, drops or repeats elements and expands
 * children; `expandPart` then merges the use of a part with its definition and goes on through the
 * definitions that one builds on.
 */
#include "platform/kit.h"

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <memory>

#include "platform/expression.h"
#include "platform/log.h"
#include "platform/strings.h"

namespace vorlane {
namespace {

constexpr const char* kGameKit = "kit";

// Only the three colour channels move: a channel of 55 at +20 goes to 55 + 0.2 * 200 = 95.
Color towards(Color color, int level, double share) {
    const auto mix = [&](std::uint8_t c) { return static_cast<std::uint8_t>(std::lerp(c, level, share)); };
    return {mix(color.r), mix(color.g), mix(color.b), color.a};
}

// For `menu/start` this is `menu/kit` if that file exists, else the game's kit. `menu/kit` itself
// goes to the game's, which has no outer one, so the chain ends. The file is looked for first
// because `Kit::of` would report a missing one as a bug.
const Kit* outerKit(const std::string& layout) {
    if (layout == kGameKit) return nullptr;
    const std::string folderKit = layout.substr(0, layout.find('/')) + "/kit";
    const bool usable = layout != folderKit && readAsset("layouts/" + folderKit + ".xml");
    return &Kit::of(usable ? folderKit : kGameKit);
}

}  // namespace

const Kit& Kit::of(const std::string& layout) {
    static std::map<std::string, std::unique_ptr<Kit>> kits;
    // Building a kit can call this function again for the outer kit and add entries. The reference
    // survives that, as a map's elements do not move. Kits are not erased either, so pointers to
    // them last.
    std::unique_ptr<Kit>& kit = kits[layout];
    if (!kit) {
        const std::string file = "layouts/" + layout + ".xml";
        const auto xml = readAsset(file);
        if (!xml) bug("missing " + file);
        Element root = parseXml(xml.value_or("<layout/>"), file).value_or(Element{"layout", {}, {}, {}});
        kit = std::make_unique<Kit>(layout, std::move(root), outerKit(layout));
    }
    return *kit;
}

Kit::Kit(std::string name, Element file, const Kit* outer)
    : name_(std::move(name)), file_(std::move(file)), outer_(outer) {
    for (const Element& element : file_.children) {
        // Parts point into `file_`, so a kit must not be copied or moved. A colour can build on
        // those above it in the file or in an outer kit. Of two parts or colours with one name the
        // last holds, of two tweens the first.
        if (element.tag == "define") parts_[element["name"]] = &element;
        if (element.tag == "color") colors_[element["name"]] = color(element["value"]);
        if (element.tag == "tween") tweens_.emplace(element["name"], Tween(element, "at"));
    }
}

Element Kit::expand(const Element& element) const {
    Children out;
    expandInto(out, element, {}, nullptr);
    return out.empty() ? Element{} : std::move(out.front());
}

void Kit::expandInto(Children& out, const Element& element, const Element& values,
                     const Children* slot) const {
    if (element.tag == "define" || element.tag == "color" || element.tag == "tween") return;
    if (element.tag == "slot") {
        // What fills the slot was already expanded where the part is used, so it is copied as it
        // is.
        if (slot) out.insert(out.end(), slot->begin(), slot->end());
        return;
    }

    Element filled{element.tag, {}, substitute(element.text, values), {}};
    for (const auto& [name, value] : element.attributes) filled.set(name, substitute(value, values));
    if ((filled.has("if") && !filled.flag("if")) || filled.flag("unless")) return;

    if (element.tag == "repeat") {
        const auto items = split(filled["items"], ',');
        const int count = filled.integer("count", static_cast<int>(items.size()));
        Element inner = values;
        for (int i = 1; i <= count; ++i) {
            inner.set(filled.has("as") ? filled["as"] : "i", std::to_string(i));
            // With the items `a,b` and a count of 3, the passes get a, b and a.
            if (!items.empty()) inner.set("item", items[(i - 1) % items.size()]);
            for (const Element& child : element.children) expandInto(out, child, inner, slot);
        }
        return;
    }

    // Children are expanded with the values around the use, before the part's own exist, so the
    // part's defaults cannot leak into what is put in it.
    for (const Element& child : element.children) expandInto(filled.children, child, values, slot);
    const Element* part = definition(element.tag);
    out.push_back(part ? expandPart(*part, std::move(filled)) : std::move(filled));
}

Element Kit::expandPart(const Element& part, Element use) const {
    // The use's attributes hold over the definition's, whose defaults may be worked out from them.
    Element values{use.tag, use.attributes, {}, {}};
    if (!use.text.empty() || !use.has("text")) values.set("text", use.text.empty() ? part["text"] : use.text);
    std::string parameters = use["parameters"] + " text";
    for (const auto& [name, value] : part.attributes) {
        if (name == "name" || name == "is") continue;
        parameters += " " + name;
        if (!values.has(name)) values.set(name, substitute(value, values));
    }

    Element result{part.has("is") ? part["is"] : "group", values.attributes, values["text"], {}};
    result.set("parameters", parameters);
    bool hasSlot = false;
    const auto findSlot = [&hasSlot](const Element& within, const auto& self) -> void {
        // This looks at the definition as written, so a slot that a condition leaves out still
        // counts, and the children are then not appended.
        hasSlot = hasSlot || within.tag == "slot";
        for (const Element& child : within.children) self(child, self);
    };
    findSlot(part, findSlot);
    for (const Element& child : part.children) expandInto(result.children, child, values, &use.children);
    if (!hasSlot) {
        result.children.insert(result.children.end(), std::make_move_iterator(use.children.begin()),
                               std::make_move_iterator(use.children.end()));
    }

    const Element* base = definition(result.tag);
    // The result becomes the use of the next definition, so its attributes hold over that one's.
    // The comparison stops a part that builds on its own name from recursing without end.
    return base && base != &part ? expandPart(*base, std::move(result)) : result;
}

const Element* Kit::definition(const std::string& tag) const {
    if (const auto part = parts_.find(tag); part != parts_.end()) return part->second;
    return outer_ ? outer_->definition(tag) : nullptr;
}

Color Kit::color(const std::string& text) const {
    if (text.empty() || text == "none") return {};
    // Splitting at the last sign applies the changes from left to right: `sky+20/50` is lightened,
    // then its alpha goes from 255 to 127. A colour's name therefore cannot hold any of these
    // signs.
    if (const auto sign = text.find_last_of("+-/"); sign != text.npos) {
        Color base = color(text.substr(0, sign));
        const double share = std::atoi(text.c_str() + sign + 1) / 100.0;
        if (text[sign] != '/') return towards(base, text[sign] == '+' ? 255 : 0, share);
        base.a = static_cast<std::uint8_t>(base.a * share);
        return base;
    }
    if (text.front() == '#' && text.size() == 7) {
        const auto rgb = std::strtoul(text.c_str() + 1, nullptr, 16);
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb), 255};
    }
    for (const Kit* kit = this; kit; kit = kit->outer_) {
        if (const auto named = kit->colors_.find(text); named != kit->colors_.end()) return named->second;
    }
    bug(name_ + ": unknown colour " + text);
    return kWhite;
}

const Tween* Kit::tween(const std::string& tweenName) const {
    for (const Kit* kit = this; kit; kit = kit->outer_) {
        if (const auto named = kit->tweens_.find(tweenName); named != kit->tweens_.end())
            return &named->second;
    }
    bug(name_ + ": unknown tween " + tweenName);
    return nullptr;
}

}  // namespace vorlane
