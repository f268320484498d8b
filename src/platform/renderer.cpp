#include "platform/renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "platform/blueprint.h"
#include "platform/stage.h"

namespace vorlane {
namespace {

constexpr Color kBlack{0, 0, 0, 255};
constexpr Color kPressedTint{215, 210, 225, 255};
constexpr double kPressedScale = 0.95;
constexpr double kWidestPressable = 500;  ///< Anything wider is an area of the screen, not a button.
constexpr double kScaleSteps = 20;        ///< An object that grows is rasterised again at each twentieth.
constexpr double kBoxEndMargin = 8;       ///< Pixels of plain middle that each end of a wide box keeps.
/// Windows' worth of sprites kept ready: more than the busiest screen, the hub, shows at once, so that room
/// for its sprites is always made with others'.
constexpr std::size_t kReadyScreens = 5;
constexpr std::size_t kPackedBytes = 60 << 20;
constexpr int kTile = 32;  ///< The side, in pixels, of the squares that are repainted or left alone.
constexpr std::size_t kLookAhead = 64;
constexpr double kSharedPixels = 64 * 1024;  ///< Less is repainted sooner than helpers would wake.
constexpr std::size_t kRuns = 8;             ///< A run handed on holds at least a frame's rows over this.
/// As many as a phone has other cores, most have eight: a panel that fades in over the whole screen repaints
/// all of it on every frame. Rows go to whichever thread is free, so a slower core takes fewer.
const int kHelpers = std::min(7, static_cast<int>(std::thread::hardware_concurrency()) - 1);

/// Tells the processor that this thread waits in a loop, for a moment that another thread's work will end.
void relax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__) || defined(__arm__)
    asm volatile("yield");
#endif
}

Color multiplied(Color a, Color b) {
    const auto product = [](int p, int q) { return static_cast<std::uint8_t>(p * q / 255); };
    return {product(a.r, b.r), product(a.g, b.g), product(a.b, b.b), product(a.a, b.a)};
}

Rect outwards(const Rect& box) {
    return {std::floor(box.left), std::floor(box.top), std::ceil(box.right), std::ceil(box.bottom)};
}

Rect nearest(const Rect& box) {
    return {std::round(box.left), std::round(box.top), std::round(box.right), std::round(box.bottom)};
}

bool isFlat(const Shape& shape) {
    return !shape.oval && shape.radius == 0 && shape.line == 0 && shape.fill == shape.fillBottom;
}

/// Where a sprite lies in the picture. At its own size, upright or turned over, it is copied pixel for pixel:
/// sharper, and faster.
Transform placeOf(Point corner, double scale, const Transform& object) {
    const Transform place = object * Transform{corner * (1 / scale), 1 / scale, 1 / scale};
    const auto ownSize = [](double factor) { return std::abs(std::abs(factor) - 1) <= 1e-3; };
    if (place.degrees != 0 || !ownSize(place.scaleX) || !ownSize(place.scaleY)) return place;
    return {{std::floor(place.origin.x + 0.5), std::floor(place.origin.y + 0.5)},
            std::copysign(1.0, place.scaleX),
            std::copysign(1.0, place.scaleY)};
}

/// The tiles of a picture that need repainting.
class Damage {
public:
    explicit Damage(const Rect& whole)
        : whole_(whole), columns_(tilesFor(whole.right) + 1), marked_(columns_ * tilesFor(whole.bottom)) {}

    void add(const Rect& area) {
        if (area.empty()) return;
        for (int row = static_cast<int>(area.top) / kTile; row < tilesFor(area.bottom); ++row) {
            const auto first = marked_.begin() + row * columns_;
            std::fill(first + static_cast<int>(area.left) / kTile, first + tilesFor(area.right), true);
        }
    }

