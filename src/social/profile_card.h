#pragma once

#include "core/view.h"

namespace vorlane {

struct PublicVerdict;

/// The profile card `perfil`: one member at a time, with all that the player can do with them, and the pages
/// on which those acts turn out. It also carries the experience page and the vote deal. It lies on the hub,
/// the character selection and the exile view.
class ProfileCard : public View {
public:
    using View::View;

    /// Puts the target just picked to the player's group. The vote deal's page must be showing.
    void proposeTarget(const std::string& target);
    /// Lets a piece of gossip reach its subject, one time in three. The talk's result must be showing.
    void spreadGossip(const std::string& subject);

private:
    void setUp() override;

    // A member's page: profile_card.cpp.
    void showMember(const std::string& name);
    void describeMember();
    void showVideo(bool shown);
    void seleciona();
    void treinar();
    void desbloquear();
    void voltarperfil();
    void fecha();

    // What the page offers: profile_offers.cpp.
    void cheque();
    bool canFlirt() const;
    void arrangeActions();
    void showAffinity();

    // Social actions: profile_actions.cpp.
    void setUpActions();
    void wireActions();
    bool pay(int points);
    void act(const char* page, const PublicVerdict& verdict);
    void showEncounter(const char* mood);
    void askForAlliance();
    void voltarperfil2();
    void offerTopics();
    void irconversa(const char* topic);
    void pickSubject(const char* purpose, const char* title);
    void talk();
    void compliment();
    void fight();
    void scare();
    void aliarno();
    void presentear();

    // Romance: profile_romance.cpp.
    void setUpRomance();
    void amar();
    void flirt();
    void propose();
    void aceitarromance();
    void date();
    void terminarr();

    // profile_experience.cpp and profile_vote_deal.cpp.
    void bankExperience();
    void gatherAllies();
    void escolherc();

    /// The member's name as the player reads it.
    std::string memberName() const;

    std::string perfil = kNinguem;  ///< The member on show.
    int scene = 1;                  ///< The room of the talk pages: 1 to 4, or 5 for the dungeon.
};

}  // namespace vorlane
