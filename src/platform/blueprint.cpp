/*
 * Compiles layout elements into `Blueprint` trees, so that each layout or part is worked out once
 * and then reused. `compile` walks an expanded element recursively: it checks the spelling, reads
 * the appearance, gathers tweens and motion, and passes page numbers and labels up to the nearest
 * enclosing clip. The public functions reach it only through `cached`, which keeps the results in
 * one map under a text key. Attributes that end up in compiled fields are left out of the copy of
 * the source, to save memory.
 */
#include "platform/blueprint.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

#include "platform/kit.h"
#include "platform/log.h"
#include "platform/strings.h"
#include "platform/typesetter.h"

namespace vorlane {
namespace {

constexpr std::string_view kCommonAttributes =
    "name x y w h scale sx sy rotation alpha tint visible grey solid clipped tween delay if unless "
    "parameters";
constexpr std::string_view kShapeAttributes = "fill fill2 stroke line radius";
constexpr std::string_view kTextAttributes = "font size color outline align valign main caps";
constexpr std::string_view kClipAttributes = "class dialog layout pages panel playing";

// The tags that an expanded layout may use, each with what it accepts beyond the common
// attributes. `key` has no entry because `compile` turns it into motion and never compiles it as
// an element.
const std::map<std::string, std::string> kPrimitives = {
    {"group", ""},
    {"zone", ""},
    {"image", "src radius"},
    {"box", std::string(kShapeAttributes)},
    {"oval", std::string(kShapeAttributes)},
    {"text", std::string(kTextAttributes)},
    {"emoji", "size main"},
    {"input", std::string(kTextAttributes) + " masked limit"},
    {"clip", std::string(kClipAttributes)},
    {"layout", std::string(kClipAttributes)},
    {"page", "n label keep through"},
};

using Words = std::unordered_set<std::string_view>;

// The words are views into `list`, so its characters must outlive the set. `min` turns the "not
// found" of the last word into the end of the list, and the length test skips the empty words that
// double spaces make.
void addWords(Words& words, std::string_view list) {
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t end = std::min(list.find(' ', start), list.size());
        if (end > start) words.insert(list.substr(start, end - start));
        start = end + 1;
    }
}

/// The attributes that each primitive knows, worked out once: every element of every layout is checked on
/// its screen's first entry.
const Words* attributesOf(const std::string& tag) {
    static const auto table = [] {
        std::map<std::string, Words, std::less<>> known;
        for (const auto& [primitive, own] : kPrimitives) {
            addWords(known[primitive], kCommonAttributes);
            addWords(known[primitive], own);
        }
        return known;
    }();
    const auto found = table.find(tag);
    return found == table.end() ? nullptr : &found->second;
}

/// A misspelt attribute would otherwise do nothing without a word.
void checkSpelling(const Element& element, const Kit& kit) {
    const Words* known = attributesOf(element.tag);
    if (!known) return bug(kit.name() + ": unknown element <" + element.tag + ">");
    Words parameters;
    for (const auto& [name, value] : element.attributes) {
        if (known->contains(name)) continue;
        // An element may allow further names by listing them in its own `parameters`. That list is
        // split only when a name turns up that the primitive does not know.
        if (parameters.empty()) addWords(parameters, element["parameters"]);
        if (!parameters.contains(name)) bug(kit.name() + ": <" + element.tag + "> has no attribute " + name);
    }
}

// Serves both axes, so "left" and "top" are the same answer. Anything else, an empty name
// included, is centred.
Align alignNamed(const std::string& name) {
    if (name == "left" || name == "top") return Align::start;
    return name == "right" || name == "bottom" ? Align::end : Align::centre;
}

Font fontNamed(const std::string& name) {
    if (name == "bold") return Font::bold;
    if (name == "title") return Font::title;
    if (name == "logo") return Font::logo;
    // No font at all quietly means the body font; an unknown name is reported and then gets the
    // body font too.
    if (!name.empty() && name != "body") bug("unknown font " + name);
    return Font::body;
}

// Shared by texts, inputs and emoji; only the `input` tag makes the words editable.
Text readText(const Element& element, const Kit& kit) {
    return {.words = element.text,
            .font = fontNamed(element["font"]),
            .size = element.number("size", 18),
            .color = element.has("color") ? kit.color(element["color"]) : kWhite,
            .outline = kit.color(element["outline"]),
            .across = alignNamed(element["align"]),
            .down = alignNamed(element["valign"]),
            .main = element.flag("main"),
            .editable = element.tag == "input",
            .masked = element.flag("masked"),
            .capitals = element.flag("caps"),
            .limit = element.integer("limit", 200)};
}

/// A drawing keeps its shape when the layout gives one side or none.
Size fitted(Size asked, const std::string& drawing) {
    const Size natural = drawing.empty() ? Size{} : drawingSize(drawing);
    if (!asked.empty() || natural.empty()) return asked;
    // The width decides if it is given, otherwise the height. A drawing of 200 by 100 asked for a
    // width of 50 is scaled by 0.25 to 50 by 25; with neither side given it keeps its natural
    // size.
    const double scale = asked.width > 0    ? asked.width / natural.width
                         : asked.height > 0 ? asked.height / natural.height
                                            : 1;
    return {natural.width * scale, natural.height * scale};
}

Appearance readAppearance(const Element& element, const Kit& kit) {
    // The common scale multiplies each axis's own: `scale="2" sx="-1"` gives -2 across and 2 down,
    // a mirrored object at double size.
    const double scale = element.number("scale", 1);
    Appearance result{.place = {{element.number("x"), element.number("y")},
                                scale * element.number("sx", 1),
                                scale * element.number("sy", 1),
                                element.number("rotation")},
                      .size = {element.number("w"), element.number("h")},
                      .look = {},
                      .alpha = element.number("alpha", 1),
                      .tint = element.has("tint") ? kit.color(element["tint"]) : kWhite,
                      .visible = element.flag("visible", true),
                      .grey = element.flag("grey"),
                      .solid = element.flag("solid"),
                      .clipped = element.flag("clipped")};
    const std::string& tag = element.tag;
    if (tag == "image") {
        result.look = Drawing{element["src"], element.number("radius")};
        result.size = fitted(result.size, element["src"]);
    } else if (tag == "box" || tag == "oval") {
        const Color fill = kit.color(element["fill"]);
        const Color stroke = kit.color(element["stroke"]);
        // Without `fill2` both colours are the same and the fill is plain. A fully transparent
        // stroke forces the line's width to 0, whatever `line` says.
        result.look = Shape{tag == "oval", element.number("radius"),
                            fill,          element["fill2"].empty() ? fill : kit.color(element["fill2"]),
                            stroke,        stroke.a > 0 ? element.number("line", 2) : 0};
    } else if (tag == "text" || tag == "input") {
        result.look = readText(element, kit);
        if (result.size.empty()) bug(kit.name() + ": the text \"" + element.text + "\" has no box");
    } else if (tag == "emoji") {
        // For an emoji, `size` is the height of its picture, not of its font. `readText` has taken
        // it as a font size, so that is replaced below. With 40 and no box given, the box becomes
        // 44 by 40.
        const double side = element.number("size", 32);
        Text text = readText(element, kit);
        text.size = side / kEmojiHeight;
        result.look = std::move(text);
        if (result.size.empty()) result.size = {side * 1.1, side};
    }
    return result;
}

/// Reads "2", "3-57" or "2,5,9-11". A page that gives no number follows the highest so far.
void readPage(const Element& element, Blueprint& page, Blueprint& clip, int& highest) {
    for (const std::string& range : split(element["n"], ',')) {
        const auto dash = range.find('-');
        const int first = std::atoi(range.c_str());
        // `atoi` stops at the dash, so "9-11" gives 9, and reading on from behind the dash gives
        // 11. A single number becomes a range from itself to itself.
        page.ranges.emplace_back(first, dash == range.npos ? first : std::atoi(range.c_str() + dash + 1));
    }
    const auto labels = split(element["label"], ',');
    if (page.ranges.empty()) {
        // Each label needs a page of its own. After a highest page of 4, three labels give the
        // range 5 to 7, and no label gives page 5 alone.
        page.ranges.emplace_back(highest + 1, highest + std::max<int>(1, labels.size()));
    }
    int number = page.ranges.front().first;
    // Labels belong to the clip, not the page, and count up from the first range's start:
    // `n="9-11" label="a,b"` makes a 9 and b 10.
    for (const std::string& label : labels) clip.labels[label] = number++;
    // The highest number only grows, so a page listed late with a low number does not pull back
    // those that follow it without one.
    for (const auto& range : page.ranges) highest = std::max(highest, range.second);
    page.kept = element.flag("keep");
    page.through = element.flag("through");
}

/// The attributes that the compiled fields do not already hold: a part's parameters, which code may read,
/// and what making the object needs. A layout's thousands of objects would otherwise each keep their
/// boxes, colours and fonts twice over.
std::vector<std::pair<std::string, std::string>> unread(const Element& element) {
    static const Words compiled = [] {
        Words words;
        addWords(words, kCommonAttributes);
        addWords(words, kShapeAttributes);
        addWords(words, kTextAttributes);
        addWords(words, "src masked limit pages n label keep through");
        // `name` is among the common attributes, but no compiled field holds it, so it must stay
        // in the source.
        words.erase("name");
        return words;
    }();
    std::vector<std::pair<std::string, std::string>> kept;
    for (const auto& attribute : element.attributes) {
        if (!compiled.contains(attribute.first)) kept.push_back(attribute);
    }
    kept.shrink_to_fit();
    return kept;
}

// `clip` and `highestPage` belong to the nearest enclosing clip and are null at the root. A page
// without a clip around it keeps the default kind, and its numbers are not read.
Blueprint compile(const Element& element, const Kit& kit, Blueprint* clip, int* highestPage) {
    checkSpelling(element, kit);
    Blueprint result;
    result.kit = &kit;
    result.appearance = readAppearance(element, kit);
    for (const std::string& name : split(element["tween"], ' ')) {
        // A name that the kit does not resolve to a tween is left out, so the list holds no null
        // pointers.
        if (const Tween* tween = kit.tween(name)) result.tweens.push_back(tween);
    }
    result.delay = element.integer("delay");

    int ownHighestPage = 0;
    if (element.tag == "clip" || element.tag == "layout") {
        result.kind = Blueprint::Kind::clip;
        // From here down, pages report to this clip, so the pages and labels of a nested clip do
        // not mix with the outer one's. Both pointers lead to locals of this call and serve only
        // while its children compile.
        clip = &result;
        highestPage = &ownHighestPage;
    } else if (element.tag == "page" && clip) {
        result.kind = Blueprint::Kind::page;
        readPage(element, result, *clip, *highestPage);
    }
    for (const Element& child : element.children) {
        if (child.tag != "key") {
            result.children.push_back(compile(child, kit, clip, highestPage));
        } else if (!result.motion) {
            // The motion is built from the parent, which holds all the keys, so the first key
            // creates it and the others are passed over.
            result.motion = std::make_shared<const Tween>(element, "page");
        }
    }
    // The larger count wins: pages up to 12 with `pages="5"` make 12, while `pages="20"` makes 20.
    // An element with neither has one page. This must follow the loop, in which the children raise
    // the number.
    result.pageCount = std::max(ownHighestPage, element.integer("pages", 1));
    result.children.shrink_to_fit();
    // The source's children stay empty, as they are already held in compiled form.
    result.source = {element.tag, unread(element), element.text, {}};
    return result;
}

// Entries are never removed here, and a map does not move them, so the references returned by
// `cached` stay valid while further blueprints are added.
std::map<std::string, Blueprint> blueprints;

const Blueprint& cached(const std::string& key, const Kit& kit, const Element& element) {
    if (const auto known = blueprints.find(key); known != blueprints.end()) return known->second;
    // The right side is evaluated before the map is touched, so a compile that throws leaves no
    // empty entry to be found later.
    return blueprints[key] = compile(kit.expand(element), kit, nullptr, nullptr);
}

}  // namespace

const Blueprint& Blueprint::ofLayout(const std::string& layout) {
    const Kit& kit = Kit::of(layout);
    // The bare layout name is the key, and the kit's whole file is what gets compiled.
    return cached(layout, kit, kit.file());
}

const Blueprint& Blueprint::ofPart(const Kit& kit, const Element& use) {
    // The kit's name is part of the key because the same tag may mean another part in another kit.
    // Attributes enter in their written order, so the same ones in a different order make a
    // separate entry.
    std::string key = kit.name() + "<" + use.tag;
    for (const auto& [name, value] : use.attributes) key += " " + name + "=" + value;
    return cached(key, kit, use);
}

std::size_t Blueprint::layoutsCompiled() {
    // A part's key holds the tag after its kit's name.
    return std::ranges::count_if(blueprints,
                                 [](const auto& each) { return each.first.find('<') == std::string::npos; });
}

// Both ends of a range count: "2,5,9-11" covers 9 and 11 but not 6. A blueprint without ranges
// covers no page.
bool Blueprint::covers(int page) const {
    return std::ranges::any_of(ranges,
                               [page](auto range) { return page >= range.first && page <= range.second; });
}

}  // namespace vorlane
