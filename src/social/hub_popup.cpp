/*
 * Handles the hub's offers as pages of a single clip: setUp ties a handler to each page, and the
 * handlers move on with go. Alliance answers end on the allied or closed page, the held card leads
 * to the king's trial, and the power-up pages only arm a choice that is paid for when the week
 * starts. The market loops between its list and the purchase pages, and saves when the player
 * leaves.
 */
#include <algorithm>

#include "core/cast.h"
#include "core/view.h"
#include "season/affinity.h"
#include "season/hub.h"
#include "season/stages.h"
#include "social/relations.h"

namespace vorlane {
namespace {

// The texts end in a space because the member's name is passed to judgeInPublic separately.
constexpr PublicVerdict kAccepting{"Público não gostou que aceitou aliança com ",
                                   "Público gostou que aceitou aliança com ", true};
constexpr PublicVerdict kRefusing{"Público não gostou que você recusou a aliança com ",
                                  "Público gostou que você recusou a aliança com ", true};

/// The market's three items, in rubies.
constexpr Family<int, 3> kPrices{{20, 30, 40}};

}  // namespace

/// The hub's pop-up `abriralianca`: the offers that arise between the stages. An alliance, the ally to drop
/// for a fourth, the held card, the power-ups and the weekly market.
class HubPopup : public View {
    using View::View;

    // These values are page numbers of the clip. From heldCard = 6 they run on, so market is 12
    // and its purchases are 13 to 15. The held card's page is also opened by number from the stage
    // dispatcher.
    enum : int {
        closed = 1,
        offer,
        allied,
        heldCard = 6,
        replacing,
        powerOffer,
        powerList,
        extraTime,
        skip,
        market
    };

    void setUp() override {
        onPage(offer, [this] { offerAlliance(); });
        onPage(allied, [this] { celebrateAlliance(); });
        onPage(replacing, [this] { offerReplacement(); });
        onPage(heldCard, [this] { offerCard(); });
        onPage(powerOffer, [this] { leadTo("btusar", powerList); });
        onPage(powerList, [this] { listPowerUps(); });
        // Relies on extraTime and skip being neighbours in the enum.
        onPages(extraTime, skip, [this] { leadTo("btfechar", powerList); });
        onPage(market, [this] { openMarket(); });
        onPages(market + 1, market + 3, [this] { showPurchase(); });
    }

    void leadTo(const char* button, int target) {
        onTap(button, [this, target] { go(target); });
    }

    // Alliances.

    void offerAlliance() {
        card("imagem").showMember(palco.possivel);
        setText("texto", shownName(palco.possivel) + " quer uma aliança com você!");
        palco.mutar();
        palco.jingle(sounds::anunciar);
        onTap("btaliar", [this] { aliar2(); });
        onTap("btrecusa", [this] { recusa(); });
    }

    // With a full set of allies nothing is formed yet; the player must first choose whom to drop,
    // and can still refuse there.
    void aliar2() {
        if (palco.aliancatotal >= kMostAllies) return go(replacing);
        palco.mutar();
        formAlliance(palco, palco.possivel);
        judgeInPublic(palco, kAccepting, palco.possivel);
        // The member shows their pleasure, but the affinity stays as it is.
        afinidadeBoa(palco, palco.possivel);
        sealAlliance();
    }

    void sealAlliance() {
        palco.salvar();
        atualizar(palco);
        palco.keepMusic(sounds::musicamenu);
        go(allied);
    }

    void recusa() {
        palco.mutar();
        judgeInPublic(palco, kRefusing, palco.possivel);
        // The refusal costs a bad step with the member, wrapped so that the hub keeps up with the
        // change.
        keepingHubCurrent(palco, [this] { badStep(palco, palco.possivel); });
        palco.keepMusic(sounds::musicamenu);
        go(closed);
    }

