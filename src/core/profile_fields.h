#pragma once

#include "core/family.h"
#include "core/names.h"

namespace vorlane {

/// All that outlasts a season, as the store "vorlanejogo2" holds it. It travels whole to the account server.
struct ProfileFields {
    // Currencies and stock.

    /// Stars: one more for every 500 XP; spent on unlocks and in the shop.
    int estrela = 0;
    /// Experience points toward the next star.
    int xp = 0;
    /// Money (cachê), kept across seasons.
    int cache = 0;
    /// Rubies banked from finished seasons; every 200 become 2 permanent gifts on the main menu.
    int temrubis = 0;
    /// Permanent gifts, added to every season's starting gifts.
    int presente2 = 0;
    /// Permanent followers, added to every new season's starting followers.
    int myseguidores = 0;
    /// Extra-time power-ups owned.
    int loja1 = 0;
    /// Skip-trial power-ups owned.
    int loja2 = 0;
    /// The extra-life option: 1 not owned, 2 owned and ready this season, 3 used this season.
    int vida = 0;
    /// Party tickets, for which the main menu pays 100 each.
    int bilhetefesta = 0;

    // Unlocks.

    /// The special members: 1 locked, 2 unlocked and in the cast pool.
    int dchiquilina = 1, dfaniquito = 1, dcaptcha = 1, dlocadepedra = 1, dchefe = 1, darlete = 1, dmorte = 1,
        dfeliz = 1, dmalena = 1, dbigode = 1, dsocorro = 1, dkira = 1, dafonso = 1, dhoracio = 1,
        dvanessa = 1, dthiago = 1, dpamela = 1, dcatia = 1, dcarol = 1;
    /// The four story characters "Mirelda", "Serena", "Armando" and "Afonso": 1 locked, 2 unlocked for 1
    /// star.
    Family<int, 4> aventura;
    /// 2 = the simulation switch of the pre-season rules screen is unlocked.
    int dsimulado = 0;
    /// 2 = the open vote's report button is usable while the player is still in.
    int dver = 0;
    /// 2 = the profile card's fight and compliment buttons are unlocked.
    int dbotao = 0;
    /// 2 = the profile card's practice button is unlocked.
    int trebotao = 0;

    // Achievements and lifetime counts.

    /// The achievements: 1 not earned, 2 earned.
    Family<int, 31> c;
    /// Seasons played to the finale.
    int jogos = 0;
    /// Seasons won.
    int meuvitoria = 0;
    /// King's trials won.
    int coroado = 0;
    /// Alliances formed.
    int numalianca = 0;
    /// Alliance requests refused.
    int realianca = 0;
    /// Honour votes received from allies or the partner while jester.
    int votoalianca = 0;
    /// Stays in the dungeon.
    int fuiberlinda = 0;
    /// Successful parties given as king.
    int festaboa = 0;
    /// CVs completed in the computer minigame.
    int curriculo = 0;
    /// Phone calls declined in the phone-sums minigame.
    int bernardo = 0;
    /// Public votes decided by the player's fan campaign.
    int engajamento = 0;
    /// 1 once a season has ended for the player; nothing reads it.
    int nivel = 0;

    // Options, tutorial and notices.

    /// Sound effects: 1 on, 2 off.
    int som = 0;
    /// Music: 1 on, 2 off.
    int musica = 0;
    /// Romance switch: 2 lets the player flirt with any cast member.
    int fanfic = 0;
    /// Stage hints on the hub: shown while it is below 2 and `tutorial` is above 1.
    int tela = 0;
    /// Tutorial lessons finished, 0 to 9.
    int tutorial = 0;
    /// The presenter-mode lesson: 0 not done, 1 or more done.
    int tutorial2 = 0;
    /// Save-version marker: the opening sets 5, and the main menu raises 5 to 6.
    int versaodojogo = 0;
    /// 2 once the player chose to rate the app.
    int avaliado = 0;
    /// 2 once the 1 April prank has been answered.
    int abril = 0;
    /// 2 = show the ruby-meter notice at the next visit of the main menu.
    int premioharmonia = 0;
    /// Progress of the quiz event: raised at its start, 3 once answered.
    int euseiaresposta = 0;

    // Account.

    /// Account state: 1 logged out, 2 logged in.
    int logado = 0;
    /// The account's login, empty when logged out.
    std::string usuario;
    /// Unused; it travels to the account server.
    std::string pass;

    // Other modes and challenges.

    /// The player's story notes for the presenter mode.
    Names a_historia;
    /// The count of a weekly-video challenge; nothing in play changes it.
    int briskinho = 0;
    /// The weekly videos still to make in that challenge; nothing in play changes it.
    int nubriskinho = 0;
    /// The target of that challenge; nothing in play changes it.
    int desafiobrisk = 0;
    /// Unused, but kept in the store.
    int abobrinha = 0, nabobrinha = 0;
};

}  // namespace vorlane
