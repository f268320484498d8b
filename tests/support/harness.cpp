#include "support/harness.h"

#include <stdexcept>

#include "game.h"
#include "platform/log.h"
#include "platform/renderer.h"
#include "platform/stage.h"
#include "season/season.h"

namespace vorlane {

// A null storage or client selects the harness's own memory or https.
Harness::Harness(std::uint64_t seed, Date date, Storage* storage, Https* client)
    : settings(Settings::ofThisBuild()),
      seed_(seed),
      platform_{audio, storage ? *storage : memory, client ? *client : https, browser, clock, settings} {
    clock.date = date;
    // Set before restart() so that a bug reported during the launch is kept too.
    setBugHandler([this](const std::string& what) { bugs_.push_back(what); });
    restart();
}

Harness::~Harness() {
    // The handler captures this, so it must not outlive the harness.
    setBugHandler({});
}

void Harness::restart() {
    // Pending requests hold callbacks from the game about to be replaced.
    https.requests.clear();
    audio.stopAll();
    // Destroys the old game: a Palco& or Node& taken before this no longer holds.
    palco_ = std::make_unique<Palco>(platform_, gameCatalog(), seed_);
    // Each launch gets another seed, yet the sequence repeats for the same first seed.
    seed_ += 0x10001;
    run([this] { palco_->reiniciar(); });
}

void Harness::run(const Action& action) {
    palco_->stage().run(action);
    lastBounds_.clear();
}

void Harness::tick(int count) {
    for (int i = 0; i < count; ++i) {
        for (const char* name : kOverlays) lastBounds_[name] = palco_->overlay(name).bounds();
        palco_->tick();
    }
}

void Harness::tickUntil(const std::function<bool()>& condition, int limit) {
    // The condition is checked before each tick, so one that already holds costs none. With a
    // limit of 2, two ticks pass and the third failed check throws.
    for (; !condition(); tick()) {
        if (--limit < 0) throw std::runtime_error("waited in vain on " + screen());
    }
}

Node* Harness::find(std::string_view path) const {
    // A node on the screen wins over one with the same path elsewhere on the stage.
    Node* onScreen = palco_->screen().find(path);
    return onScreen ? onScreen : palco_->stage().root().find(path);
}

Node& Harness::node(std::string_view path) const {
    if (Node* found = find(path)) return *found;
    throw std::runtime_error("no " + std::string(path) + " on " + screen());
}

Clip& Harness::clip(std::string_view path) const {
    if (Clip* found = node(path).asClip()) return *found;
    throw std::runtime_error(std::string(path) + " is not a clip");
}

void Harness::show(const std::string& label) {
    run([&] { palco_->show(label); });
}

void Harness::go(std::string_view path, const Page& page) {
    Clip& target = clip(path);
    run([&] { target.go(page); });
}

void Harness::tap(std::string_view path) {
    const auto point = reach(node(path));
    if (!point)
        throw std::runtime_error(std::string(path) + " on " + screen() + " is hidden, covered or no control");
    tap(*point);
}

void Harness::tap(Point point) {
    press(point);
    release();
}

void Harness::press(Point point) {
    palco_->stage().press(point);
    lastBounds_.clear();
}

void Harness::move(Point point) {
    palco_->stage().move(point);
    lastBounds_.clear();
    if (const Node* held = palco_->stage().dragged()) moved_.insert({held, held->path()});
}

void Harness::release() {
    palco_->stage().release();
    lastBounds_.clear();
}

void Harness::type(const std::string& text) {
    if (!palco_->stage().focus()) throw std::runtime_error("no field has the keyboard");
    palco_->stage().type(text);
    lastBounds_.clear();
}

void Harness::tapToContinue() {
    for (const Control& control : controls()) {
        if (control.node->holder().element()["class"] != "tapToContinue") continue;
        // A control named bt gets two taps at the same point, any other just one.
        if (control.node->name() == "bt") tap(control.point);
        return tap(control.point);
    }
    throw std::runtime_error("nothing waits for a tap on " + screen());
}

const Picture& Harness::draw(double scale) {
    if (std::exchange(drawnScale_, scale) != scale) renderer_ = std::make_unique<Renderer>(scale);
    renderer_->draw(palco_->stage());
    renderer_->afterFrame();
    return renderer_->picture();
}

void Harness::beginSeason(const std::string& player) {
    Palco& game = *palco_;
    game.tutorial = 9;
    game.versaodojogo = 6;
    game.tela = 2;
    game.salvar();
    game.apagarTemporada();
    game.jogador = player;
    iniciar(game);
    // These come after iniciar() so that nothing it sets can replace them.
    game.edicao = 4;
    game.nedicao = 0;
    game.segredo = 2;
    game.modorei = 2;
    game.tempo = 45;
    game.atitude = {"1 Começa a torcida de " + player};
    game.salvar();
}

void Harness::midSeason(int inDungeon) {
    beginSeason();
    Palco& game = *palco_;
    Names others = game.random.shuffled(without(game.jogadores, {game.jogador}));
    // Each name is handed out once, so nobody gets two roles. Besides the eliminations, seven
    // names and inDungeon more are taken, and others must not run out.
    const auto take = [&others] {
        std::string name = others.back();
        others.pop_back();
        return name;
    };
    const auto bond = [&](int affinity) {
        // Uses the last name before take() removes it, so the affinity and the role go to the same
        // member.
        game.af[game.seatOf(others.back())] = affinity;
        return take();
    };
    for (; game.semana < 6; ++game.semana) eliminar(game, take());
    reviver(game);
    game.rei = take();
    game.conselheiro = take();
    game.principe = take();
    game.alianca = bond(8);
    game.alianca2 = bond(9);
    game.aliancatotal = 2;
    game.romance = bond(10);
    game.nuromance = 2;
    game.rival = bond(0);
    removeName(game.jogadores, game.rei);
    game.jogadores.insert(game.jogadores.begin(), game.rei);
    // Copied before the dungeon is filled, so those sent there stay in concorrentes though they
    // leave jogadores.
    game.concorrentes = game.jogadores;
    for (; game.ncala < inDungeon; ++game.ncala)
        removeName(game.jogadores, game.berlinda[game.ncala + 1] = take());
    game.etapa = inDungeon >= 3 ? 7 : 4;
    game.merk = 1;
    game.seguidores = 84'300;
    game.cache = 740;
    game.rubi = 64;
    game.estrela = 3;
    game.xp = 210;
    game.salvar();
}

}  // namespace vorlane
