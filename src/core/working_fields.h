#pragma once

#include <optional>

#include "core/names.h"

namespace vorlane {

/// The fields that several screens share and no store holds. Every start-up gives them these values again.
struct WorkingFields {
    // Set by every load.

    Names participantes;  ///< The cast pool, until a season's set-up cuts it to the cast.
    int maximo = 0;       ///< How many names of the shuffled pool the set-up drops.
    int harmonia = 5;     ///< House harmony, 1 to 10.
    int derroto = 1;      ///< 2 when fate puts the player last in the coming trial.
    int varmissao = 0;    ///< Progress of the week's mission.

    // This run of the game.

    int diaevento = 0;          ///< The weekday at start-up, 0 Sunday.
    int mes = 0;                ///< The month at start-up, 0 January.
    int diaatual = 0;           ///< The day of the month at start-up.
    int diadofa = 1;            ///< 2 on fan day, 3 once its extra life is spent.
    int nseguidores = 0;        ///< A bonus on a new season's followers.
    int ntelinha = 0;           ///< The page of the main menu's news tile.
    int javiu = 0;              ///< Above 0 once the main menu has shown the day's notices.
    bool musicaligada = false;  ///< A screen has started its music, so the next need not.
    int conquista = 0;          ///< The achievement that the toast shows; 0 for none.
    std::string abrirmensagem;  ///< The page of the account's alert.

    // The season.

    int personali = 1;                ///< 2 when the player will hand-pick the cast.
    int carisma = 0;                  ///< Extra action points once the charisma card has been held.
    bool temcorneta = false;          ///< The horn is armed for the next visit of the hub.
    int teste = 0;                    ///< The dispatcher's draw; 4 on a trivia day.
    std::string possivel = kNinguem;  ///< The member who offers an alliance.
    bool usoucarta = false;           ///< The held card was played this week.
    int mutirao = 1;                  ///< 1 while the follower campaign can be offered.
    int escolhamutirao = 0;           ///< The dungeon slot that the campaign picked; 0 for none.

    // Affinity and the choices grid.

    std::string contexto;                  ///< What the player just did; some acts silence the notification.
    Names choices;                         ///< The names that the choices grid offers.
    std::string choice;                    ///< The name picked there.
    std::string contextotela = "Nenhuma";  ///< What the grid is for.
    std::string textochoices;              ///< Its caption.

    // The king's trial.

    int pontos = 0;          ///< The trial's score, and points on their way to becoming experience.
    int limitepontos = 0;    ///< The score below which the player comes last.
    int tempo = 0;           ///< Seconds left.
    bool pausa = false;      ///< Moving minigames wait.
    std::string provadorei;  ///< The label of the minigame being played.
    bool treinar = false;    ///< This is a practice run.
    int poderativado = 0;    ///< The power-up armed: 1 extra time, 2 skip.

    // Votes.

    int c_tipo = 0;                  ///< The coming court vote: 1 eliminates, 2 saves.
    int opublico = 0;                ///< The size of the audience, which the message board announces.
    int votojogador = 1;             ///< The player's vote on the jester: 1 honour, 2 shame.
    int votodorei = 2;               ///< The king's side, which breaks a tie.
    std::string ganhou = kNinguem;   ///< Who stays after a dungeon vote.
    std::string ganhou2 = kNinguem;  ///< The second who stays.
    std::string perdeu = kNinguem;   ///< Who goes.
    std::string ironde;              ///< The screen that follows the curse.

    // The presenter mode.

    int a_desistir = 0;  ///< 1 when a member will quit as the next week starts.
};

}  // namespace vorlane
