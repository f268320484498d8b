#pragma once

#include "core/view.h"

namespace vorlane {

/// The studio's big screen (`modoapresentadorstatus_581`), with a page for each stage name. Sending it to a
/// page applies that stage: draws its outcome, changes the season and shows what happened.
class PresenterStageCard : public View {
public:
    using View::View;

    /// Applies the stage once, also when its page is the one shown.
    void go(const Page& page) override;
    /// Applies the stage at the head of the queue.
    void applyHead();
    /// Applies a stage ahead of the queue, about `member` where it takes one.
    void interrupt(const std::string& stage, const std::string& member = "");

private:
    void setUp() override;
    void mudar();

    // The stages of a week, in week_stages.cpp.
    void inicio();
    void historia();
    void rei();
    void bobo();
    void principe();
    void torre();
    void decisao();
    void votacao();
    void vergonha();
    void vorlane();
    void vorlane2();
    bool holdTrial();
    std::string drawNominee();

    // The stages that manipulations and quits bring, in twist_stages.cpp.
    void novo();
    void expulsao();
    void desistencia();
    void arauto();
    void caos();
    void repescagem();
    void riskQuit(int oneIn);

    // What the stages share.
    void removeHead();
    /// Ends a stage that lacks a member it needs, on a picture of the empty room.
    void passOn();
    /// Shuffles the house and gives its first member who is not the king.
    std::string drawCommoner();
    void jail(const std::string& name);
    /// Takes a member out of the game, and logs `event` followed by the name.
    void dismiss(const std::string& name, const std::string& event);
    /// Sends the dungeon back to the house. It stays listed until the week ends.
    void freeDungeon();
    std::string dungeonNames() const;
    void showHeadcount();
    /// Sets the scene that a story or a mishap names: its place, its prop and the presenter's aside.
    void dress(const Element& scene);
    void refreshDesk();

    std::string a_aescolha;  ///< The member who enters, is expelled or comes back.
};

}  // namespace vorlane
