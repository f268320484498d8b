#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/clip.h"

namespace vorlane {

/// What a class name in a layout stands for: a new object of that class, and the layout that fills it.
struct Made {
    std::unique_ptr<Clip> clip;
    std::string layout;
};

/// The tree of objects with its clock, finger and keyboard. It needs no window; drawing only reads it.
class Stage {
public:
    using Factory = std::function<Made(const std::string& className)>;

    explicit Stage(Factory factory);
    ~Stage();

    Node& root() const { return *root_; }
    /// Ticks since the stage was made.
    long now() const { return now_; }
    /// What is returned in place of a missing child. It is on no screen, and whatever is done to it is lost.
    Clip& standIn() const { return *standIn_; }

    /// Makes an object from its blueprint, runs its set-up and starts its pages.
    Node& add(const Blueprint& blueprint, Node& parent);
    /// The same for a class by its name. `made` sees the object before its set-up does.
    void open(const std::string& className, Node& parent, const std::function<void(Clip&)>& made);

    /// Names the classes, with their layouts, that may be opened later, so that what opening them needs is
    /// compiled between frames: a long game then takes the memory for its layouts in its first moments, and a
    /// screen seen for the first time waits for none.
    void prepareAhead(std::vector<std::pair<std::string, std::string>> classes);
    /// Compiles what opening the next of them needs. False once nothing is left to prepare.
    bool prepareNext();

    /// Runs `action` as one event: what it removes is freed afterwards, and what it throws is a bug.
    void run(const Action& action);

    // Events.
    void tick();
    void press(Point point);
    void move(Point point);
    void release();
    /// Lifts the finger without a tap, as when the window loses it.
    void cancelPress();
    void type(const std::string& text);
    void backspace();
    void dropFocus() { focus_ = nullptr; }

    /// The object that a finger at this point would reach: the topmost that listens or is solid.
    Node* hit(Point point) const { return hits({&point, 1}).front(); }
    /// The same for several points, found in one walk of the tree.
    std::vector<Node*> hits(std::span<const Point> points) const;
    Point finger() const { return finger_; }
    bool fingerDown() const { return fingerDown_; }
    /// The control that will be tapped if the finger lifts where it is.
    const Node* pressed() const;
    /// Keeps the current press from ending in a tap, as a list does once it scrolls.
    void cancelTap() { tapTarget_ = nullptr; }
    const Node* dragged() const { return dragged_; }
    void endDrag() { dragged_ = nullptr; }
    /// The input that has the keyboard.
    const Node* focus() const;

private:
    friend class Clip;
    friend class Node;

    Node& build(const Blueprint& blueprint, Node& parent, const std::function<void(Clip&)>& made = {});
    void buildChildren(const Blueprint& blueprint, Node& parent);
    void buildClip(Clip& clip, const std::string& layout);
    void followPlayhead(Node& node, int page);
    void beginDrag(Node& node);
    void retire(std::unique_ptr<Node> node) { retired_.push_back(std::move(node)); }
    void freeRetired();
    /// True while an object has timers or is a clip that plays.
    static bool ticks(Node& node);
    void collectTicking(Node& node);
    /// Marks the list of ticking objects as out of date: an object came, went, moved among its siblings, or
    /// may have begun to tick.
    void tickersChanged() { tickersChanged_ = true; }
    /// Marks which panels wait as out of date: a panel came, went, moved, turned its page or was shown.
    void panelsChanged() { panelsChanged_ = true; }
    /// Hides each open panel that another covers and shows again each that is no longer covered, once the
    /// event that changed them is over.
    void settlePanels();
    void settlePanelsWithin(Node& node);
    struct Probes;
    /// An object's reach, worked out again, with those of its children, once a change has made it unknown.
    const Node::Reach& reach(Node& node) const;
    /// Answers the probes whose answer is still empty, which are in the coordinates of the object that
    /// holds `node`, and counts those answered.
    std::size_t hitWithin(Node& node, const Probes& outer, Node* listener) const;
    Text* focusedText() const;

    Factory factory_;
    std::unique_ptr<Node> root_;
    std::unique_ptr<Clip> standIn_;
    std::vector<std::unique_ptr<Node>> retired_;
    /// The objects that tick, in the order of the tree. Objects only stop ticking between the changes that
    /// `tickersChanged` marks, so the tree is walked again only after one of them.
    std::vector<Node*> ticking_;
    bool tickersChanged_ = true;
    bool panelsChanged_ = false;
    long now_ = 0;
    int eventDepth_ = 0;
    std::vector<std::pair<std::string, std::string>> ahead_;  ///< The last is prepared first.

    Point finger_;
    bool fingerDown_ = false;
    Node* tapTarget_ = nullptr;
    std::vector<Node*> held_;  ///< The pressed object and the listeners around it.
    Node* dragged_ = nullptr;
    Point dragOffset_;
    Node* focus_ = nullptr;
};

}  // namespace vorlane
