/*
 * Keeps the mouse cursor in the asked shape, creating each system cursor on first use and holding
 * it until destruction. The shape last shown also sits in a file-wide variable, so ShownCursor
 * answers without a PointerCursor at hand.
 */
#include "platform/sdl/PointerCursor.h"

#include <SDL2/SDL.h>

namespace engine::sdl {
namespace {

// One window at a time shows a cursor.
CursorShape shownNow = CursorShape::Arrow;

}  // namespace

CursorShape ShownCursor() {
    return shownNow;
}

PointerCursor::~PointerCursor() {
    shownNow = CursorShape::Arrow;
    SDL_FreeCursor(arrow_);
    SDL_FreeCursor(hand_);
}

void PointerCursor::Show(CursorShape shape) {
    if (shape == shown_) {
        return;
    }
    shown_ = shape;
    shownNow = shape;
    // Both shape records are already updated, so a failed creation leaves SDL's cursor as it was.
    if (SDL_Cursor* cursor = CursorFor(shape); cursor != nullptr) {
        SDL_SetCursor(cursor);
    }
}

SDL_Cursor* PointerCursor::CursorFor(CursorShape shape) {
    SDL_Cursor*& cursor = shape == CursorShape::Hand ? hand_ : arrow_;
    if (cursor == nullptr) {
        cursor = SDL_CreateSystemCursor(shape == CursorShape::Hand ? SDL_SYSTEM_CURSOR_HAND
                                                                   : SDL_SYSTEM_CURSOR_ARROW);
    }
    return cursor;
}

}  // namespace engine::sdl
