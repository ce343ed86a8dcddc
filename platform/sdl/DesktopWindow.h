#pragma once

#include <memory>

#include "platform/sdl/DrawList.h"
#include "platform/sdl/PointerCursor.h"
#include "platform/sdl/PointerEvents.h"
#include "platform/sdl/RunWindowed.h"
#include "platform/sdl/SceneRenderer.h"

struct SDL_KeyboardEvent;
struct SDL_Window;
struct SDL_Renderer;

namespace engine {
class GameObject;
}

namespace engine::sdl {

// The game's window: a portrait, resizable window whose renderer draws the
// canvas letterboxed at the window's own resolution. Needs SDL's video subsystem.
class DesktopWindow {
public:
    static std::unique_ptr<DesktopWindow> Open(const WindowOptions& options);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Hands pending window events to the engine's touches and text input;
    // tells the engine when the window is closed.
    void PumpEvents(Engine& engine);
    // The desktop's "move to the back".
    void Minimise();
    // Draws the tree and presents it, unless it would look as the frame shown.
    void Draw(const GameObject& root);

private:
    DesktopWindow(SDL_Window* window, SDL_Renderer* renderer);
    void HandleKey(const SDL_KeyboardEvent& event);
    void ToggleFullScreen();
    void UpdateScreenSize();

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<SceneRenderer> scene_;
    PointerTranslator pointers_;
    PointerCursor cursor_;
    DrawList shown_;
    bool mustPresent_ = true;
    bool presentedOnce_ = false;
    bool traceStartup_ = false;
};

}  // namespace engine::sdl
