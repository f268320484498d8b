/*
 * Reads the files of `assets/` and turns XML into trees of `Element` that own all their strings.
 * `texts` and `drawingSize` build on the same two steps, `readAsset` and then `parseXml`, and
 * remember their results. Missing or malformed input is reported through `bug` and replaced by an
 * empty value, so callers get something to work with.
 */
#include "platform/assets.h"

#include <SDL.h>

#include <charconv>
#include <map>
#include <mutex>
#include <pugixml.hpp>

#include "platform/log.h"
#include "platform/strings.h"

namespace vorlane {
namespace {

// Line breaks and indents in the XML source collapse into single spaces. The written `\n` is
// turned into a real break only at the end, because the loop would otherwise swallow it as a
// blank.
std::string tidied(std::string_view raw) {
    std::string text;
    for (char c : trimmed(raw)) {
        const bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\r';
        if (!blank) {
            // `back()` needs a character to look at; trimming first is what makes the text start
            // with one that is not blank.
            text += c;
        } else if (text.back() != ' ') {
            text += ' ';
        }
    }
    return replaced(std::move(text), "\\n", "\n");
}

Element convert(const pugi::xml_node& node) {
    Element element;
    element.tag = node.name();
    for (const auto& attribute : node.attributes()) {
        element.attributes.emplace_back(attribute.name(), replaced(attribute.value(), "\\n", "\n"));
    }
    // pugixml's `child_value` gives the first run of text only, so words that follow a child
    // element are not part of `text`.
    element.text = tidied(node.child_value());
    for (const auto& child : node.children()) {
        if (child.type() == pugi::node_element) element.children.push_back(convert(child));
    }
    return element;
}

}  // namespace

bool Element::has(std::string_view attribute) const {
    for (const auto& [name, value] : attributes) {
        if (name == attribute) return true;
    }
    return false;
}

// A missing attribute yields one shared empty string, which is why a reference can be returned in
// either case. To tell missing from empty, ask `has`.
const std::string& Element::operator[](std::string_view attribute) const {
    static const std::string none;
    for (const auto& [name, value] : attributes) {
        if (name == attribute) return value;
    }
    return none;
}

double Element::number(std::string_view attribute, double otherwise) const {
    const std::string& value = (*this)[attribute];
    if (value.empty()) return otherwise;
    const char* end = value.data() + value.size();
    // Parsing must consume the whole value. "12px" is reported and still gives 12, while "abc" is
    // reported and gives the default, since `from_chars` leaves its target alone when nothing
    // matches.
    if (std::from_chars(value.data(), end, otherwise).ptr != end) {
        bug("<" + tag + " " + std::string(attribute) + "=\"" + value + "\"> is not a number");
    }
    return otherwise;
}

// The fraction is cut off, not rounded: "2.9" gives 2.
int Element::integer(std::string_view attribute, int otherwise) const {
    return static_cast<int>(number(attribute, otherwise));
}

bool Element::flag(std::string_view attribute, bool otherwise) const {
    const std::string& value = (*this)[attribute];
    // Only "false" and "0" switch a flag off; any other words, even "no", switch it on. An empty
    // value counts as not given.
    return value.empty() ? otherwise : value != "false" && value != "0";
}

// An existing attribute keeps its position and takes the new value, so no name is added twice.
void Element::set(const std::string& attribute, std::string value) {
    for (auto& [name, old] : attributes) {
        if (name == attribute) {
            old = std::move(value);
            return;
        }
    }
    attributes.emplace_back(attribute, std::move(value));
}

const Element& Element::child(std::string_view childTag) const {
    static const Element none;
    for (const Element& each : children) {
        if (each.tag == childTag) return each;
    }
    bug("<" + tag + "> has no <" + std::string(childTag) + ">");
    return none;
}

std::string assetPath(std::string_view relative) {
    // Android has no base path: there SDL reads relative paths from the package's assets.
    static const std::string root = [] {
        // SDL allocates this string and hands it over, so it is released with `SDL_free`. It ends
        // in a separator, which lets "assets/" follow directly.
        char* base = SDL_GetBasePath();
        std::string path = base ? std::string(base) + "assets/" : "";
        SDL_free(base);
        return path;
    }();
    return root + std::string(relative);
}

std::optional<std::string> readAsset(std::string_view relative) {
    std::size_t size = 0;
    void* data = SDL_LoadFile(assetPath(relative).c_str(), &size);
    if (!data) return std::nullopt;
    // The length comes from SDL rather than from a terminating zero, so binary content stays whole
    // and an empty file gives an empty string, not `nullopt`.
    std::string content(static_cast<const char*>(data), size);
    SDL_free(data);
    return content;
}

std::optional<Element> parseXml(const std::string& xml, const std::string& origin) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) {
        bug(origin + ": " + result.description() + " at byte " + std::to_string(result.offset));
        return std::nullopt;
    }
    // The pugixml document dies with this call; `convert` has copied everything out of it by then.
    return convert(document.document_element());
}

const Element& texts(const std::string& name) {
    // A map's entries do not move when others are added, so the references handed out stay valid.
    static std::map<std::string, Element> files;
    if (const auto known = files.find(name); known != files.end()) return known->second;
    const std::string file = "texts/" + name + ".xml";
    const auto xml = readAsset(file);
    if (!xml) bug("missing " + file);
    // A file that is missing or broken is remembered as an empty element, so it is reported on the
    // first request and not read again.
    return files[name] = xml ? parseXml(*xml, file).value_or(Element{}) : Element{};
}

std::vector<std::string> textLines(const std::string& name) {
    std::vector<std::string> lines;
    for (const Element& line : texts(name).children) lines.push_back(line.text);
    return lines;
}

std::string drawingFile(const std::string& drawing) {
    return (drawing.starts_with("portraits/") ? "" : "drawings/") + drawing + ".svg";
}

Size drawingSize(const std::string& drawing) {
    // Drawings are also rasterised ahead of time, on a thread of their own.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    static std::map<std::string, Size> sizes;
    if (const auto known = sizes.find(drawing); known != sizes.end()) return known->second;
    const auto svg = readAsset(drawingFile(drawing));
    const auto start = svg ? svg->find("<svg") : std::string::npos;
    if (start == std::string::npos) {
        bug("missing " + drawingFile(drawing));
        return {};
    }
    // Only the opening tag is parsed, not the whole drawing: `<svg width="40" height="30"><g>` is
    // cut before its first `>` and closed as `<svg width="40" height="30"/>`, which gives 40 by
    // 30.
    const std::string opening = svg->substr(start, svg->find('>', start) - start) + "/>";
    const Element root = parseXml(opening, drawing).value_or(Element{});
    return sizes[drawing] = {root.number("width"), root.number("height")};
}

}  // namespace vorlane
