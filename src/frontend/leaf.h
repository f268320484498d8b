#pragma once

#include "platform/node.h"

namespace vorlane {

/// Fills a leaf, the illustrated page of the lessons, the dynamics, the help and the tips, from an entry of
/// their text files: its title, its words, and the place, member and prop of its scene.
void showLeaf(Node& leaf, const Element& entry);
/// Only the scene: the place, member and prop.
void showScene(Node& leaf, const Element& entry);

/// Swaps an image's drawing for one of any shape, as large as fits a square of its width.
void showProp(Node& image, const std::string& drawing);

}  // namespace vorlane
