/*
 * Opens the stores, builds the stage, runs the start-up and switches screens. The constructor
 * reads and prepares; `reiniciar` then resets the working state, loads, saves and enters the first
 * screen. Screens live in a group that `enter` empties, overlays in another that it leaves alone,
 * which is how a toast outlasts a change of screen. The sound methods obey the switches `som` and
 * `musica`, and `musicaligada` tells screens that a tune is already on.
 */
#include "core/palco.h"

#include <algorithm>

#include "core/field_table.h"
#include "platform/audio.h"
#include "platform/browser.h"
#include "platform/clock.h"
#include "platform/https.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/stage.h"
#include "platform/storage.h"

namespace vorlane {
namespace {

std::unique_ptr<Store> open(const Platform& platform, const std::string& name, const Judge& judge) {
    return std::make_unique<Store>(Store{name, platform.storage.read(name, judge)});
}

// A field table points into a set of fields, so a scratch set lets a store be judged before
// anything is loaded into the game's own.
template <class Fields>
Reading judgeAs(const Record& stored) {
    Fields scratch;
    return judge(fieldTable(scratch), stored);
}

void play(Audio& audio, Sound sound) {
    sound.tune ? audio.playTune(sound.library, false) : audio.playEffect(sound.library);
}

}  // namespace

// Members are initialised in the order of their declaration, so `profileTrusted_`, declared last,
// can read the stores. With no profile, it is true when there is no season either and false when
// there is one; a profile that needs any value replaced also gives false.
Palco::Palco(const Platform& device, const Catalog& catalog, std::uint64_t seed)
    : platform(device),
      random(seed),
      salvo(open(device, "vorlanejogo", judgeSeason)),
      progresso(open(device, "vorlanejogo2", judgeAs<ProfileFields>)),
      salvo2(open(device, "vorlanejogo3", judgeAs<PresenterFields>)),
      salvo3(open(device, "vorlanejogo4", judgeAs<StoryFields>)),
      catalog_(catalog),
      profileTrusted_(progresso->data.empty() ? salvo->data.empty()
                                              : judgeAs<ProfileFields>(progresso->data) == Reading::whole) {
    stage_ = std::make_unique<Stage>([this](const std::string& name) -> Made {
        if (const CatalogEntry* found = entry(name)) return {found->maker(*this), found->layout};
        bug("no class " + name);
        return {};
    });
    std::vector<std::pair<std::string, std::string>> classes;
    for (const CatalogEntry& each : catalog_) classes.emplace_back(each.name, each.layout);
    stage_->prepareAhead(std::move(classes));
    // The screens' group is added before the overlays' group, which has to lie above it.
    screens_ = &stage_->root().add("group");
    overlays_ = &stage_->root().add("group");
    // Gives `screen()` and `panel()` something to refer to until the first screen is made.
    screen_ = &stage_->standIn();
}

// Defined here because the header merely declares `Store`, and a `unique_ptr` needs the whole type
// to destroy it.
Palco::~Palco() = default;

void Palco::reiniciar() {
    // The cast limits the reset to the working fields; the stored ones get their values from the
    // loads below.
    static_cast<WorkingFields&>(*this) = {};
    const Date today = platform.clock.today();
    diaevento = today.weekday;
    mes = today.month;
    diaatual = today.day;
    diadofa = diaevento == 0 ? 2 : 1;
    ntelinha = random.draw(4);
    nseguidores = random.draw(571);
    // Before the first save, which may have to tell that it failed.
    overlays_->removeChildren();
    overlays_->add("overlays");

    carregar();
    // A damaged profile's marker is no sign of an older version: the season beside it stays, and the start-up
    // save stores the marker that keeps it at the next launch too.
    if (!profileTrusted_) versaodojogo = std::max(versaodojogo, 5);
    carregarApresentador();
    salvar();
    salvar2();
    // `show` would do nothing if this screen were already up, so a restart enters it directly.
    enter("carregando");
}

void Palco::tick() {
    stage_->run([this] { platform.https.poll(); });
    stage_->tick();
}

const CatalogEntry* Palco::entry(const std::string& name) const {
    for (const CatalogEntry& each : catalog_) {
        if (each.name == name) return &each;
    }
    return nullptr;
}

void Palco::show(const std::string& label) {
    // Translated before the comparison, so that asking for "menu" while "inicial" is shown changes
    // nothing.
    const std::string wanted = label == "menu" ? "inicial" : label;
    if (wanted != label_) enter(wanted);
}

void Palco::reshow() {
    // A copy, so that the argument of `enter` does not alias the member it assigns.
    enter(std::string(label_));
}

void Palco::enter(const std::string& label) {
    const CatalogEntry* found = entry(label);
    // Relies on the order of the kinds: those after `minigame` are not screens. A refused label
    // leaves the current screen in place.
    if (!found || found->kind > CatalogEntry::minigame) return bug("no screen " + label);
    label_ = label;
    screens_->removeChildren();
    stage_->open(label, *screens_, [this](Clip& made) { screen_ = &made; });
}

void Palco::effect(Sound sound) {
    if (som == 1) play(platform.audio, sound);
}

void Palco::jingle(Sound sound) {
    if (musica == 1) play(platform.audio, sound);
}

void Palco::loop(Sound sound) {
    if (musica == 1) platform.audio.playTune(sound.library, true);
}

void Palco::keepMusic(Sound sound) {
    // With the music off the flag stays unset, so a later call can still start the tune once it is
    // switched on.
    if (musica != 1 || musicaligada) return;
    loop(sound);
    musicaligada = true;
}

void Palco::mutar() {
    silence();
    musicaligada = false;
}

void Palco::silence() {
    platform.audio.stopAll();
}

bool Palco::ealiado(const std::string& name) const {
    // An empty alliance slot may hold "Ninguém", which would otherwise match an empty role.
    return isSomeone(name) && (name == alianca || name == alianca2 || name == alianca3);
}

int Palco::seatOf(const std::string& name) const {
    for (int k = 1; k <= kSeats; ++k) {
        if (isSomeone(name) && p[k] == name) return k;
    }
    return 0;
}

void Palco::notificar(const std::string& kind, const std::string& sender) {
    // The two lists run in parallel: entry i of one belongs to entry i of the other, so they must
    // grow together.
    notificacao.push_back(kind);
    notificou.push_back(sender);
}

bool Palco::conquistar(int number) {
    if (c[number] >= 2) return false;
    c[number] = 2;
    // Set before the toast plays, since the toast reads which achievement to show from here.
    conquista = number;
    ativar();
    return true;
}

void Palco::ativar() {
    overlay("ativar").replay(2);
}

const std::string& Palco::link(const std::string& name) const {
    // The result is a reference, so the empty text returned for an unknown name has to outlive the
    // call.
    static const std::string none;
    const auto found = platform.settings.links.find(name);
    if (found != platform.settings.links.end()) return found->second;
    bug("no link " + name);
    return none;
}

void Palco::openLink(const std::string& name) {
    if (const std::string& address = link(name); !address.empty()) platform.browser.open(address);
}

}  // namespace vorlane
