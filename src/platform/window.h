#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/geometry.h"
#include "platform/picture.h"

union SDL_Event;
struct SDL_Rect;
struct SDL_Surface;
struct SDL_Window;

namespace vorlane {

class Renderer;
class Stage;

/// The resizable window: it shows the stage with its shape kept, and feeds it the finger and the keyboard.
class Window {
public:
    /// Throws when there is no display to open it on.
    Window(const std::string& title, const std::string& iconDrawing, Size size);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Calls `tick` thirty times a second, and draws, until the player closes the window.
    void run(Stage& stage, const std::function<void()>& tick);

    /// Puts what changed on the screen. Returns false when nothing had.
    bool draw(const Stage& stage);
    /// Does what can wait until the frame is on the screen, before the next tick is due, and spends a few
    /// milliseconds of what is left preparing the stage's classes ahead.
    void afterFrame(Stage& stage);
    /// Copies the whole of the last frame from memory to the screen again: the least that a full redraw can
    /// cost.
    void presentWhole();
    /// What the window is shown on, such as "x11".
    std::string driver() const;

private:
    /// Copies a part of a picture of the stage, and returns where it lies in the window.
    SDL_Rect copyTo(SDL_Surface& surface, const Picture& picture, const Rect& area) const;
    /// Shows parts of the picture, and returns false when there were none.
    bool present(std::span<const Rect> areas);
    /// Paints black what lies around the stage.
    void blackenMargins(SDL_Surface& surface) const;
    void handle(const SDL_Event& event, Stage& stage);
    void followFocus(const Stage& stage);
    /// Follows any change of size, and returns the window's pixels.
    SDL_Surface* fitToWindow();
    Point toStage(int x, int y) const;

    SDL_Window* window_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    Rect whole_;                   ///< The window, in pixels.
    Rect frame_;                   ///< Where the stage lies in it.
    const void* shown_ = nullptr;  ///< The window's pixels.
    bool direct_ = false;          ///< Whether the stage is painted in them, rather than copied to them.
    bool inRuns_ = false;          ///< Whether a frame is shown a run of parts at a time, as each is done.
    Picture lastFrame_;            ///< What a whole present copies, when the stage is painted in the window.
    bool lastFrameFresh_ = false;  ///< Whether that is still the frame shown.
    bool exposed_ = true;
    bool hidden_ = false;
    bool closed_ = false;
};

}  // namespace vorlane
