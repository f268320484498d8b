#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "platform/renderer.h"
#include "platform/stage.h"

namespace vorlane {
namespace {

constexpr double kTickMilliseconds = 1000.0 / kTicksPerSecond;
constexpr int kIconSide = 128;
/// A frame takes a few milliseconds of a tick's 33; preparing ahead takes up to this much of the rest.
constexpr auto kPreparing = std::chrono::milliseconds(8);

SDL_Rect toSdl(const Rect& box) {
    return {static_cast<int>(box.left), static_cast<int>(box.top), static_cast<int>(box.width()),
            static_cast<int>(box.height())};
}

void setIcon(SDL_Window* window, const std::string& drawing) {
    Picture icon = Picture::of(Drawing{drawing}, kIconSide, kIconSide, 1);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.row(0), icon.width(), icon.height(), 32,
                                                              icon.width() * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

Window::Window(const std::string& title, const std::string& iconDrawing, Size size) {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(size.width), static_cast<int>(size.height),
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    }
    if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    // X11 takes just the changed boxes through shared memory, so a frame can be shown a run of them at a
    // time; a texture would be presented whole each time.
    inRuns_ = std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
    if (inRuns_) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetWindowMinimumSize(window_, 400, 240);
    setIcon(window_, iconDrawing);
    SDL_StopTextInput();
    fitToWindow();
}

Window::~Window() {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::run(Stage& stage, const std::function<void()>& tick) {
    const auto now = [] { return static_cast<double>(SDL_GetTicks64()); };
    double due = now();
    while (!closed_) {
        SDL_Event event;
        bool pending = SDL_WaitEventTimeout(&event, static_cast<int>(std::max(0.0, std::ceil(due - now()))));
        for (; pending; pending = SDL_PollEvent(&event)) handle(event, stage);
        if (now() < due) continue;
        // Time lost to a stall is not made up for: a trial's seconds are the player's.
        due = std::max(due + kTickMilliseconds, now());
        if (hidden_) continue;
        tick();
        followFocus(stage);
        draw(stage);
        afterFrame(stage);
    }
}

bool Window::draw(const Stage& stage) {
    SDL_Surface* surface = fitToWindow();
    const bool exposed = std::exchange(exposed_, false);
    bool shown = false;
    // Each part is copied out by the thread that repainted it, unless it was painted in the window itself;
    // where the window takes boxes as they come, each run of parts is shown as soon as it is done.
    Renderer::Finished finished;
    if (inRuns_ && !exposed) finished = [&](std::span<const Rect> done) { shown = present(done) || shown; };
    const std::vector<Rect> changed = renderer_->draw(
        stage,
        [&](const Rect& area) {
            if (!direct_ && !exposed) copyTo(*surface, renderer_->picture(), area);
        },
        finished);
    lastFrameFresh_ = lastFrameFresh_ && changed.empty();
    if (exposed) {
        blackenMargins(*surface);
        if (!direct_) copyTo(*surface, renderer_->picture(), renderer_->picture().rect());
        SDL_UpdateWindowSurface(window_);
        return true;
    }
    return finished ? shown : present(changed);
}

bool Window::present(std::span<const Rect> areas) {
    std::vector<SDL_Rect> boxes;
    for (const Rect& area : areas) {
        const SDL_Rect box = toSdl(Transform{{frame_.left, frame_.top}}.apply(area));
        SDL_Rect* last = boxes.empty() ? nullptr : &boxes.back();
        if (last && last->x == box.x && last->w == box.w && last->y + last->h == box.y) {
            last->h += box.h;
        } else {
            boxes.push_back(box);
        }
    }
    if (!boxes.empty()) SDL_UpdateWindowSurfaceRects(window_, boxes.data(), static_cast<int>(boxes.size()));
    return !boxes.empty();
}

void Window::afterFrame(Stage& stage) {
    if (renderer_) renderer_->afterFrame();
    const auto end = std::chrono::steady_clock::now() + kPreparing;
    while (std::chrono::steady_clock::now() < end && stage.prepareNext()) {
    }
}

void Window::presentWhole() {
    SDL_Surface* surface = fitToWindow();
    const Picture& picture = renderer_->picture();
    // A frame drawn in the window itself is copied from a copy of it, taken once, as a frame drawn apart is.
    if (direct_ && !std::exchange(lastFrameFresh_, true)) lastFrame_ = picture.cropped(picture.rect());
    copyTo(*surface, direct_ ? lastFrame_ : picture, picture.rect());
    SDL_UpdateWindowSurface(window_);
}

std::string Window::driver() const {
    return SDL_GetCurrentVideoDriver();
}

SDL_Rect Window::copyTo(SDL_Surface& surface, const Picture& picture, const Rect& area) const {
    const SDL_Rect from = toSdl(area);
    const SDL_Rect to = toSdl(Transform{{frame_.left, frame_.top}}.apply(area));
    auto* pixels =
        static_cast<char*>(surface.pixels) + to.y * surface.pitch + to.x * surface.format->BytesPerPixel;
    // The picture is opaque, so it passes for either of the usual formats, and is copied as it is.
    const Uint32 format = surface.format->format;
    SDL_ConvertPixels(to.w, to.h,
                      format == SDL_PIXELFORMAT_ARGB8888 ? format : Uint32{SDL_PIXELFORMAT_RGB888},
                      picture.row(from.y) + from.x, picture.width() * 4, format, pixels, surface.pitch);
    return to;
}

void Window::blackenMargins(SDL_Surface& surface) const {
    const int left = static_cast<int>(frame_.left), top = static_cast<int>(frame_.top);
    const int right = static_cast<int>(frame_.right), bottom = static_cast<int>(frame_.bottom);
    const SDL_Rect margins[] = {{0, 0, surface.w, top},
                                {0, bottom, surface.w, surface.h - bottom},
                                {0, top, left, bottom - top},
                                {right, top, surface.w - right, bottom - top}};
    SDL_FillRects(&surface, margins, 4, SDL_MapRGB(surface.format, 0, 0, 0));
}

// SDL turns a touch into mouse events, so one path serves both.
void Window::handle(const SDL_Event& event, Stage& stage) {
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) stage.press(toStage(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: stage.move(toStage(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) stage.release();
            break;
        case SDL_TEXTINPUT: stage.type(event.text.text); break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_BACKSPACE) stage.backspace();
            if (event.key.keysym.sym == SDLK_RETURN) stage.dropFocus();
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST: stage.cancelPress(); break;
                case SDL_WINDOWEVENT_MINIMIZED: hidden_ = true; break;
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_RESTORED: hidden_ = false; [[fallthrough]];
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_EXPOSED: exposed_ = true; break;
            }
            break;
    }
}

void Window::followFocus(const Stage& stage) {
    const bool wanted = stage.focus() != nullptr;
    if (wanted == static_cast<bool>(SDL_IsTextInputActive())) return;
    wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

SDL_Surface* Window::fitToWindow() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    const Rect whole{0, 0, 1.0 * surface->w, 1.0 * surface->h};
    // A new size, or new memory for the old one, is drawn afresh.
    if (renderer_ && whole == whole_ && surface->pixels == shown_) return surface;
    whole_ = whole;
    shown_ = surface->pixels;
    const double scale = std::min(whole.right / kStageSize.width, whole.bottom / kStageSize.height);
    if (!renderer_ || renderer_->scale() != scale) renderer_ = std::make_unique<Renderer>(scale);
    const Picture& picture = renderer_->picture();
    const int left = (surface->w - picture.width()) / 2;
    const int top = (surface->h - picture.height()) / 2;
    frame_ = {1.0 * left, 1.0 * top, 1.0 * left + picture.width(), 1.0 * top + picture.height()};
    // The picture is opaque, so it passes for either of the usual formats, and is painted in the window as it
    // is; any other format takes a copy.
    const Uint32 format = surface->format->format;
    direct_ = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
    if (direct_) {
        auto* pixels = static_cast<std::uint32_t*>(surface->pixels) + top * (surface->pitch / 4) + left;
        renderer_->drawInto(Picture::over(pixels, picture.width(), picture.height(), surface->pitch / 4));
    }
    lastFrameFresh_ = false;
    exposed_ = true;
    return surface;
}

Point Window::toStage(int x, int y) const {
    int points = 1;
    SDL_GetWindowSize(window_, &points, nullptr);
    const Point pixel = Point{x + 0.5, y + 0.5} * (whole_.width() / points);
    return (pixel - Point{frame_.left, frame_.top}) * (kStageSize.width / frame_.width());
}

}  // namespace vorlane
