/*
 * Drives the show from palco.a_etapa, a queue whose head is the next stage to apply. Advance sends
 * the card to "mudar", applyHead() goes to the head's page, and that page's handler applies the
 * stage and then refreshes the desk. Manipulations enter through interrupt(), which puts a stage
 * in front of the queue. A handler has to take its own stage off with removeHead(), or the next
 * Advance would apply it again.
 */
#include "presenter/stage_card.h"

#include "platform/assets.h"
#include "platform/strings.h"
#include "presenter/presenter_season.h"

namespace vorlane {
namespace {

/// A stage's entry in the programme; null for a name that is no stage.
const Element* programmeEntry(const std::string& stage) {
    for (const Element& entry : texts("presenter/programme").children) {
        if (entry["name"] == stage) return &entry;
    }
    return nullptr;
}

}  // namespace

void PresenterStageCard::setUp() {
    using Self = PresenterStageCard;
    // Each name here needs an entry in the programme, because the page handler reads its title
    // without a check. "final" has no function: its page shows only the title and the desk.
    const std::pair<const char*, void (Self::*)()> stages[] = {
        {"inicio", &Self::inicio},     {"história", &Self::historia}, {"rei", &Self::rei},
        {"bobo", &Self::bobo},         {"príncipe", &Self::principe}, {"torre", &Self::torre},
        {"decisao", &Self::decisao},   {"votacao", &Self::votacao},   {"final", nullptr},
        {"vergonha", &Self::vergonha}, {"vorlane", &Self::vorlane},   {"vorlane2", &Self::vorlane2},
        {"novo", &Self::novo},         {"expulsão", &Self::expulsao}, {"desistência", &Self::desistencia},
        {"arauto", &Self::arauto},     {"caos", &Self::caos},         {"repescagem", &Self::repescagem},
    };
    for (const auto& stage : stages) {
        onPage(stage.first, [this, stage] {
            setText("quadro", (*programmeEntry(stage.first))["title"]);
            if (stage.second) (this->*stage.second)();
            // Comes after the stage, which has by then changed the points or the queue, so the
            // desk announces what follows.
            refreshDesk();
        });
    }
    onPage("mudar", [this] { mudar(); });
}

// Every week queues two "história" stages in a row, so the page asked for can be the one already
// shown.
void PresenterStageCard::go(const Page& page) {
    isOn(page) ? reenter() : View::go(page);
}

void PresenterStageCard::applyHead() {
    // A damaged store must not leave the show stuck on a stage that does not exist.
    std::erase_if(palco.a_etapa, [](const std::string& stage) { return !programmeEntry(stage); });
    go(palco.a_etapa.empty() ? "final" : palco.a_etapa.front());
}

// The member is stored before the stage runs, since the stage reads it; the default clears an
// earlier choice. The old head moves to second place, and the week resumes from it once the new
// stage removes itself.
void PresenterStageCard::interrupt(const std::string& stage, const std::string& member) {
    a_aescolha = member;
    palco.a_etapa.insert(palco.a_etapa.begin(), stage);
    applyHead();
}

// With the queue empty or at "final", this queues a new week but applies none of it: the season
// screen's setUp() does that through applyHead().
void PresenterStageCard::mudar() {
    if (!palco.a_etapa.empty() && palco.a_etapa.front() != "final") return applyHead();
    a_novasemana(palco);
    palco.reshow();
}

void PresenterStageCard::removeHead() {
    if (!palco.a_etapa.empty()) palco.a_etapa.erase(palco.a_etapa.begin());
}

// Removing the head here as well keeps a stage that cannot happen from blocking the queue. Not
// every page has all three portraits, so a missing one is skipped.
void PresenterStageCard::passOn() {
    for (const char* portrait : {"icone1", "icone2", "icone3"}) {
        if (Node* shown = find(portrait)) shown->parent()->hide();
    }
    child("deserto").show();
    for (const Element& entry : texts("presenter/programme").children) {
        if (isOn(entry["name"])) setText("texto", entry.text);
    }
    setText("texto2", "A programação segue normalmente");
    setText("fala", "Produção? Cadê todo mundo?");
    removeHead();
}

// The shuffle reorders the house itself, not a copy. When the king is alone nobody is left to
// draw, so callers must test the result, as arauto() does with isSomeone().
std::string PresenterStageCard::drawCommoner() {
    palco.random.sortear(palco.a_jogadores);
    return nameAt(without(palco.a_jogadores, {palco.a_rei}), 0);
}

// The member leaves the house, so the headcount and the draws pass over them until freeDungeon().
void PresenterStageCard::jail(const std::string& name) {
    removeName(palco.a_jogadores, name);
    addMember(palco.a_calabouco, name);
}

// `event` must end in a space, as in "a expulsão de ", because the name is joined straight on. The
// page in use needs an "icone1" card.
void PresenterStageCard::dismiss(const std::string& name, const std::string& event) {
    removeName(palco.a_jogadores, name);
    addMember(palco.a_eliminados, name);
    palco.a_acontecimentos.push_back(event + name);
    card("icone1").showMember(name).mark(Mark::out);
}

void PresenterStageCard::freeDungeon() {
    for (const std::string& name : palco.a_calabouco) addMember(palco.a_jogadores, name);
}

std::string PresenterStageCard::dungeonNames() const {
    return join(palco.a_calabouco, ", ");
}

void PresenterStageCard::showHeadcount() {
    setText("texto2", std::to_string(palco.a_jogadores.size()) + " participantes restantes");
}

void PresenterStageCard::dress(const Element& scene) {
    child("cenario").setDrawing("backdrops/" + scene["place"]);
    setText("adereco", scene["prop"]);
    setText("fala", scene["aside"]);
}

void PresenterStageCard::refreshDesk() {
    setText("saldo", palco.a_pontos);
    // The week's end is no stage of its own to the player: the next Advance starts a week.
    const std::string head = nameAt(palco.a_etapa, 0);
    const Element* coming = programmeEntry(head == "final" ? "inicio" : head);
    // An empty queue has no entry to announce, and neither has a season no longer under way, so
    // both read as the end of the programme.
    setText("aseguir", coming && palco.a_ativo > 1 ? (*coming)["title"] : "FIM DO PROGRAMA");
}

template Maker make<PresenterStageCard>;

}  // namespace vorlane
