/*
 * Sells at most one card before the season: a purchase and the continue button both set the next
 * stage and leave for the main screen.
 */
#include "core/view.h"
#include "season/stages.h"

namespace vorlane {

/// The shop before a season ("vantagem"), where the player may buy one card that lasts the season.
class SeasonCardShop : public View {
    using View::View;

    struct Offer {
        const char* button;
        int carta;
        int price;
    };

    static constexpr Offer kOffers[] = {
        {"bt1", 1, 500}, {"bt2", 2, 500}, {"bt3", 3, 500}, {"bt4", 8, 500}, {"bt5", 5, 600}};

    void setUp() override {
        setText("cachetexto", palco.cache);
        onTap("btContinuar", [this] {
            palco.etapa = Etapa::segredo;
            palco.show("principal");
        });
        // Capturing `offer` by reference is sound because `kOffers` is static and outlives the
        // buttons.
        for (const Offer& offer : kOffers)
            onTap(offer.button, [this, &offer] { buy(offer); }).child("preco").setText(offer.price);
    }

    void buy(const Offer& offer) {
        // Too little money changes nothing: the purse shakes, the burst plays at the button, and
        // the shop stays open. Having exactly the price is enough.
        if (palco.cache < offer.price) {
            child("cachetexto").animate("shake");
            child("explosao").setX(child(offer.button).x());
            return clip("explosao").replay(2);
        }
        palco.cache -= offer.price;
        palco.carta = offer.carta;
        if (offer.carta == 2) ++palco.presente;
        if (offer.carta == 3) palco.parceria += 5;
        // Set before saving, so the save holds the payment, the card and the next stage together.
        palco.etapa = Etapa::segredo;
        palco.salvar();
        palco.show("principal");
    }
};

template Maker make<SeasonCardShop>;

}  // namespace vorlane
