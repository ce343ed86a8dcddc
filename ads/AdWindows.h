#pragma once

#include <string_view>

#include "platform/GameObject.h"

namespace zintra {

// Activates the container under "Canvas" and its first child, the window it
// holds. Null, with an error line, when the scene has no such container.
engine::GameObject* OpenCanvasWindow(std::string_view container);

}  // namespace zintra