    /// Only the tiles that a turned picture's own corners enclose, and that its ink can reach from its
    /// `centre`, and `margin` pixels around them, within `area`: the box around a turned picture can be
    /// twice its size, and a turning one would have it all repainted on every frame. Turning rays or a wheel
    /// change nothing beyond their rim.
    void add(const Rect& area, const std::array<Point, 4>& corners, Point centre, double reach,
             double margin) {
        if (area.empty()) return;
        for (int row = static_cast<int>(area.top) / kTile; row < tilesFor(area.bottom); ++row) {
            const double top = std::max(area.top, 1.0 * row * kTile);
            const double bottom = std::min(area.bottom, 1.0 * (row + 1) * kTile);
            // The widest the circle of its reach is within the row.
            const double across = std::clamp(centre.y, top - margin, bottom + margin) - centre.y;
            if (std::abs(across) > reach) continue;
            const double half = std::sqrt(reach * reach - across * across);
            double left = area.right, right = area.left;
            // The part of each edge within the row.
            for (std::size_t i = 0; i < corners.size(); ++i) {
                const Point p = corners[i], q = corners[(i + 1) % corners.size()];
                const double low = std::max(top - margin, std::min(p.y, q.y));
                const double high = std::min(bottom + margin, std::max(p.y, q.y));
                if (low > high) continue;
                for (const double y : {low, high}) {
                    const double x = p.y == q.y ? p.x : p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y);
                    left = std::min(left, p.y == q.y ? std::min(p.x, q.x) : x);
                    right = std::max(right, p.y == q.y ? std::max(p.x, q.x) : x);
                }
            }
            left = std::max(left, centre.x - half);
            right = std::min(right, centre.x + half);
            add(area.intersection({left - margin, top, right + margin, bottom}));
        }
    }

    /// Each unbroken stretch of a row of tiles, from the top down.
    std::vector<Rect> strips() const {
        std::vector<Rect> result;
        for (int tile = 0; tile < std::ssize(marked_); ++tile) {
            if (!marked_[tile]) continue;
            const double left = tile % columns_ * kTile;
            const double top = tile / columns_ * kTile;
            while (marked_[tile]) ++tile;
            result.push_back(whole_.intersection({left, top, 1.0 * (tile % columns_) * kTile, top + kTile}));
        }
        return result;
    }

private:
    static int tilesFor(double pixels) { return static_cast<int>(std::ceil(pixels / kTile)); }

    Rect whole_;
    int columns_;  ///< One more than the picture needs: a tile that is never marked ends each row.
    std::vector<char> marked_;
};

}  // namespace

Helpers::Helpers(int count) {
    sem_init(&wake_, 0, 0);
    for (int i = 0; i < count; ++i) threads_.emplace_back([this] { wait(); });
}

Helpers::~Helpers() {
    stopping_ = true;
    for (std::size_t i = 0; i < threads_.size(); ++i) sem_post(&wake_);
    threads_.clear();
    sem_destroy(&wake_);
}

void Helpers::forEach(int jobs, int helping, const std::function<void(int)>& job,
                      const std::function<void()>& meanwhile) {
    constexpr std::uint64_t kMostJobs = 0xffff;
    if (jobs > static_cast<int>(kMostJobs)) throw std::length_error("too many jobs for the helpers");
    job_ = &job;
    done_ = 0;
    // The job is set before the ticket that lets it be claimed.
    ticket_ = ((ticket_.load() >> 32) + 1) << 32 | static_cast<std::uint64_t>(jobs);
    for (int i = 0; i < std::min(helping, count()); ++i) sem_post(&wake_);
    serve(meanwhile ? &meanwhile : nullptr);
    // Every job is claimed, and those not done are in the hands of threads that are running.
    while (done_.load() < jobs) {
        if (meanwhile) meanwhile();
        relax();
    }
}

