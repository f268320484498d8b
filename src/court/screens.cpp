#include "core/catalog.h"

namespace vorlane {

using enum CatalogEntry::Kind;

static const Catalog kCatalog = {

};

const Catalog& courtCatalog() {
    return kCatalog;
}

}  // namespace vorlane