    void offerReplacement() {
        palco.aliancatotal = kMostAllies;
        setText("texto", "VOCÊ ESTÁ CRIANDO UMA NOVA ALIANÇA COM " + shownName(palco.possivel));
        card("imagem").showMember(palco.possivel);
        for (int slot = 1; slot <= kMostAllies; ++slot) {
            Card& ally = card("icone" + std::to_string(slot));
            ally.showMember(allySlot(palco, slot)).badge(Status::ally).onTap([this, slot] {
                // The exchange puts the new ally into the slot and returns the old one, so the
                // slot is already updated when the dropped member takes offence.
                badStep(palco, std::exchange(allySlot(palco, slot), palco.possivel));
                sealAlliance();
            });
        }
        onTap("btrecusa", [this] { recusa(); });
    }

    void celebrateAlliance() {
        card("voce").showMember(palco.jogador).badge(Status::player);
        card("imagem").showMember(palco.possivel).badge(Status::ally);
        leadTo("bt", closed);
    }

    // The king's trial.

    void offerCard() {
        palco.provadorei = minigameOf(palco, nameAt(palco.provas, 0));
        onTap("btguarda", [this] { palco.show(palco.provadorei); });
        // Playing the card only raises a flag; the same minigame opens either way.
        onTap("btusa", [this] {
            palco.usoucarta = true;
            palco.show(palco.provadorei);
        });
    }

    void listPowerUps() {
        // Each visit to the list disarms the earlier choice, so closing an armed page cancels it.
        // The stock is not touched here.
        palco.poderativado = 0;
        listPowerUp(1, palco.loja1, extraTime);
        listPowerUp(2, palco.loja2, skip);
        leadTo("btfechar", powerOffer);
    }

    void listPowerUp(int power, int owned, int armedPage) {
        setText("texto" + std::to_string(power), owned);
        // Hiding a power that is not owned keeps the later deduction from taking its stock below
        // zero.
        child("bt" + std::to_string(power)).setVisible(owned > 0).onTap([this, power, armedPage] {
            palco.poderativado = power;
            go(armedPage);
        });
    }

    // The market.

    void openMarket() {
        clip("medidor").go(palco.harmonia);
        setText("rubitexto", palco.rubi);
        // Drawn when the market opens, not at the purchase, so the amount credited for item 3 is
        // the one its page then shows. Coming back to the market draws a new amount.
        inc = palco.random.between(3000, 5999);
        for (int item = 1; item <= kPrices.size(); ++item) {
            Node& button = onTap("bt" + std::to_string(item), [this, item] { comprar(item); });
            // A greyed button still takes taps, which comprar answers by shaking the ruby count.
            button.setVisible(!bought_[item]).setGrey(palco.rubi < kPrices[item]);
        }
        onTap("bt4", [this] { sairmercado(); });
    }

    // Checks the price again before paying. With 35 rubies, item 2 costs 30 and leaves 5, adds 10
    // to parceria and raises harmonia by one, up to 10.
    void comprar(int item) {
        if (palco.rubi < kPrices[item]) return void(child("rubitexto").animate("shake"));
        palco.rubi -= kPrices[item];
        palco.harmonia = std::min(10, palco.harmonia + 1);
        bought_[item] = true;
        if (item == 2) {
            palco.parceria += 10;
            atualizar(palco);
        }
        if (item == 3) palco.seguidores += inc;
        go(market + item);
    }

    void showPurchase() {
        if (isOn(market + 3)) setText("texto", "+" + centenar(inc) + " SEGUIDORES");
        leadTo("bt", market);
    }

    void sairmercado() {
        // Leaving without item 1 upsets the house by 1. This comes before the save, so the effect
        // is stored along with the purchases.
        upsetHouse(palco, bought_[1] ? 0 : 1);
        palco.salvar();
        go(closed);
    }

    // Not cleared when the market reopens, so an item stays off sale for as long as this view
    // lives.
    Family<bool, 3> bought_;  ///< The market's items bought on this visit of the hub.
    int inc = 0;              ///< The followers that item 3 brings.
};

template Maker make<HubPopup>;

}  // namespace vorlane
