#include "platform/assets.h"
#include "trial/minigame.h"
#include "trial/trial_clock.h"

namespace vorlane {

/// Adamastor's trial: drag each statement to the bin of facts or to the bin of lies. It has no start screen.
class FactsOrLies : public Minigame {
    using Minigame::Minigame;

    enum class Verdict { fact, lie };

    void setUp() override {
        beginTrial({.limitepontos = 15, .reigningKingStep = true});
        if (palco.inGame()) clock().iniciarprova();
        Node& bilhete = child("bilhete");
        makeDraggable(bilhete);
        bilhete.onRelease([&bilhete] { keepInReach(bilhete); });
        whileRunning([this] {
            escolherfato(child("teste1"), Verdict::fact);
            escolherfato(child("teste2"), Verdict::lie);
        });
        fato();
    }

    void fato() {
        const Element& noti = drawEntry("statements");
        fatt = noti["verdict"] == "fact" ? Verdict::fact : Verdict::lie;
        palco.effect(sounds::bop);
        setText("bilhete", noti.text).animate("pop");
    }

    void escolherfato(Node& bin, Verdict taken) {
        Node& bilhete = child("bilhete");
        if (!bilhete.overlaps(bin)) return;
        sendHome(bilhete, kHome);
        const bool right = fatt == taken;
        const Point mouth{bin.x(), bin.bounds().top};
        right ? score(1, mouth) : perderPontos(mouth);
        bin.animate(right ? "hop" : "shake");
        fato();
    }

    static constexpr Point kHome{280, 180};
    Verdict fatt = Verdict::fact;  ///< Of the statement on the ticket.
};

template Maker make<FactsOrLies>;

}  // namespace vorlane