void Helpers::serve(const std::function<void()>* meanwhile) {
    for (std::uint64_t ticket = ticket_.load();;) {
        const std::uint64_t next = ticket >> 16 & 0xffff;
        if (next >= (ticket & 0xffff)) return;
        // Read while the round lasts: once its jobs are all claimed, the job may change.
        const auto* job = job_.load();
        if (!ticket_.compare_exchange_weak(ticket, ticket + (1 << 16))) continue;
        (*job)(static_cast<int>(next));
        ++done_;
        if (meanwhile) (*meanwhile)();
        ticket = ticket_.load();
    }
}

void Helpers::wait() {
    while (true) {
        if (sem_wait(&wake_) != 0) continue;  // Interrupted.
        if (stopping_) return;
        serve();
    }
}

Renderer::Renderer(double scale, bool tweened)
    : scale_(scale),
      tweened_(tweened),
      picture_(static_cast<int>(std::lround(kStageSize.width * scale)),
               static_cast<int>(std::lround(kStageSize.height * scale))),
      sprites_({kReadyScreens * picture_.bytes(), kPackedBytes}) {}

void Renderer::drawInto(Picture canvas) {
    picture_ = std::move(canvas);
    strokes_.clear();
}

std::vector<Rect> Renderer::draw(const Stage& stage, const Repainted& repainted, const Finished& finished) {
    previous_.clear();
    for (const Stroke& stroke : strokes_) previous_.emplace_back(stroke);
    strokes_.assign(1, {nullptr, {}, kBlack, picture_.rect(), picture_.rect()});
    pressed_ = stage.pressed();
    focus_ = stage.focus();
    seenBefore_.swap(seen_);
    seen_.clear();
    shownClips_.clear();
    const Transform scaled{{}, scale_, scale_};
    const Context whole{scaled, 1, kWhite, 1, false, picture_.rect(), nullptr, scaled};
    // The cache makes room for what it paints with sprites that this frame does not show, so it is told
    // first which those are.
    marking_ = true;
    collect(stage.root(), whole);
    marking_ = false;
    collect(stage.root(), whole);
    const std::vector<Rect> areas = damage();
    // Rows of tiles share no pixel, so a busy frame shares them out between threads.
    std::vector<std::span<const Rect>> rows;
    double pixels = 0;
    for (auto first = areas.begin(); first != areas.end();) {
        const auto last =
            std::find_if(first, areas.end(), [&](const Rect& area) { return area.top != first->top; });
        rows.emplace_back(first, last);
        for (; first != last; ++first) pixels += first->width() * first->height();
    }
    // The rows repainted, and how many of them, from the top, are handed on.
    std::vector<std::atomic<bool>> done(rows.size());
    std::size_t handed = 0;
    const auto handOn = [&](std::size_t upto) {
        if (finished && upto > handed)
            finished({rows[handed].data(), rows[upto - 1].data() + rows[upto - 1].size()});
        handed = upto;
    };
    if (rows.size() > 1 && pixels >= kSharedPixels && kHelpers > 0) {
        if (!helpers_) helpers_.emplace(kHelpers);
        // A helper for each share of the pixels beyond the first.
        const int helping =
            std::min(static_cast<int>(rows.size()) - 1, static_cast<int>(pixels / kSharedPixels));
        // Each run handed on costs the window a wait, so a run holds at least an eighth of the rows, but for
        // the last.
        const std::size_t run = std::max<std::size_t>(1, rows.size() / kRuns);
        std::function<void()> handOnDone;
        if (finished) {
            handOnDone = [&] {
                std::size_t upto = handed;
                while (upto < rows.size() && done[upto].load(std::memory_order_acquire)) ++upto;
                if (upto - handed >= run) handOn(upto);
            };
        }
        helpers_->forEach(
            static_cast<int>(rows.size()), helping,
            [&](int row) {
                repaintRow(rows[row], repainted);
                done[row].store(true, std::memory_order_release);
            },
            handOnDone);
    } else {
        for (const auto& row : rows) repaintRow(row, repainted);
    }
    handOn(rows.size());
    sprites_.warm(sprites_.paintedLately() == 0, shownClips_);
    sprites_.endFrame();
    return areas;
}

