#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/look.h"
#include "platform/tween.h"

namespace vorlane {

struct Blueprint;
class Clip;
class Stage;

using Action = std::function<void()>;
using Attributes = std::vector<std::pair<std::string, std::string>>;

/// An object on the stage: a look, a place, children and handlers. Its position is its centre, in its
/// holder's coordinates. A removed object stays usable until the current event is over.
class Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    // The tree. A path is names joined by dots; it passes through objects that have no name.

    const std::string& name() const { return name_; }
    Node& setName(std::string name);
    std::string path() const;
    Node* parent() const { return parent_; }
    /// The nearest clip around this object.
    Clip& holder() const;
    Stage& stage() const { return *stage_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    /// The layout element that the object was made from, for widgets that take attributes of their own.
    const Element& element() const;

    /// The object at a path, if there is one.
    Node* find(std::string_view path) const;
    /// The object at a path. A missing one is a bug, and a harmless stand-in is returned.
    Node& child(std::string_view path) const;
    Clip& clip(std::string_view path) const;
    /// The object at a path as its own class. A missing one is a bug that ends the current event.
    template <class T>
    T& get(std::string_view path) const {
        auto* found = dynamic_cast<T*>(find(path));
        if (!found) throwMissing(path);
        return *found;
    }

    /// Adds a part of the kit, or of this object's layout file, above the other children.
    Node& add(const std::string& part, Point position = {}, const Attributes& attributes = {});
    void remove();
    void removeChildren();
    void bringToFront();
    /// False once this object, or one around it, has been removed.
    bool alive() const;

    // Place and size.

    Point position() const { return appearance_.place.origin; }
    double x() const { return position().x; }
    double y() const { return position().y; }
    Node& moveTo(Point position);
    Node& moveBy(Point offset) { return moveTo(position() + offset); }
    Node& setX(double value) { return moveTo({value, y()}); }
    Node& setY(double value) { return moveTo({x(), value}); }
    /// Eases to a position over some ticks.
    Node& glideTo(Point position, int ticks);
    Node& setScale(double scale) { return setScale(scale, scale); }
    Node& setScale(double scaleX, double scaleY);
    double rotation() const { return appearance_.place.degrees; }
    Node& setRotation(double degrees);
    Size size() const { return appearance_.size; }
    Node& setSize(Size size);
    Transform toStage() const;
    /// The box on the stage: the object's own when it has one, else around its visible children.
    Rect bounds() const;
    bool overlaps(const Node& other) const { return bounds().overlaps(other.bounds()); }

    // Looks. Colours are written as in layouts.

    const Appearance& appearance() const { return appearance_; }
    bool visible() const { return appearance_.visible; }
    /// True when this object and all around it are visible.
    bool showing() const;
    /// True while an open panel drawn above this object, and not around it, takes every tap beneath it.
    bool covered() const { return coveredBy(true); }
    /// Showing a hidden object plays its layout's tweens again.
    Node& setVisible(bool visible);
    Node& show() { return setVisible(true); }
    Node& hide() { return setVisible(false); }
    Node& setAlpha(double alpha);
    Node& setTint(const std::string& color);
    Node& setGrey(bool grey);
    /// Recolours a text or fills a shape.
    Node& setColor(const std::string& color);
    /// Swaps an image's drawing, which takes the same box.
    Node& setDrawing(const std::string& drawing);
    /// The words of a text, or of the main text inside a part such as a button.
    const std::string& text() const;
    /// The same as the player sees it, such as in the capitals that its layout asks for.
    std::string shownText() const;
    Node& setText(std::string words);
    Node& setText(int number) { return setText(std::to_string(number)); }
    /// Makes an input read-only, or editable again.
    Node& setEditable(bool editable);
    /// Plays a named tween. Tweens are for the eye: they change neither position, taps nor overlaps.
    Node& animate(const std::string& tween, int delay = 0);
    Node& stopAnimating();
    /// What the running tweens add to the object's place.
    Pose pose() const;

    // Handlers. Each ends with the object; wiring a control again replaces its handler.

    Node& onTap(Action action);
    Node& onPress(Action action);
    /// Runs when the finger that pressed this object lifts, anywhere.
    Node& onRelease(Action action);
    /// A disabled control is drawn grey, and swallows its taps.
    Node& setEnabled(bool enabled);
    bool enabled() const { return enabled_; }
    /// True for an object that acts on a finger.
    bool listens() const;
    /// Makes the object follow the finger until it lifts or `stopDrag` is called.
    void startDrag();
    void stopDrag();
    bool dragged() const;

    /// Adds a callback for every tick from the next on.
    void onTick(Action action) { every(1, std::move(action)); }
    void every(int ticks, Action action);
    void after(int ticks, Action action);
    /// Ends all that `onTick`, `every`, `after` and `glideTo` began on this object.
    void cancelTimers();

    virtual Clip* asClip() { return nullptr; }

protected:
    /// True while the object takes every tap that its children leave, wherever it lands.
    virtual bool blocksStage() const { return false; }

private:
    friend class Clip;
    friend class Stage;

    struct Timer {
        long due;
        int period;
        Action action;
        bool over = false;
    };

    struct Animation {
        const Tween* tween;
        long start;
    };

    /// Where a finger can meet the object or anything in it, in its holder's coordinates: a box, or
    /// anywhere when a panel within may take every tap. Worked out by the hit test when first needed.
    struct Reach {
        Rect box;
        bool everywhere = false;
        bool known = false;
    };

    [[noreturn]] void throwMissing(std::string_view path) const;
    /// The same, counting dialogs or not. An open panel that is covered by another than a dialog waits unseen
    /// until the panels above it close, so that a player meets the panels of a screen one at a time.
    bool coveredBy(bool dialogs) const;
    /// True when this object, or one within it, takes every tap beneath it.
    bool coversBeneath(bool dialogs) const;
    /// True when this object is a panel or has held one, so that the walks that look for panels pass by
    /// all else.
    bool holdsPanel() const;
    /// Hides a covered panel, or shows it again once it is not.
    void wait(bool covered);
    /// Called on every change of place, size, visibility or children.
    void forgetReach();
    Node* findNamed(std::string_view name) const;
    Text* mainText() const;
    Rect boundsUnder(const Transform& outer) const;
    void startLayoutTweens();
    void runTimers();

    std::string name_;
    Stage* stage_ = nullptr;
    Node* parent_ = nullptr;
    const Blueprint* blueprint_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    Appearance appearance_;
    Reach reach_;
    std::vector<Animation> animations_;
    std::vector<std::shared_ptr<Timer>> timers_;
    Action tap_;
    Action press_;
    Action release_;
    bool enabled_ = true;
    bool removed_ = false;
    bool placed_ = false;       ///< For a page's slot: its objects are there.
    bool waiting_ = false;      ///< For a panel: hidden while it is covered, not by its own code.
    bool panelWithin_ = false;  ///< Once a panel has been made in this object, or is this object.
};

}  // namespace vorlane
