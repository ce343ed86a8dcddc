/*
 * Opens the game's SDL window and renderer, feeds window events to the engine and puts its frames
 * on screen. Pumping first brings text entry, the cursor and the window's own keys in line with
 * what earlier input left behind, then drains SDL's queue into pointers, keys, text and the close
 * request. Drawing collects the tree into a draw list and presents it only when it differs from
 * the list last shown or a window event has made a new presentation due.
 */
#include "platform/sdl/DesktopWindow.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/audio/StoredVolume.h"
#include "platform/sdl/PresentationPath.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/TextInput.h"

namespace engine::sdl {
namespace {

constexpr const char* kTitle = "Zintra";

// Only the exact value 1 turns the trace on. The null test comes first because a std::string
// cannot be built from null.
bool StartupTraced() {
    const char* trace = std::getenv("ZINTRA_TRACE_STARTUP");
    return trace != nullptr && std::string(trace) == "1";
}

// Window text events only while a field edits, so typing elsewhere never
// opens an input method.
void FollowTextEntry() {
    // Comparing with SDL's own state means start and stop are called on a change only, not on
    // every pump.
    const bool active = SDL_IsTextInputActive() == SDL_TRUE;
    if (TextInput::Receiving() && !active) {
        SDL_StartTextInput();
    } else if (!TextInput::Receiving() && active) {
        SDL_StopTextInput();
    }
}

// Held arrows repeat; a held key that acts does not act again.
std::optional<Key> GameKey(const SDL_KeyboardEvent& event) {
    const bool repeated = event.repeat != 0;
    switch (event.keysym.sym) {
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_SPACE:
            // The optional is spelled out because nullopt and a bare Key have no common type for
            // the conditional.
            return repeated ? std::nullopt : std::optional(Key::Space);
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return repeated ? std::nullopt : std::optional(Key::Enter);
        case SDLK_ESCAPE:
            return repeated ? std::nullopt : std::optional(Key::Escape);
        case SDLK_F11:
            return repeated ? std::nullopt : std::optional(Key::F11);
        case SDLK_m:
            return repeated ? std::nullopt : std::optional(Key::M);
        default:
            return std::nullopt;
    }
}

}  // namespace

// Null when the window or its renderer cannot be made; a window already open is destroyed before
// returning, as no object owns it yet.
std::unique_ptr<DesktopWindow> DesktopWindow::Open(const WindowOptions& options) {
    SDL_Window* window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, SDL_WINDOW_RESIZABLE);
    if (window == nullptr) {
        Log::Error(std::string("cannot open the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = CreateWindowRenderer(window);
    if (renderer == nullptr) {
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // std::make_unique cannot reach the private constructor. From here on the object owns both
    // handles.
    return std::unique_ptr<DesktopWindow>(new DesktopWindow(window, renderer));
}

DesktopWindow::DesktopWindow(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window),
      renderer_(renderer),
      scene_(std::make_unique<SceneRenderer>(renderer)),
      traceStartup_(StartupTraced()) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        Log::Debug(std::string("drawing with SDL's ") + info.name + " renderer");
    }
    // Gives the input a screen size at once instead of at the first size change.
    UpdateScreenSize();
}

DesktopWindow::~DesktopWindow() {
    scene_.reset();  // its textures belong to the renderer
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

void DesktopWindow::PumpEvents(Engine& engine) {
    FollowTextEntry();
    const EventSystem* events = EventSystem::Current();
    cursor_.Show(events != nullptr && events->hovered() != nullptr ? CursorShape::Hand
                                                                   : CursorShape::Arrow);
    // F11 and M reach the window through the engine's keys, scripted ones too;
    // typed into a text field, M is a letter.
    const std::vector<Key>& seen = Input::KeysPressed();
    // The keys are looked at before the queue is drained, so one that arrives during this call
    // acts on a later call at the earliest.
    if (std::find(seen.begin(), seen.end(), Key::F11) != seen.end()) {
        ToggleFullScreen();
    }
    if (std::find(seen.begin(), seen.end(), Key::M) != seen.end() && !TextInput::Receiving()) {
        ToggleMute();
    }
    // Refreshed below on a size change, so that later events in the same queue are converted with
    // the new size.
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (const auto mouse = MousePositionAfter(event, height)) {
            Input::MouseOver(mouse);
        }
        // An event that yields a pointer is finished here and skips the switch; the mouse position
        // above has already been taken from it, if it gave one.
        if (const auto pointer = pointers_.Translate(event, width, height)) {
            PointerTranslator::Deliver(*pointer);
            continue;
        }
        switch (event.type) {
            case SDL_QUIT:
                engine.RequestClose();
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_LEAVE) {
                    Input::MouseOver(std::nullopt);
                }
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    UpdateScreenSize();
                    SDL_GetWindowSize(window_, &width, &height);
                }
                // The window system may have dropped what was shown.
                mustPresent_ = true;
                break;
            case SDL_TEXTINPUT:
                TextInput::Type(event.text.text);
                break;
            case SDL_KEYDOWN:
                HandleKey(event.key);
                break;
            default:
                break;
        }
    }
}

void DesktopWindow::Minimise() {
    SDL_MinimizeWindow(window_);
}

// Enter serves twice, as a key for the game and as a submit for the text input. Repeats are
// filtered for the game's key only, so a held Backspace goes on deleting.
void DesktopWindow::HandleKey(const SDL_KeyboardEvent& event) {
    if (const auto key = GameKey(event)) {
        Input::PressKey(*key);
    }
    switch (event.keysym.sym) {
        case SDLK_BACKSPACE:
            TextInput::Backspace();
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            TextInput::Submit();
            break;
        default:
            break;
    }
}

void DesktopWindow::ToggleFullScreen() {
    // The window's flags are the only state, so a failed switch leaves nothing out of step. The
    // desktop mode's mask shares a bit with plain full screen, so either kind counts as full;
    // passing 0 goes back to a window.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Error(std::string("cannot toggle full screen: ") + SDL_GetError());
    }
}

void DesktopWindow::UpdateScreenSize() {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    Input::SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
}

void DesktopWindow::Draw(const GameObject& root) {
    int width = 0, height = 0;
    // Returning here leaves mustPresent_ as it was, so a presentation that is due still happens
    // once there is an area to draw into.
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0) {
        return;  // minimised
    }
    DrawList frame = scene_->Collect(root, CanvasView::Fit(width, height));
    // Equality covers the window size, the canvas area and the commands in order, with textures
    // compared by serial. mustPresent_ overrides it, since an identical frame must be shown again
    // after the window system lost the old one.
    if (!mustPresent_ && frame == shown_) {
        return;
    }
    scene_->Execute(frame);
    SDL_RenderPresent(renderer_);
    // The list is moved, so frame must not be read below this line.
    shown_ = std::move(frame);
    mustPresent_ = false;
    if (!presentedOnce_ && traceStartup_) {
        Log::Debug("first frame presented");
    }
    presentedOnce_ = true;
}

}  // namespace engine::sdl
