#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/renderer.h"
#include "platform/stage.h"

namespace vorlane {
namespace {

constexpr double kTickMilliseconds = 1000.0 / kTicksPerSecond;
constexpr int kIconSide = 128;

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
    if (window_) screen_ = SDL_CreateRenderer(window_, -1, 0);
    if (!screen_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, 400, 240);
    setIcon(window_, iconDrawing);
    SDL_StopTextInput();
    fitToWindow();
}

Window::~Window() {
    SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(screen_);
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
    }
}

bool Window::draw(const Stage& stage) {
    const std::vector<Rect> changed = renderer_->draw(stage);
    for (const Rect& area : changed) upload(area);
    if (changed.empty() && !exposed_) return false;
    present();
    return true;
}

void Window::presentWhole() {
    upload(renderer_->picture().rect());
    present();
}

void Window::upload(const Rect& area) {
    const Picture& picture = renderer_->picture();
    const SDL_Rect box = toSdl(area);
    SDL_UpdateTexture(texture_, &box, picture.row(box.y) + box.x, picture.width() * 4);
}

void Window::present() {
    const SDL_Rect frame = toSdl(frame_);
    if (frame.x > 0 || frame.y > 0 || exposed_) SDL_RenderClear(screen_);
    SDL_RenderCopy(screen_, texture_, nullptr, &frame);
    SDL_RenderPresent(screen_);
    exposed_ = false;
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
        case SDL_RENDER_DEVICE_RESET: fitToWindow(); break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED: fitToWindow(); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: stage.cancelPress(); break;
                case SDL_WINDOWEVENT_MINIMIZED: hidden_ = true; break;
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_RESTORED: hidden_ = false; [[fallthrough]];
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

void Window::fitToWindow() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(screen_, &width, &height);
    renderer_ = std::make_unique<Renderer>(
        std::max(0.1, std::min(width / kStageSize.width, height / kStageSize.height)));
    const Picture& picture = renderer_->picture();
    const double left = std::floor((width - picture.width()) / 2.0);
    const double top = std::floor((height - picture.height()) / 2.0);
    frame_ = {left, top, left + picture.width(), top + picture.height()};
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(screen_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                 picture.width(), picture.height());
    exposed_ = true;
}

Point Window::toStage(int x, int y) const {
    int points = 1;
    int pixels = 1;
    SDL_GetWindowSize(window_, &points, nullptr);
    SDL_GetRendererOutputSize(screen_, &pixels, nullptr);
    const Point pixel = Point{x + 0.5, y + 0.5} * (1.0 * pixels / points);
    return (pixel - Point{frame_.left, frame_.top}) * (kStageSize.width / frame_.width());
}

}  // namespace vorlane
