#pragma once

#include "platform/Event.h"

namespace zintra {

// Asks the target card to turn up; the target card listens to it.
using AutoFlipTargetCard_Event = engine::Event<>;

}  // namespace zintra
