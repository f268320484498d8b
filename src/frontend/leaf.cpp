/*
 * Fills the named child nodes of an illustrated page from one text entry; showLeaf builds on
 * showScene, and showScene on showProp.
 */
#include "frontend/leaf.h"

#include <algorithm>

namespace vorlane {

void showLeaf(Node& leaf, const Element& entry) {
    leaf.child("titulo").setText(entry["title"]);
    leaf.child("texto").setText(entry.text);
    showScene(leaf, entry);
}

void showScene(Node& leaf, const Element& entry) {
    leaf.child("cena.lugar").setDrawing(entry["place"]);
    leaf.child("cena.retrato").setDrawing("portraits/" + entry["member"]);
    showProp(leaf.child("cena.objeto"), entry["prop"]);
}

void showProp(Node& image, const std::string& drawing) {
    const Size natural = drawingSize(drawing);
    // Scales the longer side to the image's width at the time of the call: at 60, a 120 by 240
    // drawing becomes 30 by 60. The 1.0 prevents a division by zero for a drawing without size.
    const double scale = image.size().width / std::max({natural.width, natural.height, 1.0});
    image.setDrawing(drawing).setSize({natural.width * scale, natural.height * scale});
}

}  // namespace vorlane
