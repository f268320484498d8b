/*
 * Starts a season from the pages of one panel. Page 1 leads to the modes, page 2 unlocks or starts
 * adventures, page 3 offers guests, each with a page of their own to start from, and page 9 starts
 * the boat; the classic mode is handed to another panel. Adventures and guests go through beginAs
 * and then add their own flags, while the boat calls iniciar itself. These starts all end in
 * saveAndShow, which saves before the screen changes.
 */
#include "core/view.h"
#include "frontend/purse.h"
#include "season/season.h"

namespace vorlane {
namespace {

struct GuestOffer {
    const char* button;
    const char* name;
    int price;
    int page;
};

constexpr GuestOffer kGuests[] = {
    {"bt1", "Hector", 250, 10}, {"bt2", "Android", 250, 4}, {"bt3", "Monsenhor", 100, 6},
    {"bt4", "Lenny", 150, 5},   {"bt5", "Old Maids", 0, 7}, {"bt6", "Tobias", 0, 8},
};

// The values start at 1 because they index palco.aventura and end the button names; kAdventurers
// starts at 0, hence the minus one in irhistoria.
enum Adventure { mirelda = 1, serena, armando, afonso };
constexpr const char* kAdventurers[] = {"Mirelda", "Serena", "Armando", "Afonso"};

constexpr int kSecretTrial = 11;

}  // namespace

/// The four ways into a season (`modosjogo_677`): classic, an adventure, a special guest and the boat. Every
/// start saves once, after its last rule is set.
class ModePanel : public View {
    using View::View;

    void setUp() override {
        onPage(1, [this] {
            onTap("btclassico", [this] { palco.panel("avisoper").go(2); });
            onTap("btaventura", [this] { go(2); });
            onTap("btespecial", [this] { go(3); });
            onTap("btbarco", [this] { go(9); });
        });
        onPage(2, [this] { atualizarAventura(); });
        onPage(3, [this] {
            setText("cachetexto", palco.cache);
            for (const GuestOffer& guest : kGuests) onTap(guest.button, [this, &guest] { invite(guest); });
        });
        // The handlers keep references into kGuests, which lasts as long as the program.
        for (const GuestOffer& guest : kGuests) {
            onPage(guest.page,
                   [this, &guest] { onTap("btselecionar", [this, &guest] { irconvidada(guest.name); }); });
        }
        onPage(9, [this] {
            onTap("btselecionar", [this] { irbarco(palco.meubarco); });
            onTap("btselecionar1", [this] { irbarco(1); });
            onTap("btselecionar3", [this] { irbarco(2); });
            onTap("btselecionar5", [this] { irbarco(3); });
            onTap("btselecionar6", [this] { irbarco(4); });
        });
    }

    // Sets both buttons of each adventure but shows only one. It runs again after an unlocking,
    // since page 2 stays on show.
    void atualizarAventura() {
        for (const Adventure each : {mirelda, serena, armando, afonso}) {
            const bool unlocked = palco.aventura[each] > 1;
            onTap("btbloqueio" + std::to_string(each), [this, each] {
                bloquear(each);
            }).setVisible(!unlocked);
            onTap("btjogar" + std::to_string(each), [this, each] { irhistoria(each); }).setVisible(unlocked);
        }
    }

    // Unlocks an adventure for one estrela: the 2 stored here passes the test for more than 1 in
    // atualizarAventura.
    void bloquear(Adventure adventure) {
        if (!payOrBurst(palco.estrela, 1, palco.panel("explosao"))) return;
        palco.aventura[adventure] = 2;
        palco.screen().child("textoestrela").setText(palco.estrela).animate("bump");
        palco.salvar();
        atualizarAventura();
    }

    void irhistoria(Adventure adventure) {
        // Raised before beginAs runs iniciar, as for a guest, but only while dafonso is below 2.
        if (adventure == afonso && palco.dafonso < 2) ++palco.maximo;
        beginAs(kAdventurers[adventure - 1]);
        // These values are set after beginAs, so iniciar cannot overwrite them, and before
        // saveAndShow, so that they are saved.
        switch (adventure) {
            case mirelda:
                palco.jogandomirelda = 2;
                setAllAffinities(palco, 0);
                break;
            case serena: setAllAffinities(palco, 10); break;
            case armando: palco.mordomo = 2; break;
            case afonso: palco.hafonso = 2; break;
        }
        saveAndShow("principal");
    }

    void invite(const GuestOffer& guest) {
        // The price is settled and saved before the guest's page opens, and the start there
        // charges nothing more. A refused payment leaves the page as it is; a price of 0 skips
        // both steps.
        if (guest.price > 0) {
            if (!payOrBurst(palco.cache, guest.price, clip("explosao"))) return;
            palco.salvar();
        }
        go(guest.page);
    }

    void irconvidada(const std::string& guest) {
        ++palco.maximo;  // A guest is not in the pool, so one more of the pool stays at home.
        beginAs(guest);
        if (guest == "Android") palco.modocorte = 2;
        saveAndShow("modinhos");
    }

    /// The boat season has no secret trial, so its roles are drawn here.
    void irbarco(int newcomer) {
        palco.mutar();
        palco.modobarco = 2;
        palco.meubarco = newcomer;
        iniciar(palco);
        // One shuffle gives the two roles to different members, where two separate draws could
        // name the same one.
        const Names segredinhos = palco.random.shuffled(palco.jogadores);
        palco.paladino = nameAt(segredinhos, 0);
        palco.carrasco = nameAt(segredinhos, 1);
        palco.jogando = 10;
        saveAndShow("principal");
    }

    void beginAs(const std::string& character) {
        palco.jogador = character;
        iniciar(palco);
        palco.etapa = kSecretTrial;
    }

    void saveAndShow(const std::string& label) {
        palco.salvar();
        palco.show(label);
    }
};

template Maker make<ModePanel>;

}  // namespace vorlane
