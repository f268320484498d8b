#include "core/view.h"
#include "frontend/account_profile.h"

namespace vorlane {

/// What the account has to tell (`alertalogin_93`): that it waits, how a request went, what a form lacks, and
/// the question before a log-out. Only the waiting page, page 2, has no button.
class AccountAlert : public View {
    using View::View;

    void setUp() override {
        onPages(3, pageCount(), [this] {
            onTap("irnext", [this] { go(1); });
            // What is kept on this device is said only while it saves.
            if (Node* unsaved = find("textonaosalvo")) {
                unsaved->setVisible(!palco.lastSaveWorked());
                child("texto").setVisible(palco.lastSaveWorked());
            }
            if (isOn("mensagem")) setText("texto", palco.abrirmensagem);
            if (isOn("sair")) onTap("btsim", [this] { sai(); });
        });
    }

    void sai() {
        logOut(palco);
        palco.overlay("meulogin").go("entrar");
        go(1);
    }
};

template Maker make<AccountAlert>;

}  // namespace vorlane