void Renderer::repaintRow(std::span<const Rect> areas, const Repainted& repainted) {
    // Each thread keeps its lists from row to row and frame to frame: the threads that share a frame would
    // otherwise wait on one another for the heap.
    thread_local std::vector<const Stroke*> crossing;
    crossing.clear();
    const double top = areas.front().top;
    const double bottom = areas.front().bottom;
    for (const Stroke& stroke : strokes_) {
        if (stroke.area.top < bottom && stroke.area.bottom > top) crossing.push_back(&stroke);
    }
    for (const Rect& area : areas) {
        repaint(area, crossing);
        if (repainted) repainted(area);
    }
}

void Renderer::collect(const Node& node, Context context) {
    const Appearance& appearance = node.appearance();
    if (!appearance.visible) {
        if (!marking_ && context.owner)
            foreseeHidden(node, context.restingScale, context.grey, context.owner);
        return;
    }
    const Pose pose = tweened_ ? node.pose() : Pose{};
    context.alpha *= appearance.alpha * pose.alpha;
    if (context.alpha <= 0) {
        // One still clear, such as a card that fades in after others, may show at any moment as well.
        if (!marking_ && context.owner)
            foreseeHidden(node, context.restingScale, context.grey, context.owner);
        return;
    }

    Transform place = appearance.place;
    context.restingScale *= std::max(std::abs(place.scaleX), std::abs(place.scaleY));
    place.origin = place.origin + pose.place.origin;
    place.scaleX *= pose.place.scaleX;
    place.scaleY *= pose.place.scaleY;
    place.degrees += pose.place.degrees;
    context.tint = multiplied(context.tint, appearance.tint);
    if (&node == pressed_ && node.bounds().width() < kWidestPressable) {
        context.tint = multiplied(context.tint, kPressedTint);
        if (!appearance.size.empty()) place = place * Transform{{}, kPressedScale, kPressedScale};
    }
    context.place = context.place * place;
    context.resting = context.resting * appearance.place;
    if (std::abs(context.place.scaleX * context.place.scaleY) < 1e-4) return;
    context.grey = context.grey || appearance.grey;
    if (const auto* clip = dynamic_cast<const Clip*>(&node)) {
        const auto [layout, element] = clip->sources();
        context.owner = element ? element : layout;
        if (!marking_) foresee(*clip, context);
    }
    if (appearance.clipped) {
        context.clip =
            context.clip.intersection(nearest(context.place.apply(Rect::around({}, appearance.size))));
    }

    if (&node == focus_) {
        Text typed = std::get<Text>(appearance.look);
        typed.words = typed.shown() + "|";
        typed.masked = false;
        addStroke(typed, appearance.size, context);
    } else {
        addStroke(appearance.look, appearance.size, context);
    }
    for (const auto& child : node.children()) collect(*child, context);
}

void Renderer::addStroke(const Look& look, Size box, const Context& context) {
    const auto* text = std::get_if<Text>(&look);
    const auto* drawing = std::get_if<Drawing>(&look);
    if (look.index() == 0 || box.empty() || (text && text->words.empty()) ||
        (drawing && drawing->source.empty()))
        return;
    const Rect extent = context.place.apply(Rect::around({}, box));
    if (!extent.overlaps(context.clip)) return prepareArriving(look, box, context);
    Color color = context.tint;
    color.a = static_cast<std::uint8_t>(color.a * std::min(context.alpha, 1.0));

    if (const auto* shape = std::get_if<Shape>(&look);
        shape && isFlat(*shape) && context.place.degrees == 0) {
        if (!marking_) {
            const Color fill = multiplied(shape->fill, color);
            const Rect area = nearest(extent).intersection(context.clip);
            strokes_.push_back({nullptr, {}, fill, area, fill.a == 255 ? area : Rect{}});
        }
        return;
    }

    const double scale = spriteScale(context.restingScale);
    if (const auto* shape = std::get_if<Shape>(&look);
        shape && addWideBox(*shape, box, scale, color, context))
        return;
    if (marking_) return sprites_.want(look, box, scale, context.grey);
    // At rest, a picture is compared with another drawn a moment later: a look stretched until the thread
    // that paints ahead is done would make the two differ by that thread's timing.
    const auto [sprite, painted] =
        tweened_ ? sprites_.near(look, box, scale, context.grey)
                 : SpriteCache::Near{sprites_.get(look, box, scale, context.grey), scale};
    addSprite(sprite, placeOf(sprite->corner, painted, context.place), color, context.clip);
}

