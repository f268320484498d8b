#include "core/catalog.h"

namespace vorlane {

using enum CatalogEntry::Kind;

static const Catalog kCatalog = {
    {screen, "principal", "season/hub", make<class Hub>},
};

const Catalog& seasonCatalog() {
    return kCatalog;
}

}  // namespace vorlane
