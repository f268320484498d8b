// The social actions, and the pages on which they turn out.

#include "season/affinity.h"
#include "season/hub.h"
#include "season/season.h"
#include "social/profile_card.h"
#include "social/relations.h"

namespace vorlane {
namespace {

constexpr PublicVerdict kAlliance{"Público não gostou da vontade de fazer aliança com ",
                                  "Público gostou da vontade de fazer aliança com "};
constexpr PublicVerdict kTalk{"Público não gostou da sua conversa com ",
                              "Público gostou da sua conversa com "};
constexpr PublicVerdict kCompliment{"Público não gostou do seu elogio para ",
                                    "Público gostou de seu elogio para ", true};
constexpr PublicVerdict kFight{"Público não gostou da sua briga com ", "Público gostou da sua briga com ",
                               true};
constexpr PublicVerdict kScare{"Público não gostou que você assustou ", "Público gostou que você assustou ",
                               true};
constexpr PublicVerdict kLeaving{"Público não gostou de seu rompimento com ",
                                 "Público gostou de seu rompimento com ", true};

// One outcome of a scare. `words` starts with a space because it is appended straight to the
// member's name.
struct Fright {
    const char* words;
    const char* mood;
    // Zero means that the affinity is left untouched, not changed by nothing; scare() tells the
    // two apart.
    int step = 0;
};

// Three rows raise the affinity, three lower it and the other eight leave it alone. scare() draws
// over the size of the table, so a new row needs no other change.
constexpr Fright kFrights[] = {{" RIU", "😂", 1},
                               {" NÃO GOSTOU", "😠", -1},
                               {" SAIU CORRENDO", "🏃"},
                               {" TE IGNOROU", "🙄"},
                               {" NÃO ESBOÇOU REAÇÃO", "😐"},
                               {" CAIU DURO NO CHÃO", "😵", -1},
                               {" TE CONTOU UMA HISTÓRIA HORRÍVEL", "😈", 1},
                               {" CAIU NO CHORO", "😭", -1},
                               {" SE CUROU DE UM SOLUÇO!", "😌", 1},
                               {" DESMAIOU", "💫"},
                               {" SOLTOU UM PUM", "💨"},
                               {" TE CHAMOU DE BOBOCA", "😝"},
                               {" FOI COMER UM SALGADO", "🥟"},
                               {" FOI DORMIR", "😴"}};

}  // namespace

// Binds the pages that the actions turn to, once for the life of the card. Talking takes two of
// them: "falar2" offers the topics, and "falar" shows the result once a topic is in
// `palco.textochoices`.
void ProfileCard::setUpActions() {
    onPage("parceria", [this] { askForAlliance(); });
    onPage("falar2", [this] { offerTopics(); });
    onPage("falar", [this] { talk(); });
    onPage("elogiar", [this] { compliment(); });
    onPage("brigar", [this] { fight(); });
    onPage("assustar", [this] { scare(); });
}

// Binds the buttons of a member's page, and so runs from showMember(). The first five share act();
// the others charge for themselves, because their price or what follows differs.
void ProfileCard::wireActions() {
    onTap("btaliar", [this] { act("parceria", kAlliance); });
    onTap("btfalar", [this] { act("falar2", kTalk); });
    onTap("btelogiar", [this] { act("elogiar", kCompliment); });
    onTap("btbrigar", [this] { act("brigar", kFight); });
    onTap("btassustar", [this] { act("assustar", kScare); });
    onTap("btamar", [this] { amar(); });
    onTap("btaliarno", [this] { aliarno(); });
    onTap("btpresente", [this] { presentear(); });
}

// Takes all of the price or nothing. With 1 point and a price of 2 the counter shakes, the 1 point
// stays and the answer is false, so the caller must go no further.
bool ProfileCard::pay(int points) {
    if (palco.parceria < points) {
        child("pontosdeacao").animate("shake");
        return false;
    }
    palco.parceria -= points;
    return true;
}

// The common path of the actions that cost one point: pay, turn to the result page, let the public
// judge. The effect on the affinity belongs to the page's own handler, not to this method.
void ProfileCard::act(const char* page, const PublicVerdict& verdict) {
    if (pay(1)) {
        go(page);
        // `perfil` still names the member after the page turn, since only page 1 and the member
        // pages assign it.
        judgeInPublic(palco, verdict, perfil);
    }
    atualizar(palco);
}

/// Fills a result page, once its effects are applied.
void ProfileCard::showEncounter(const char* mood) {
    card("voce").showMember(palco.jogador).badge(Status::player);
    card("imagem").showMember(perfil);
    setText("humor", mood);
    showAffinity();
    // The usual way back. A caller that needs another must bind "btok" after this call, as
    // askForAlliance() and flirt() do.
    onTap("btok", [this] { voltarperfil(); });
}

void ProfileCard::askForAlliance() {
    palco.effect(sounds::bolha);
    const Nivel nivel = testarAfinidade(palco, perfil);
    // A good level is always enough, an ok one succeeds one time in eight, and a lower one never
    // does. The rival refuses at any level.
    const bool willing = nivel == Nivel::boa || (nivel == Nivel::ok && palco.random.oneIn(8));
    const bool accepted = willing && perfil != palco.rival;
    if (accepted) {
        // With three allies already, this leaves the count at 4 and the member without a slot. The
        // "btok" bound below leads to voltarperfil2(), which settles it.
        formAlliance(palco, perfil);
    } else if (++palco.realianca > 29) {
        // The count goes up before the test, so 30 refusals are the first to pass.
        palco.conquistar(13);
    }
    setText("texto", memberName() + (accepted ? " ACEITOU SUA ALIANÇA" : " NÃO QUER SUA ALIANÇA"));
    child("aperto").setGrey(!accepted);
    child("recusa").setVisible(!accepted);
    showEncounter(accepted ? "🤩" : "😒");
    onTap("btok", [this] { voltarperfil2(); });
}

// Ends the alliance page. If the proposal made a fourth ally, the count goes back from 4 to 3 and
// the player is sent to the swap page; otherwise this is the plain way back.
void ProfileCard::voltarperfil2() {
    if (palco.aliancatotal <= kMostAllies) return voltarperfil();
    palco.aliancatotal = kMostAllies;
    palco.salvar();
    // Must come before go(1), because page 1 resets `perfil` to nobody and the candidate would be
    // lost.
    palco.possivel = perfil;
    palco.panel("abriralianca").go("trocar");
    go(1);
}

// The first two topics need a third person, so they go through the choices panel; the other four
// lead directly to the result.
void ProfileCard::offerTopics() {
    palco.effect(sounds::bolha);
    card("imagem").showMember(perfil);
    clip("cenario").go(scene);
    onTap("bt1", [this] { pickSubject("falar", "FALAR SOBRE..."); });
    onTap("bt2", [this] { pickSubject("fofocar", "FOFOCAR SOBRE..."); });
    onTap("bt3", [this] { irconversa("VOCÊ CONTOU UMA PIADA"); });
    onTap("bt4", [this] { irconversa(" VOCÊ FALOU SOBRE O JOGO"); });
    onTap("bt5", [this] { irconversa(" VOCÊ CONTOU UMA HISTÓRIA"); });
    onTap("bt6", [this] { irconversa(" VOCÊ BATEU PAPO"); });
}

// The topic is stored before the page turns because talk() prints `textochoices` as its first
// line. The dating page enters here too.
void ProfileCard::irconversa(const char* topic) {
    palco.textochoices = topic;
    go("falar");
}

void ProfileCard::pickSubject(const char* purpose, const char* title) {
    // Slots count from 1: with `ncala` at 3, `berlinda[1]` to `berlinda[3]` join the list, and
    // with 4 none does.
    palco.choices = palco.jogadores;
    // A full dungeon of four is left out.
    for (int slot = 1; slot <= palco.ncala && palco.ncala < 4; ++slot)
        addMember(palco.choices, palco.berlinda[slot]);
    // Removed after the additions, since the player may be among those just added from the
    // dungeon.
    removeName(palco.choices, palco.jogador);
    // Tells what the choice is for, as "combinar" does for the vote deal. Page 1 of the card
    // clears it.
    palco.contextotela = purpose;
    palco.textochoices = title;
    palco.panel("cho").go(2);
}

void ProfileCard::talk() {
    palco.effect(sounds::bolha);
    // With a bad level the draw stops at 10, so 15, the only delighted result, is out of reach and
    // 3 results in 10 are bored. Otherwise it is 3 in 15 bored and 1 in 15 delighted.
    const int esc = palco.random.draw(testarAfinidade(palco, perfil) == Nivel::ruim ? 10 : 15);
    const bool bored = esc <= 3;
    const bool delighted = esc == 15;
    if (delighted) {
        palco.contexto = "gostou da conversa";
        // A step can change a bond as well as a number, hence the wrapper. Only the delighted
        // result touches the affinity; a bored one costs nothing here.
        keepingHubCurrent(palco, [this] { goodStep(palco, perfil); });
    }
    setText("texto", palco.textochoices);
    setText("texto2", memberName() + (bored       ? " NÃO GOSTOU"
                                      : delighted ? " ADOROU A CONVERSA"
                                                  : " GOSTOU DA CONVERSA"));
    clip("cenario").go(scene);
    showEncounter(bored ? "😒" : delighted ? "🤩" : "🙂");
}

void ProfileCard::spreadGossip(const std::string& subject) {
    if (!palco.random.oneIn(3)) return;
    // The step falls on the subject of the gossip, not on the member being talked to.
    keepingHubCurrent(palco, [&] { badStep(palco, subject); });
    palco.notificar("fofoca", subject);
    // The meter still reads `perfil`, whoever the subject was.
    showAffinity();
}

void ProfileCard::compliment() {
    palco.effect(sounds::bolha);
    // Only the king can draw 4, which is the answer about having won the trial.
    const int esc = palco.random.draw(perfil == palco.rei ? 4 : 3);
    if (esc == 1) {
        palco.contexto = "elogiou";
        afinidadeBoa(palco, perfil);
        trocarAfinidade(palco, perfil, 1);
    }
    // The order is tied to the draw: the first answer, the one that accepts, goes with the 1 that
    // raised the affinity above.
    const std::pair<std::string, const char*> answers[] = {{memberName() + " ACEITOU SEU ELOGIO", "🥰"},
                                                           {"NÃO MEREÇO...", "😳"},
                                                           {"OH... AGRADEÇO...", "😅"},
                                                           {"SÓ PORQUE GANHEI A PROVA?", "🤨"}};
    const auto& [words, mood] = answers[esc - 1];
    setText("texto", "VOCÊ FEZ UM ELOGIO PARA " + memberName());
    setText("texto2", words);
    showEncounter(mood);
}

void ProfileCard::fight() {
    constexpr const char* slights[] = {"VOCÊ XINGOU ", "VOCÊ APONTOU O DEDO PARA ",
                                       "VOCÊ OLHOU ESTRANHO PARA ", "VOCÊ IRONIZOU ",
                                       "VOCÊ FEZ UMA PIADA COM "};
    palco.effect(sounds::bolha);
    // This one number sets the loss, the words and the mood. A 3 gives the third slight and takes
    // 3 off; 6 to 10 share the plain words for a fight and the angrier face.
    const int esc = palco.random.draw(10);
    // A fight costs as much affinity as it was fierce, whatever step the reaction draws.
    palco.contexto = "brigou";
    afinidadeRuim(palco, perfil);
    trocarAfinidade(palco, perfil, -esc);
    setText("texto", (esc <= 5 ? slights[esc - 1] : "VOCÊ BRIGOU COM ") + memberName());
    setText("texto2", memberName() + " NÃO GOSTOU");
    showEncounter(esc <= 5 ? "😠" : "🤬");
}

void ProfileCard::scare() {
    const Fright& fright = kFrights[palco.random.draw(std::size(kFrights)) - 1];
    // A neutral fright must skip the call altogether: trocarAfinidade() applies its thresholds
    // even to a change of 0, as flirt() relies on.
    if (fright.step != 0) trocarAfinidade(palco, perfil, fright.step);
    // Here "texto2" holds the deed and "texto" the reaction, the reverse of talk(), compliment()
    // and fight().
    setText("texto2", "VOCÊ ASSUSTOU " + memberName());
    setText("texto", memberName() + fright.words);
    showEncounter(fright.mood);
    palco.effect(sounds::sombuu);
}

// Leaves the alliance without turning the page, so it has to refresh the card and the hub and save
// by itself. Nothing happens unless the point is paid.
void ProfileCard::aliarno() {
    if (!pay(1)) return;
    palco.contexto = "saiu da aliança";
    badStep(palco, perfil);
    abrirNota(palco);
    // What the former ally has to say comes up over the card.
    if (Node* nota = palco.screen().find("nota")) nota->bringToFront();
    judgeInPublic(palco, kLeaving, perfil);
    removeAlly(palco, perfil);
    // The buttons depend on whether the member is an ally, so this has to follow removeAlly().
    cheque();
    atualizar(palco);
    palco.salvar();
}

// Costs a present instead of an action point. With none left the button shakes and nothing
// changes.
void ProfileCard::presentear() {
    if (palco.presente < 1) return void(child("btpresente").animate("shake"));
    palco.panel("coracao").replay(2);
    palco.effect(sounds::sompresente);
    --palco.presente;
    // A second count that runs down alongside the first but stops at 0.
    if (palco.presente2 > 0) --palco.presente2;
    palco.contexto = "elogiou";
    afinidadeBoa(palco, perfil);
    // A step of 10 is large enough to matter to the bonds, so the hub is redrawn if one of them
    // changes.
    keepingHubCurrent(palco, [this] { trocarAfinidade(palco, perfil, 10); });
    cheque();
}

}  // namespace vorlane
