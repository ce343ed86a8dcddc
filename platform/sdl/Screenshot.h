#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace engine::sdl {

// Draws the tree at the reference canvas size with SDL's software renderer on
// a surface of its own and writes it as a PNG. Needs no display and no video
// subsystem. False, with an error line, when it cannot.
bool SaveScreenshot(const engine::GameObject& sceneRoot, const std::string& pngPath);

}  // namespace engine::sdl
