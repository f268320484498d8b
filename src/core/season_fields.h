#pragma once

#include "core/family.h"
#include "core/names.h"

namespace vorlane {

/// The running season, as the store "vorlanejogo" holds it.
struct SeasonFields {
    // Season progress and rules.

    /// Week of the running season: 0 before any season, 1 to 16 during one.
    int semana = 0;
    /// The stage that the hub's Continue opens next; see `Etapa`.
    int etapa = 0;
    /// 1 competing, 2 just eliminated, 3 out and watching, 4 exiled, 10 watching before boarding the boat.
    int jogando = 0;
    /// The cast member whom the player plays.
    std::string jogador;
    /// The season's twist: 1 an eliminated member returns, 2 a guest enters, 3 exile, 4 the twist is over.
    int edicao = 0;
    /// Edition 1: the week whose loser returns. 2: the guest's progress. 3: 1 while the exile trial is due.
    int nedicao = 0;
    /// The member who comes back (editions 1 and 3).
    std::string retornou;
    /// Variant of stage 5: 1 royal decision, 2 revenge trial.
    int dinamica = 0;
    /// What spares the player in public votes: 1 followers, 2 public opinion (with missions and the feed).
    int modovoto = 0;
    /// 2 = court mode: before week 13 the cast votes instead of the public at stages 7 and 13.
    int modocorte = 0;
    /// Destiny mode: 1 off, 2 on, 3 on with this week's fate taken.
    int mododestino = 0;
    /// 2 = boat mode, until the boat guest boards and becomes the player.
    int modobarco = 0;
    /// The boat guest picked on the modes screen: 0 at random, 1 to 4.
    int meubarco = 0;
    /// The trial that the king's-trial card starts: 2 the next trial of `provas`, 1 the king's own.
    int modorei = 0;
    /// 2 = the season's king's trials are simulated.
    int simulado = 0;
    /// 2 = the butler story character is played: the player becomes the executioner at the secret trial.
    int mordomo = 0;
    /// 2 = the "Mirelda" story character is played: the curse falls on the player while the player is in.
    int jogandomirelda = 0;
    /// 2 = the "Afonso" story character is played: the weekly video grants no followers.
    int hafonso = 0;
    /// This week's mission, 1 to 10 (vote mode 2).
    int missao = 0;
    /// 2 once the player sat in dungeon slots 1 to 3 at a hub visit, until the weekly review (mission 5).
    int tanoca = 0;
    /// 2 once this week's action points ran out. Always stored as 1.
    int usouparceria = 0;
    /// 1 once the weekly ruby market was shown this week.
    int merk = 0;
    /// The weekly task: 0 not done, 1 started, 2 done.
    int feztarefa = 0;
    /// The king's party this week: 1 or 2 drawn at the week start, 3 once the party screen was opened.
    int festou = 0;
    /// The horn: 1 may still sound this season, 2 has sounded.
    int cornetasim = 0;
    /// This week's decree, 1 to 4.
    int escolhadecreto = 0;
    /// The decree deck.
    std::vector<int> decretos;
    /// 2 = decree 4 filled the dungeon, so the royal decision leads to the salvation dungeon.
    int calasa = 0;
    /// 2 = a curse is pending or in force.
    int temmaldicao = 0;
    /// The secret roles: 1 still hidden, 2 spent.
    int segredo = 0;
    /// 2 = the paladin left the game while the secret roles were hidden.
    int npaladino = 0;
    /// The season card bought at the card shop, 0 for none.
    int carta = 0;
    /// The counsellor's card of the week, 1 to 4.
    int agentes = 0;
    /// The jester's card, 1 to 3.
    int cartabobo = 0;
    /// The agent hired for the season: 0 none, 2 to 8. A stored 0 loads as 1, which counts as agent 2.
    int agente = 0;
    /// The player's vote deal: 1 none, 2 agreed, 3 refused.
    int nucombinado = 0;
    /// The number of members in the dungeon, 0 to 4.
    int ncala = 0;
    /// The number of members still in the season.
    int pptotal = 0;
    /// The 21st and the 22nd name of the shuffled pool at the season set-up; nothing reads them.
    std::string convidado1, convidado2;
    /// Unused, but kept in the store.
    std::string imune;
    /// Unused, but kept in the store.
    int confianca = 0;

    // Roles and relations.

    /// This week's king.
    std::string rei;
    /// This week's counsellor.
    std::string conselheiro = kNinguem;
    /// The court jester.
    std::string bobo;
    /// This week's prince, immune.
    std::string principe;
    /// The dungeon nominees, slots 1 to 4.
    Family<std::string, 4> berlinda;
    /// The three subjects named by the decree.
    Family<std::string, 3> sudito;
    /// The three finalists.
    Family<std::string, 3> finalista;
    /// The secret executioner.
    std::string carrasco;
    /// The secret paladin.
    std::string paladino;
    /// The cursed member.
    std::string amaldicoado;
    /// The player's allies, kept packed from the first slot.
    std::string alianca, alianca2, alianca3;
    /// The number of the player's allies, 0 to 3.
    int aliancatotal = 0;
    /// The player's romance partner.
    std::string romance;
    /// The romance state: 1 none, 2 dating, 3 broken up.
    int nuromance = 0;
    /// The player's rival.
    std::string rival;
    /// The agreed target of the player's vote deal.
    std::string combinado;
    /// The member whom the player favoured as king or protector.
    std::string troll;

    // Lists.

    /// The members still competing outside the dungeon, in the order of the last king's-trial ranking.
    Names jogadores;
    /// The contestants of the next king's trial, then its ranking.
    Names concorrentes;
    /// The king's trials still to come: host names and the fixed trials.
    Names provas;
    /// The eliminated members in order; nothing reads it.
    Names eliminados;
    /// The exiles of the exile edition.
    Names exilio;
    /// The public-attitude log.
    Names atitude;
    /// The kinds of the queued notifications.
    Names notificacao;
    /// The senders of the queued notifications, entry by entry parallel to `notificacao`.
    Names notificou;

    // Cast seats.

    /// The name in each seat; empty before a season. Seat 21 is the late guest's.
    Family<std::string, kSeats> p;
    /// The player's affinity with the member in each seat, 0 to 10.
    Family<int, kSeats> af;
    /// Each seat's standing: 1 in the game, 2 eliminated. Stored as `pafonso` to `pespecial`.
    Family<int, kSeats> situacao;

    // Economy and season record.

    /// The action points left this week.
    int parceria = 0;
    /// Bonus action points added at every weekly recount; nothing in play raises it.
    int vantagem = 0;
    /// Loaded and saved; nothing in play changes it.
    int dobro = 0;
    /// The gifts that the player may still give this season.
    int presente = 0;
    /// The rubies earned this season.
    int rubi = 0;
    /// The player's followers this season.
    int seguidores = 0;
    /// The public's opinion of the player, 1 to 100.
    int afpublico = 0;
    /// The player's king's-trial wins this season.
    int sequencia = 0;
    /// The times the player was king when a public vote opened.
    int eurei = 0;
    /// The times the player was prince when a public vote opened.
    int euprincipe = 0;
    /// The times the jester's trial opened with the player as the jester.
    int eubobo = 0;
    /// The times the player sat in dungeon slots 1 to 3 when a public vote opened.
    int eucalabouco = 0;
};

}  // namespace vorlane