// A tile that slides in from beyond the window's edge would otherwise have each of its words and pictures
// painted in the frame in which that crosses the edge, one frame after another, rather than all as it shows.
void Renderer::prepareArriving(const Look& look, Size box, const Context& context) {
    if (!tweened_ || context.place.degrees != 0 || std::holds_alternative<Shape>(look) ||
        !context.resting.apply(Rect::around({}, box)).overlaps(context.clip))
        return;
    const double scale = spriteScale(context.restingScale);
    if (marking_) return sprites_.want(look, box, scale, context.grey);
    sprites_.near(look, box, scale, context.grey);
}

double Renderer::spriteScale(double restingScale) const {
    return scale_ * std::max(1.0, std::round(restingScale * kScaleSteps)) / kScaleSteps;
}

void Renderer::foresee(const Clip& clip, const Context& context) {
    const auto [layout, element] = clip.sources();
    const Blueprint* owner = element ? element : layout;
    shownClips_.insert(owner);
    if (!seen_.emplace(layout, element, clip.page(), context.restingScale, context.grey).second ||
        seenBefore_.contains({layout, element, clip.page(), context.restingScale, context.grey}))
        return;
    for (const Blueprint* source : {layout, element}) {
        if (!source) continue;
        for (const Blueprint& child : source->children)
            foresee(child, owner, context.restingScale, context.grey, clip.page());
    }
}

/// The drawings of a hidden object and those under it, which may show at any moment.
void Renderer::foreseeHidden(const Node& node, double restingScale, bool grey, const void* owner) {
    const Appearance& appearance = node.appearance();
    restingScale *= std::max(std::abs(appearance.place.scaleX), std::abs(appearance.place.scaleY));
    grey = grey || appearance.grey;
    if (const auto* drawing = std::get_if<Drawing>(&appearance.look))
        sprites_.foresee(*drawing, appearance.size, spriteScale(restingScale), grey, owner);
    for (const auto& child : node.children()) foreseeHidden(*child, restingScale, grey, owner);
}

/// The drawings under a blueprint, as they would be drawn, leaving out the pages that show now: those are
/// drawn already. The pages of clips inside are all foreseen, as their pages are not known here.
void Renderer::foresee(const Blueprint& blueprint, const Blueprint* owner, double restingScale, bool grey,
                       int shownPage) {
    if (blueprint.kind == Blueprint::Kind::page && blueprint.covers(shownPage)) return;
    const Appearance& appearance = blueprint.appearance;
    restingScale *= std::max(std::abs(appearance.place.scaleX), std::abs(appearance.place.scaleY));
    grey = grey || appearance.grey;
    if (const auto* drawing = std::get_if<Drawing>(&appearance.look))
        sprites_.foresee(*drawing, appearance.size, spriteScale(restingScale), grey, owner);
    if (const auto* text = std::get_if<Text>(&appearance.look))
        sprites_.foresee(*text, appearance.size, spriteScale(restingScale), grey, owner);
    if (blueprint.kind == Blueprint::Kind::clip) shownPage = 0;
    for (const Blueprint& child : blueprint.children) foresee(child, owner, restingScale, grey, shownPage);
}

