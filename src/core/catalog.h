#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vorlane {

class Clip;
class Palco;

using Maker = std::unique_ptr<Clip>(Palco&);

/// Makes a screen, panel or widget. A class needs no header to be in a table: the table says
/// `make<class Chorona>`, and the class's own file ends with `template Maker make<Chorona>;`.
template <class T>
std::unique_ptr<Clip> make(Palco& palco);

/// A screen by its label, or a panel or widget by the class name that layouts use for it.
struct CatalogEntry {
    enum Kind { screen, minigame, panel, widget };

    Kind kind;
    std::string name;
    std::string layout;  ///< Below `assets/layouts/`; empty for a widget that a kit's part fills.
    Maker* maker;
};

/// Each folder has one such table; the game's is all of them together.
using Catalog = std::vector<CatalogEntry>;

const Catalog& coreCatalog();

}  // namespace vorlane
