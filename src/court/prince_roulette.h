#pragma once

#include "court/ceremony.h"

namespace vorlane {

class CastGrid;

/// The wheel of the prince's trial. The candidates spin it in turns, and each spin takes one of them out.
class PrinceRoulette : public Ceremony {
public:
    using Ceremony::Ceremony;

    /// What the roulette tells the trial.
    struct Events {
        std::function<void(const std::string&)> won;
        /// The player has fallen out, and the turns wait for `watch` or `skip`.
        Action playerFell;
    };

    void start(Names candidates, Events events);
    /// Lets the turns go on without the player.
    void watch();
    /// Draws the winner among those left.
    void skip();

private:
    enum Result { firstFalls = 1, lastFalls, spinnerFalls, spinnerChooses };

    void setUp() override;
    void checarprincipe();
    void rodadaprincipe();
    void spin();
    void applyResult();
    void knockOut(std::string name);
    void jogadoreliminou(const std::string& name);
    void finish(const std::string& winner);
    bool playerChooses() const { return es == spinnerChooses && palco.isPlayer(quemjoga); }

    Events events_;
    Names titulo;                   ///< The candidates still in.
    std::string quemjoga;           ///< The spinner.
    int minhavez = 0;               ///< The next spinner's position, whoever stands there by then.
    int es = firstFalls;            ///< The turn's result, drawn as the turn begins.
    bool pereliminado = false;      ///< The player has just fallen out.
    CastGrid* titulares = nullptr;  ///< The turn's grid.
};

}  // namespace vorlane
