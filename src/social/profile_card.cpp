// The card's pages, and what a member's page does besides the social actions.

#include "social/profile_card.h"

#include <algorithm>

#include "core/cast.h"
#include "season/character_selection.h"
#include "season/season.h"
#include "season/stages.h"

namespace vorlane {
namespace {

constexpr int kUnlockPrice = 2;

/// The member pages, from page 2. Page 34 is nobody's.
const Names kMemberPages = {
    "Eduardo",     "Beni",      "Caio",     "Chorona",   "Haike",      "Homem-Pipoca", "Huguinho", "Karen",
    "Manuela",     "Rosimeri",  "Ruth",     "Theodoro",  "Chiquilina", "Faniquito",    "Captcha",  "Chefe",
    "LocaDePedra", "Arlete",    "Aline",    "Josefino",  "Serena",     "Adamastor",    "Mirelda",  "Armando",
    "Rodrigo",     "Fran",      "Otávio",   "Monique",   "Ana",        "Clayton",      "Larissa",  "Nick",
    kNinguem,      "Avatar",    "Morte",    "Feliz",     "Malena",     "Bigode",       "Socorro",  "Kira",
    "Afonso",      "Horácio",   "Vanessa",  "Pâmela",    "Thiago",     "Carol",        "Cátia",    "Lenny",
    "Android",     "Monsenhor", "Tobias",   "Old Maids", "Papai Noel", "Gustavo",      "Clebin",   "Melanie",
    "Itinho",      "Vinícius",  "Etevaldo", "Hector"};

/// A few members share another's page of the video panel.
std::string videoPageOf(const std::string& member) {
    // The key is the member and the value the page to use. A member who is not listed has a page
    // under their own name.
    static const std::map<std::string, std::string> shared = {{"Thiago", "Manuela"},
                                                              {"Carol", "Superstar"},
                                                              {"Cátia", "Superstar"},
                                                              {"Lenny", "Faniquito"},
                                                              {"Android", "Haike"}};
    const auto found = shared.find(member);
    return found == shared.end() ? member : found->second;
}

}  // namespace

// Binds the pages once. Each member page is labelled with the member's name, which is what lets
// voltarperfil() and others return with go(perfil).
void ProfileCard::setUp() {
    onPage(1, [this] {
        perfil = kNinguem;
        palco.contextotela.clear();
    });
    int number = 1;
    for (const std::string& name : kMemberPages) {
        // Counted before the test for nobody, so the gap keeps its number: the 33rd entry is page
        // 34 and "Avatar" after it is page 35. Inserting a name shifts every later page.
        ++number;
        if (!isSomeone(name)) continue;
        addLabel(name, number);
        // Keeping a reference is sound because the names live in a constant at namespace scope,
        // which outlasts the handler.
        onPage(number, [this, &name] { showMember(name); });
    }
    setUpActions();
    setUpRomance();
    onPage("pontoss", [this] { bankExperience(); });
    onPage("combinar", [this] { gatherAllies(); });
}

void ProfileCard::showMember(const std::string& name) {
    // Comes first, as the description, the buttons and cheque() all read `perfil`.
    perfil = name;
    describeMember();
    // Every visit opens on the biography, whatever was left showing on the previous page.
    showVideo(false);
    clip("ivideo").go(videoPageOf(name));
    onTap("video", [this] { showVideo(true); });
    onTap("bio", [this] { showVideo(false); });
    onTap("btselecionar", [this] { seleciona(); });
    onTap("btbloqueio", [this] { desbloquear(); });
    onTap("bttreinar", [this] { treinar(); });
    onTap("btfechar", [this] { fecha(); });
    wireActions();
    cheque();
}

void ProfileCard::describeMember() {
    setText("nome", memberName());
    // The avatar has no entry to look up: its texts are set here, and the button for the video is
    // hidden as there is no audition to show.
    if (perfil == "Avatar") {
        setText("ocupacao", "Criador de jogos, 27 anos");
        setText("biot", bioavatar);
        child("video").hide();
        return;
    }
    const auto& members = texts("social/members").children;
    // An absent name would give an index one past the last entry, so each member page other than
    // the avatar's needs an entry with exactly the same name.
    const auto index = std::ranges::find(members, perfil, [](const Element& each) { return each["name"]; }) -
                       members.begin();
    const Element& member = members.at(index);
    setText("ocupacao", member["title"]);
    setText("biot", member.child("bio").text);
    card("ivideo.quem").showMember(perfil);
    setText("ivideo.fala", "“" + member.child("audition").text + "”");
}

// The video and the biography take turns: one is visible exactly when the other is not.
void ProfileCard::showVideo(bool shown) {
    child("ivideo").setVisible(shown);
    child("biot").setVisible(!shown);
}

std::string ProfileCard::memberName() const {
    return shownName(perfil);
}

void ProfileCard::seleciona() {
    palco.jogador = perfil;
    iniciar(palco);
    // The leading 1 is the week. SocialPage puts "Semana " in front, so the feed reads "Semana 1
    // Começa a torcida de ...".
    palco.atitude.push_back("1 Começa a torcida de " + perfil);
    palco.etapa = Etapa::segredo;
    // Read once, for both the king mode and the choice of screen. Such a player goes straight to
    // the hub; others pass through one of two setup screens first.
    const bool firstSeason = palco.tutorial < 2;
    if (firstSeason) palco.modorei = 2;
    palco.salvar();
    palco.show(firstSeason ? "principal" : palco.personali > 1 ? "personalizacao" : "modinhos");
}

void ProfileCard::treinar() {
    palco.tempo = 45;
    palco.treinar = true;
    // A power-up is for the king's trial; the hub offers it again on the way back.
    palco.poderativado = 0;
    // The minigame is also the name of the screen, so it must be chosen before show().
    palco.provadorei = minigameOf(palco, perfil);
    palco.show(palco.provadorei);
}

// Buys a locked member with stars. With fewer than two, both the button and the counter react but
// nothing is spent; with 3, the purchase leaves 1.
void ProfileCard::desbloquear() {
    Clip& counter = palco.panel("aviso");
    counter.show();
    if (palco.estrela < kUnlockPrice) {
        child("btbloqueio").animate("shake");
        return counter.clip("foguete").replay(2);
    }
    // The flag written next can be null for a member without a lock, but cheque() shows this
    // button only when there is a flag. Its value 2 is what cheque() reads as unlocked.
    palco.estrela -= kUnlockPrice;
    *unlockFlag(palco, perfil) = 2;
    // Saved before the season is cleared, so that the load finds the new flag and the stars
    // already spent.
    palco.salvar();
    // The cast pool is rebuilt by a load. No season runs while the lock shows.
    palco.apagarTemporada();
    atualizartela(palco);
    counter.replay(2);
    // Swaps the lock for the select button, without leaving the page.
    cheque();
}

// Returns to the member's page, whose handler works out the buttons afresh. The handlers of the
// social result pages do not call salvar() themselves; it happens here, on the way out.
void ProfileCard::voltarperfil() {
    go(perfil);
    palco.salvar();
}

void ProfileCard::fecha() {
    go(1);
    // Before the first week the star counter closes with the card. Once a season runs it stays,
    // and a screen without one is passed over.
    if (Node* counter = palco.screen().find("aviso"); counter && palco.semana < 1) counter->hide();
}

template Maker make<ProfileCard>;

}  // namespace vorlane
