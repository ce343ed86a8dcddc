#pragma once

struct SDL_Cursor;

namespace engine::sdl {

enum class CursorShape { Arrow, Hand };

// The mouse cursor: a hand over what can be pressed, the arrow elsewhere.
// SDL is asked only when the shape changes; a video driver without system
// cursors keeps its own.
class PointerCursor {
public:
    PointerCursor() = default;
    ~PointerCursor();
    PointerCursor(const PointerCursor&) = delete;
    PointerCursor& operator=(const PointerCursor&) = delete;

    void Show(CursorShape shape);

private:
    SDL_Cursor* CursorFor(CursorShape shape);

    CursorShape shown_ = CursorShape::Arrow;
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
};

// The shape that the open window's cursor shows; the arrow without one.
CursorShape ShownCursor();

}  // namespace engine::sdl