// All the columns between a rounded box's ends are alike, so a panel needs the memory of its two ends only.
bool Renderer::addWideBox(const Shape& shape, Size box, double scale, Color color, const Context& context) {
    const double rounding = std::max(shape.line, std::min(shape.radius, box.height / 2));
    const double ends = 2 * (std::ceil(rounding * scale) + kBoxEndMargin);
    const double middle = std::round(box.width * scale) - ends;
    const bool upright = context.place.degrees == 0 && context.place.scaleX * kBoxEndMargin > 2 * scale;
    if (shape.oval || !upright || middle < 4 * kTile) return false;

    if (marking_) {
        sprites_.want(shape, {ends / scale, box.height}, scale, context.grey);
        return true;
    }
    const auto sprite = sprites_.get(shape, {ends / scale, box.height}, scale, context.grey);
    const Transform left = placeOf(sprite->corner - Point{middle / 2, 0}, scale, context.place);
    const Transform right{left.apply(Point{middle, 0}), left.scaleX, left.scaleY};
    const Point centre{sprite->picture.width() / 2.0, 0};
    const double from = std::round(left.apply(centre).x);
    const double to = std::round(right.apply(centre).x);
    const Transform between{{from - centre.x * (to - from), left.origin.y}, to - from, left.scaleY};
    const Rect& clip = context.clip;
    addSprite(sprite, left, color, clip.intersection({clip.left, clip.top, from, clip.bottom}));
    addSprite(sprite, between, color, clip.intersection({from, clip.top, to, clip.bottom}));
    addSprite(sprite, right, color, clip.intersection({to, clip.top, clip.right, clip.bottom}));
    return true;
}

void Renderer::addSprite(const std::shared_ptr<const Sprite>& sprite, const Transform& place, Color color,
                         const Rect& clip) {
    const Rect area = outwards(place.apply(sprite->picture.rect())).intersection(clip);
    if (!area.empty())
        strokes_.push_back({sprite, place, color, area, hiddenBy(*sprite, place, color, area)});
}

Renderer::PastStroke::PastStroke(const Stroke& stroke)
    : sprite(stroke.sprite),
      own(stroke.sprite ? stroke.sprite->picture.rect() : Rect{}),
      reach(stroke.sprite ? stroke.sprite->picture.reach() : 0),
      place(stroke.place),
      color(stroke.color),
      area(stroke.area) {}

bool Renderer::PastStroke::operator==(const Stroke& stroke) const {
    // Its sprite is the same only if it is the very one, not one painted since where it was.
    return !sprite.owner_before(stroke.sprite) && !stroke.sprite.owner_before(sprite) &&
           place == stroke.place && color == stroke.color && area == stroke.area;
}

