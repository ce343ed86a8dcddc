#pragma once

#include <functional>
#include <string>

namespace engine {
class DesktopActivity;
class Engine;
}  // namespace engine

namespace engine::sdl {

struct WindowOptions {
    int width = 540;
    int height = 960;
    long long frameLimit = 0;    // stop after this many frames; 0 runs until quit
    std::string screenshotPath;  // when set, the last frame is written there as a PNG
    // Runs before each frame's events are read, e.g. to script input.
    std::function<void()> beforeFrame;
    // Moving it to the back minimises the window while the window is open.
    DesktopActivity* activity = nullptr;
};

// Opens the window, installs the drawer, the SDL audio device and the input
// events (touches to engine::Input, typing to engine::TextInput) on the engine, and runs frames
// until the engine is asked to quit, the window closes or the frame limit is reached. Returns the
// process exit code: 0, or 1 when the window could not be opened or the screenshot not written.
int RunWindowed(Engine& engine, const WindowOptions& options);

// True when a window can be shown: SDL's video starts on a display, or on a
// headless driver that SDL_VIDEODRIVER names. When true, the video subsystem
// stays started for the next RunWindowed, which takes it over.
// While it connects, the pictures that the current engine's scene shows are
// decoded ahead for the window's first frame.
bool DisplayAvailable();

}  // namespace engine::sdl
