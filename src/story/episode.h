#pragma once

#include "core/view.h"
#include "story/scene.h"

namespace vorlane {

/// Plays one episode from its script. Every page shows its line and toast, then waits for a choice or for two
/// taps; the last adds the choices to the story's totals and saves. Nothing is saved before that.
///
/// An episode's own class adds what the script cannot say: its votes, challenges and jumps. Their controls
/// stand on the pages of the episode's layout.
class Episode : public View {
public:
    /// `field` names the text in which the lines are written.
    Episode(Palco& root, int number, std::string field = "texto");

protected:
    virtual void setUpInteractions() {}
    /// What the last page does before the story is saved.
    virtual void settle() { addToTotals(); }

    /// Makes a page wait for controls of its own, which `wire` arms, in place of the two taps.
    void onInteraction(int number, Action wire);
    /// A page on which any of these controls moves on.
    void onPick(int number, const Names& controls);
    /// A page on which any control moves on, and only `counted` adds the player's vote to `votes`.
    void onVote(int number, const Names& controls, const std::string& counted, int& votes);
    /// A page that takes so many taps on its button.
    void onChallenge(int number, const std::string& button, int taps);
    /// A page whose line is its script's tally, with the count as it stands on arrival.
    void onTally(int number, const int& votes);

    /// Plays the current page as the script has it.
    void playPage();
    void sayTally(int votes);
    void addToTotals();

    /// What a choice adds to its trait.
    int weight = 1;
    /// The latest answer: 1 combat, 2 emotion, 3 plant.
    int esc = 3;

private:
    void setUp() final;
    void present();
    void offerChoice(const ScriptPage& choice);
    void finish();

    const int number_;
    const std::string field_;
    const Script& script_;
    StoryScene scene_{*this};

    int combate = 0;
    int emocao = 0;
    int planta = 0;
    std::string mensagem;
};

}  // namespace vorlane
