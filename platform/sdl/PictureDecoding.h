#pragma once

#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {
class GameObject;
}

namespace engine::sdl {

using DecodedPicture = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
// A picture's levels, the full size first, each next one halved.
using DecodedLevels = std::vector<DecodedPicture>;

// The PNG picture file as a surface whose alpha is the top byte; empty when it
// cannot be read, and SDL's error says why.
DecodedPicture DecodePicture(const std::string& file);

// Pictures this large are drawn from one texture made at their drawn size,
// not from halved levels.
bool FitsToDrawnSize(int width, int height);

// The files of the pictures that the enabled images of active objects under
// the root show on the canvas, inside their masks, each once.
std::vector<std::string> PicturesShown(const GameObject& root);

// Decoding ahead: at start-up, while the display connects, the first scene's
// pictures are decoded and halved into all their levels on a helper thread,
// and the first frame takes them instead of making them on the spot. Starting again drops what the
// last start left untaken.
void DecodeAhead(std::vector<std::string> files);
// The levels decoded ahead for that file, once; waits for the helper while it
// still works. Empty when the file was not decoded ahead or could not be.
DecodedLevels TakeDecodedAhead(const std::string& file);
// Frees what was decoded ahead and never taken.
void DropDecodedAhead();

}  // namespace engine::sdl
