#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/geometry.h"

namespace vorlane {

/// One element of a layout or text file.
struct Element {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    /// The element's own words. Runs of blanks are one space, and `\n` breaks a line.
    std::string text;
    std::vector<Element> children;

    bool has(std::string_view attribute) const;
    /// An attribute's value, empty when it is not there.
    const std::string& operator[](std::string_view attribute) const;
    double number(std::string_view attribute, double otherwise = 0) const;
    int integer(std::string_view attribute, int otherwise = 0) const;
    bool flag(std::string_view attribute, bool otherwise = false) const;
    void set(const std::string& attribute, std::string value);
    /// The first child with this tag.
    const Element& child(std::string_view childTag) const;
};

/// Where a file of `assets/` lies on this device.
std::string assetPath(std::string_view relative);
std::optional<std::string> readAsset(std::string_view relative);

/// The root element of an XML text, or nothing after reporting what is wrong with it.
std::optional<Element> parseXml(const std::string& xml, const std::string& origin);

/// The root of `assets/texts/<name>.xml`, read once.
const Element& texts(const std::string& name);
/// The words of each child of that root.
std::vector<std::string> textLines(const std::string& name);

/// The SVG file of a drawing: "portraits/Beni", or a path below `assets/drawings/` without its ending.
std::string drawingFile(const std::string& drawing);
/// The size that a drawing declares, in stage units.
Size drawingSize(const std::string& drawing);

}  // namespace vorlane
