#pragma once

#include <memory>
#include <string>

#include "RenderSurface.h"

struct SDL_Window;

namespace engine {

// A desktop window with an SDL renderer (hardware when there is one, else software).
class Window {
public:
    // nullptr and a log line without a display.
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height);
    // A desktop error box with one OK button, shown before any window; waits for OK. False where no box
    // can be shown (no display).
    static bool ShowError(const std::string& title, const std::string& text);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Native() const { return window_; }
    RenderSurface& Surface() { return *surface_; }
    // Drawable size in pixels.
    int Width() const;
    int Height() const;
    void Present();

private:
    Window(SDL_Window* window, std::unique_ptr<RenderSurface> surface);

    SDL_Window* window_;
    std::unique_ptr<RenderSurface> surface_;
};

}  // namespace engine
