#pragma once

#include <set>

#include "core/catalog.h"
#include "core/mode_fields.h"
#include "core/profile_fields.h"
#include "core/random.h"
#include "core/season_fields.h"
#include "core/sounds.h"
#include "core/working_fields.h"
#include "platform/clip.h"

namespace vorlane {

struct Platform;
struct Store;

/// The root of the game. It holds every field of the game's state, shows one screen at a time, and offers
/// what all screens share: the stores, the sounds, the draws and the widgets that outlive a screen.
class Palco : public SeasonFields,
              public ProfileFields,
              public PresenterFields,
              public StoryFields,
              public WorkingFields {
public:
    /// Opens the stores. Nothing shows until `reiniciar`.
    Palco(const Platform& device, const Catalog& catalog, std::uint64_t seed);
    ~Palco();

    /// Runs the start-up, as when the game is launched.
    void reiniciar();
    /// One display tick.
    void tick();

    // Screens.

    /// Shows a screen afresh, unless it is the one shown.
    void show(const std::string& label);
    /// Enters the screen shown once more.
    void reshow();
    const std::string& screenLabel() const { return label_; }
    /// The catalog's entry for a label or class name; null when it has none.
    const CatalogEntry* entry(const std::string& name) const;
    Stage& stage() const { return *stage_; }
    Clip& screen() const { return *screen_; }
    /// A panel of the screen shown.
    Clip& panel(std::string_view name) const { return screen_->clip(name); }
    /// What lies above all screens: the toast `ativar`, the ribbon `faixar`, the account panel `meulogin` and
    /// the notice `salvamento`, which tells when saving on the device stops or starts working.
    Clip& overlay(std::string_view name) const { return overlays_->clip(name); }

    // Stores.

    /// Loads the season, the profile and the story, and rebuilds the cast pool.
    void carregar();
    void carregarApresentador();
    /// Saves the season and the profile.
    void salvar();
    /// Saves the profile alone, for the moments at which the season is in mid-step.
    void salvarPerfil();
    /// Saves the presenter's season.
    void salvar2();
    /// Saves the story.
    void salvar3();
    /// Empties a store, on the device too.
    void clear(Store& store);
    /// Erases the running season: clears its store, loads the defaults and saves.
    void apagarTemporada();
    /// False while the device cannot save: the stores then hold what the last save that worked wrote.
    bool lastSaveWorked() const { return lastSaveWorked_; }
    /// True when the profile was read whole, or when there was none and no season either, as on a first run.
    /// Only such a profile can say that the season beside it was saved by an older version and must go.
    bool profileTrusted() const { return profileTrusted_; }

    // Sound. Effects follow the switch `som`, all the others `musica`.

    void effect(Sound sound);
    /// Plays once.
    void jingle(Sound sound);
    /// Plays without end.
    void loop(Sound sound);
    /// Loops a tune unless a screen has already started one, and notes that this one has.
    void keepMusic(Sound sound);
    /// Stops all sound.
    void mutar();
    /// Stops all sound, but leaves `musicaligada` set.
    void silence();

    // The player.

    /// An empty role is never the player, even while the player has no character.
    bool isPlayer(const std::string& name) const { return isSomeone(name) && name == jogador; }
    /// True while the player competes.
    bool inGame() const { return jogando < 2; }
    bool ealiado(const std::string& name) const;
    /// A member's seat, or 0.
    int seatOf(const std::string& name) const;
    /// Queues a notification.
    void notificar(const std::string& kind, const std::string& sender = kNinguem);
    /// Grants an achievement with its toast, unless it is already earned. Returns whether it did.
    bool conquistar(int number);
    /// Plays the toast of the achievement in `conquista`, which pays 25 points and saves the profile.
    void ativar();

    // The world outside.

    /// The address of a link; empty when the game was built without it.
    const std::string& link(const std::string& name) const;
    void openLink(const std::string& name);

    const Platform& platform;
    Random random;
    const std::unique_ptr<Store> salvo;      ///< The season's store.
    const std::unique_ptr<Store> progresso;  ///< The profile's.
    const std::unique_ptr<Store> salvo2;     ///< The presenter's.
    const std::unique_ptr<Store> salvo3;     ///< The story's.

private:
    void enter(const std::string& label);
    void flush(const std::vector<const Store*>& stores);

    std::set<const Store*> unsaved_;  ///< The stores whose last save failed.
    const Catalog& catalog_;
    std::unique_ptr<Stage> stage_;
    Node* screens_ = nullptr;
    Node* overlays_ = nullptr;
    Clip* screen_ = nullptr;
    std::string label_;
    bool lastSaveWorked_ = true;
    const bool profileTrusted_;
};

}  // namespace vorlane
