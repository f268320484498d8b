// The vote deal: once a week the player may try to agree a target with the allies and the partner.

#include "social/profile_card.h"
#include "social/relations.h"

namespace vorlane {

// Shows who takes part: as many ally icons as there are allies, and the partner while the romance
// is on.
void ProfileCard::gatherAllies() {
    palco.effect(sounds::bolha);
    for (int slot = 1; slot <= kMostAllies; ++slot) {
        Card& ally = card("icone" + std::to_string(slot));
        ally.showMember(allySlot(palco, slot)).badge(Status::ally).setVisible(slot <= palco.aliancatotal);
    }
    card("icone4").showMember(palco.romance).badge(Status::romance).setVisible(palco.nuromance == 2);
    const double first = child("icone1").x();
    const double last = child("icone4").x();
    // The outer icons set the centre and the pitch. If they stand at 100 and 400, two visible
    // icons go to 200 and 300.
    lineUp(*this, {"icone1", "icone2", "icone3", "icone4"}, (first + last) / 2, (last - first) / 3);
    onTap("bt", [this] { escolherc(); });
    for (const char* each : {"btok", "btfechar"}) onTap(each, [this] { fecha(); });
}

// Offers only those outside the group and without the two titles. The partner is held apart from
// the ally slots and so needs a removal of their own.
void ProfileCard::escolherc() {
    palco.choices = without(palco.jogadores, {palco.jogador, palco.alianca, palco.alianca2, palco.alianca3,
                                              palco.rei, palco.principe});
    if (palco.nuromance == 2) removeName(palco.choices, palco.romance);
    palco.contextotela = "combinar";
    palco.textochoices = "ESCOLHA UM ALVO";
    palco.panel("cho").go(2);
}

void ProfileCard::proposeTarget(const std::string& target) {
    const bool agreed = palco.random.oneIn(2);
    // 2 records a deal and 3 a refusal. `combinado` is written only for a deal, so a refusal
    // leaves its earlier value.
    palco.nucombinado = agreed ? 2 : 3;
    if (agreed) palco.combinado = target;
    setText("texto", agreed ? "VOCÊS COMBINARAM VOTAR EM:" : "VOCÊS NÃO ENTRARAM EM ACORDO.");
    card("icone5").showMember(target).show();
    setText("humor", agreed ? "✅" : "❌").show();
    child("bt").hide();
    child("btok").show();
    // Goes on either outcome, so a refusal uses up the attempt too.
    palco.screen().child("btcombinar").hide();
}

}  // namespace vorlane
