#pragma once

#include <algorithm>
#include <cstddef>

#include "platform/sdl/DrawList.h"

namespace benchsupport {

// The commands of a draw list that copy a picture rather than fill a quad.
inline std::size_t PicturedCommands(const engine::sdl::DrawList& list) {
    return static_cast<std::size_t>(std::count_if(list.commands.begin(), list.commands.end(),
                                                  [](const engine::sdl::DrawCommand& command) {
                                                      return command.texture.texture != nullptr;
                                                  }));
}

}  // namespace benchsupport
