/*
 * Sells five lasting upgrades on one page and two stackable power-ups on another. Every purchase
 * takes the same path: `payOrBurst` checks and lowers the balance, the owned field changes, the
 * page is redrawn and the profile is saved. A short balance ends that path at once, with nothing
 * changed or saved.
 */
#include "core/view.h"
#include "frontend/purse.h"

namespace vorlane {
namespace {

struct Upgrade {
    const char* button;
    const char* ownedTag;
    int stars;
    // The profile field that records ownership: above 1 is owned, and buying writes 2. Through
    // `palco.*flag` one table serves all the buttons.
    int ProfileFields::*flag;
};

constexpr Upgrade kUpgrades[] = {
    {"bt1", "dono1", 5, &ProfileFields::dsimulado}, {"bt2", "dono2", 3, &ProfileFields::vida},
    {"bt3", "dono3", 2, &ProfileFields::dver},      {"bt4", "dono4", 2, &ProfileFields::dbotao},
    {"bt5", "dono5", 3, &ProfileFields::trebotao},
};

constexpr int kPowerUpPrice = 150;

}  // namespace

/// The main menu's shop (`lojavorlane_248`): lasting upgrades for stars, and power-ups for money.
class MenuShop : public View {
    using View::View;

    static constexpr int kUpgradesPage = 2;
    static constexpr int kPowerUpsPage = 5;

    void setUp() override {
        onPage(kUpgradesPage, [this] {
            onTap("fecharbt", [this] { fecha(); });
            onTap("btconsumiveis", [this] { go(kPowerUpsPage); });
            // Capturing `each` by reference holds because the table is static; a reference to a
            // local copy would dangle by the time of the tap.
            for (const Upgrade& each : kUpgrades) onTap(each.button, [this, &each] { buyUpgrade(each); });
            child("fan").setVisible(palco.diadofa > 1);
            child("legenda").setVisible(palco.diadofa <= 1);
            atualizarLoja();
        });
        onPage(kPowerUpsPage, [this] {
            onTap("fecharbt", [this] { fecha(); });
            onTap("btrecursos", [this] { go(kUpgradesPage); });
            onTap("btloja1", [this] { buyPowerUp(palco.loja1); });
            onTap("btloja2", [this] { buyPowerUp(palco.loja2); });
            atualizarCon();
        });
    }

    void atualizarLoja() {
        for (const Upgrade& each : kUpgrades) {
            const bool owned = palco.*each.flag > 1;
            child(each.button).setVisible(!owned);
            child(each.ownedTag).setVisible(owned);
        }
        setText("estrelatexto", palco.estrela);
        palco.effect(sounds::bolha);
    }

    void buyUpgrade(const Upgrade& upgrade) {
        if (!payOrBurst(palco.estrela, upgrade.stars, clip("explosao"))) return;
        palco.*upgrade.flag = 2;
        atualizarLoja();
        palco.salvar();
    }

    void atualizarCon() {
        setText("cachetexto", palco.cache);
        setText("texto1", palco.loja1);
        setText("texto2", palco.loja2);
        clip("explosao").replay(2);
    }

    // `owned` is the profile's own counter, so one method serves both buttons. From a balance of
    // 400, two purchases leave 100 and the third only plays the burst.
    void buyPowerUp(int& owned) {
        if (!payOrBurst(palco.cache, kPowerUpPrice, clip("explosao"))) return;
        ++owned;
        atualizarCon();
        palco.salvar();
    }

    void fecha() {
        if (palco.logado == 2) palco.overlay("meulogin").go("salvar");
        palco.salvar();
        go(1);
    }
};

template Maker make<MenuShop>;

}  // namespace vorlane