std::vector<Rect> Renderer::damage() const {
    // Strokes that both frames have, in the same order, stay as they are; all others are repainted, but
    // for those that an unchanged opaque stroke above hides whole in both frames, such as what moves under
    // a panel's backdrop.
    std::vector<std::pair<std::size_t, Rect>> covers;
    std::vector<char> kept(strokes_.size());
    auto old = previous_.begin();
    for (std::size_t i = 0; i < strokes_.size(); ++i) {
        const auto horizon = old + std::min<std::ptrdiff_t>(kLookAhead, previous_.end() - old);
        const auto same = std::find(old, horizon, strokes_[i]);
        if (same == horizon) continue;
        kept[i] = true;
        if (!strokes_[i].hides.empty()) covers.emplace_back(i, strokes_[i].hides);
        old = same + 1;
    }
    // Covers that lie above a level, the topmost first.
    const auto hidden = [this, &covers](std::size_t level, const Rect& area) {
        const Rect reach =
            Rect{area.left - 1, area.top - 1, area.right + 1, area.bottom + 1}.intersection(picture_.rect());
        for (auto cover = covers.rbegin(); cover != covers.rend() && cover->first >= level; ++cover) {
            if (cover->second.intersection(reach) == reach) return true;
        }
        return false;
    };

    Damage tiles(picture_.rect());
    const auto add = [&](std::size_t level, const Rect& own, double reach, bool sprite,
                         const Transform& place, const Rect& area) {
        if (hidden(level, area)) return;
        if (!sprite || place.degrees == 0) return tiles.add(area);
        // Sampling blends in the pixel beyond each edge, which is as wide as the picture is stretched.
        const double stretch = std::max(std::abs(place.scaleX), std::abs(place.scaleY));
        const double margin = 1 + std::ceil(stretch);
        tiles.add(area,
                  {place.apply(Point{own.left, own.top}), place.apply(Point{own.right, own.top}),
                   place.apply(Point{own.right, own.bottom}), place.apply(Point{own.left, own.bottom})},
                  place.apply(own.centre()), (reach + Picture::kSampledReach) * stretch, margin);
    };
    // A stroke of the last frame that is gone lay beneath the kept strokes that follow it.
    const auto addOld = [&add](std::size_t level, const PastStroke& gone) {
        add(level, gone.own, gone.reach, !gone.own.empty(), gone.place, gone.area);
    };
    old = previous_.begin();
    for (std::size_t i = 0; i < strokes_.size(); ++i) {
        const Stroke& stroke = strokes_[i];
        if (!kept[i]) {
            add(i + 1, stroke.sprite ? stroke.sprite->picture.rect() : Rect{},
                stroke.sprite ? stroke.sprite->picture.reach() : 0, stroke.sprite != nullptr, stroke.place,
                stroke.area);
            continue;
        }
        for (const auto same = std::find(old, previous_.end(), stroke); old != same; ++old) addOld(i, *old);
        ++old;
    }
    for (; old != previous_.end(); ++old) addOld(strokes_.size(), *old);
    return tiles.strips();
}

Rect Renderer::hiddenBy(const Sprite& sprite, const Transform& place, Color color, const Rect& area) {
    const Rect band = sprite.picture.opaqueBand();
    if (color.a != 255 || band.empty() || place.degrees != 0) return {};
    if (place.keepsPixels()) return place.apply(band).intersection(area);
    // A stretched picture's samples blend the pixels around their point, so its edge rows and columns may
    // let some of what lies beneath show.
    const double margin = Picture::kSampledReach;
    const Rect inside =
        place.apply(Rect{band.left + margin, band.top + margin, band.right - margin, band.bottom - margin});
    if (inside.empty()) return {};
    return Rect{std::ceil(inside.left), std::ceil(inside.top), std::floor(inside.right),
                std::floor(inside.bottom)}
        .intersection(area);
}

void Renderer::repaint(const Rect& area, const std::vector<const Stroke*>& strokes) {
    // What an opaque stroke hides is not painted, so a stretch is cut where one that spans its height begins
    // or ends: between two curtains, say, and beneath each.
    thread_local std::vector<double> cuts;
    cuts.assign({area.left, area.right});
    for (const Stroke* stroke : strokes) {
        const Rect& hider = stroke->hides;
        if (hider.empty() || hider.top > area.top || hider.bottom < area.bottom) continue;
        for (const double x : {hider.left, hider.right})
            if (x > area.left && x < area.right) cuts.push_back(x);
    }
    std::ranges::sort(cuts);
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    for (std::size_t i = 1; i < cuts.size(); ++i) {
        const Rect piece{cuts[i - 1], area.top, cuts[i], area.bottom};
        const auto hidesAll = [&piece](const Stroke* stroke) {
            return stroke->hides.intersection(piece) == piece;
        };
        const auto lowest = std::find_if(strokes.rbegin(), strokes.rend(), hidesAll).base() - 1;
        for (const Stroke* stroke : std::span(lowest, strokes.end())) {
            const Rect part = stroke->area.intersection(piece);
            if (part.empty()) continue;
            if (stroke->sprite) {
                picture_.draw(stroke->sprite->picture, stroke->place, stroke->color, part);
            } else {
                picture_.fill(part, stroke->color);
            }
        }
    }
}

}  // namespace vorlane
