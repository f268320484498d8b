// The season's one romance: flirting, the proposal, dating and the break-up.

#include "core/cast.h"
#include "season/affinity.h"
#include "season/hub.h"
#include "social/profile_card.h"
#include "social/relations.h"

namespace vorlane {

void ProfileCard::setUpRomance() {
    onPage("amar", [this] { flirt(); });
    onPage("pedido", [this] { propose(); });
    onPage("namoro", [this] { date(); });
}

// Costs two points. One button serves both stages: below 2 in `nuromance` it flirts, and with a
// romance under way it opens the dating page.
void ProfileCard::amar() {
    constexpr PublicVerdict verdict{"Público não gosta do seu romance com ",
                                    "Público gosta do seu romance com ", true};
    if (!pay(2)) return;
    go(palco.nuromance < 2 ? "amar" : "namoro");
    judgeInPublic(palco, verdict, perfil);
    atualizar(palco);
}

void ProfileCard::flirt() {
    constexpr const char* advances[] = {"VOCÊ PAQUEROU COM ", "VOCÊ DEU UMA CANTADA EM ",
                                        "VOCÊ DEMONSTROU INTERESSE EM ", "VOCÊ DEU UMA PISCADELA PARA ",
                                        "VOCÊ SORRIU PARA "};
    palco.effect(sounds::bolha);
    setText("texto", advances[palco.random.draw(5) - 1] + memberName());
    // One result in four is a rebuff, one charms, and the other two are a smile that leaves the
    // affinity alone.
    const int esc = palco.random.draw(4);
    const bool rebuffed = esc == 1;
    const bool charmed = esc == 2;
    // A rebuff takes nothing off, but the thresholds apply to it as to any change.
    if (rebuffed || charmed) trocarAfinidade(palco, perfil, charmed ? 1 : 0);
    setText("texto2", memberName() + (rebuffed ? " NÃO GOSTOU!" : charmed ? " ADOROU!" : " SORRIU"));
    showEncounter(rebuffed ? "😬" : charmed ? "😍" : "😊");
    // Replaces the way back set by showEncounter(). `rebuffed` is captured by value since the tap
    // comes after this method has returned.
    onTap("btok", [this, rebuffed] {
        // A proposal needs at least 9, and a mere smile is enough if the affinity is already
        // there. An empty optional compares below any number, so no value means no proposal.
        if (!rebuffed && mostrarAfinidade(palco, perfil) > 8) return go("pedido");
        go(perfil);
        atualizar(palco);
    });
}

void ProfileCard::propose() {
    palco.effect(sounds::bolha);
    card("imagem").showMember(perfil);
    setText("texto", memberName() + " QUER INICIAR UM ROMANCE COM VOCÊ");
    onTap("btaceitar", [this] { aceitarromance(); });
    onTap("btrecusar", [this] { voltarperfil(); });
}

// Accepting turns an ally into a partner: the member leaves the ally slots, and from then on
// canFlirt() admits nobody else. The fields are set before the page turns because date() reads
// `palco.romance`.
void ProfileCard::aceitarromance() {
    palco.romance = perfil;
    palco.nuromance = 2;
    removeAlly(palco, perfil);
    atualizar(palco);
    go("namoro");
}

void ProfileCard::date() {
    palco.effect(sounds::bolha);
    setText("texto1", "VOCÊ ESTÁ NAMORANDO COM " + shownName(palco.romance));
    card("voce").showMember(palco.jogador);
    card("imagem").showMember(palco.romance);
    // Leads to the ordinary talk page, with its usual chances of pleasing or boring.
    onTap("bt", [this] { irconversa(" VOCÊ DISCUTIU A RELAÇÃO"); });
    onTap("bt2", [this] { terminarr(); });
}

// Writes none of the romance fields itself but leaves the change to badStep(). The page turns
// last, so its buttons are worked out from the state after the step.
void ProfileCard::terminarr() {
    badStep(palco, perfil);
    atualizar(palco);
    go(perfil);
}

}  // namespace vorlane
