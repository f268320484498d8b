#pragma once

#include <array>
#include <map>
#include <optional>

#include "platform/node.h"

namespace vorlane {

class Kit;

/// A page by its number or by its label.
struct Page {
    Page(int value) : number(value) {}
    Page(const char* text) : label(text), named(true) {}
    Page(std::string text) : label(std::move(text)), named(true) {}

    int number = 0;
    std::string label;
    bool named = false;
};

/// An object with numbered pages, labels and a playhead. Entering a page places that page's objects afresh
/// and runs its action at once, inside the call; going to the page already shown runs nothing.
class Clip : public Node {
public:
    int page() const { return page_; }
    int pageCount() const { return pageCount_; }
    bool playing() const { return playing_; }
    /// A page's number, if the clip has that page.
    std::optional<int> numberOf(const Page& page) const;
    bool isOn(const Page& page) const { return numberOf(page) == page_; }
    /// True while the clip is an open panel, which takes the taps of all beneath it.
    bool isOpenPanel() const { return blocksStage(); }
    /// Counts the pages entered so far, for whoever must notice a change of page.
    int visits() const { return visits_; }
    /// True for a pop-up, which takes every tap while it is open, unless its page lets them through.
    bool isPanel() const { return panel_; }
    /// True for a panel on a page other than its closed first, whether or not that page takes the taps.
    bool isOpen() const { return panel_ && page_ != 1; }

    /// Goes to a page and holds there.
    virtual void go(const Page& page);
    /// Goes to the following page and holds there.
    void next();
    /// Goes to a page and runs on, a page a tick, from the last page round to the first.
    void play(const Page& page);
    void play();
    void stop() { playing_ = false; }
    /// Enters the page already shown once more.
    void reenter() { enter(page_, Arrival::jump); }
    /// Plays from a page, entering it even when it is the one shown.
    void replay(const Page& page);

    /// Sets what happens on entering a page.
    void onPage(const Page& page, Action action);
    void onPages(int first, int last, const Action& action);
    /// For clips whose pages come from data rather than from their layout.
    void setPageCount(int count) { pageCount_ = count; }
    void addLabel(const std::string& label, int number) { ownLabels_[label] = number; }

    /// The layout file that fills the clip, if one does, and the element it was made from.
    std::array<const Blueprint*, 2> sources() const { return {layout_, blueprint_}; }

    /// An empty object that ends with the page shown, to hang that page's timers on.
    Node& thisPage();

    Clip* asClip() override { return this; }

protected:
    /// Runs once, when the clip's children are made and before its first page: wire handlers and page
    /// actions here. A screen's set-up can use all its panels; a panel's must leave its siblings alone.
    virtual void setUp() {}

private:
    friend class Node;
    friend class Stage;

    enum class Arrival { jump, step };

    /// Runs the first page of every clip in a tree that has not been sent anywhere yet.
    static void start(Node& tree);

    const Kit& kit() const;
    std::optional<int> checked(const Page& page) const;
    void enter(int number, Arrival arrival);
    void runAction();
    void placePages(Node& within, Arrival arrival);
    void advance();
    bool blocksStage() const override;
    bool letsTapsThrough(const Node& within) const;

    const Blueprint* layout_ = nullptr;  ///< The layout file that fills the clip, if one does.
    std::map<std::string, int> ownLabels_;
    std::map<int, Action> actions_;
    Node* pageTimers_ = nullptr;
    int page_ = 1;
    int pageCount_ = 1;
    int visits_ = 0;
    long enteredAt_ = -1;
    bool playing_ = false;
    bool panel_ = false;
    bool dialog_ = false;  ///< A panel that answers the one beneath it, which stays in sight.
};

}  // namespace vorlane
