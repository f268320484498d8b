#include "core/view.h"

namespace vorlane {

/// The island ("oexilio"), where an exiled player can look at the other exiles while the trial is to come.
class ExileView : public View {
    using View::View;

    void setUp() override {
        for (int k = 1; k <= 8; ++k) {
            const std::string name = nameAt(palco.exilio, k - 1);
            Card& icone = card("icone" + std::to_string(k)).showMember(name);
            icone.onTap([this, name] { clip("perfil").go(name); }).setVisible(isSomeone(name));
        }
        onTap("btveracorte", [this] { palco.show("principal"); });
    }
};

template Maker make<ExileView>;

}  // namespace vorlane
