/*
 * Joins the catalogs of nine folders into one, in the order in which they are listed. The joined
 * copy is built on the first call and lives as long as the program, so references to it stay
 * valid.
 */
#include "game.h"

namespace vorlane {

// Each is its folder's screens.cpp.
const Catalog& seasonCatalog();
const Catalog& trialCatalog();
const Catalog& votesCatalog();
const Catalog& courtCatalog();
const Catalog& socialCatalog();
const Catalog& frontendCatalog();
const Catalog& presenterCatalog();
const Catalog& storyCatalog();

const Catalog& gameCatalog() {
    static const Catalog whole = [] {
        Catalog all;
        for (const auto folder : {coreCatalog, seasonCatalog, trialCatalog, votesCatalog, courtCatalog,
                                  socialCatalog, frontendCatalog, presenterCatalog, storyCatalog}) {
            all.insert(all.end(), folder().begin(), folder().end());
        }
        return all;
    }();
    return whole;
}

}  // namespace vorlane
