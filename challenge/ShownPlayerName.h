#pragma once

#include <string>

#include "platform/Utf8Cut.h"

namespace zintra {

// A player's name as a label shows it: names of any length are kept whole in
// the record and cut with an ellipsis only here, so the windows keep their
// layout.
inline constexpr std::size_t kShownNameCharacters = 24;

inline std::string ShownPlayerName(const std::string& name) {
    return engine::CutWithEllipsis(name, kShownNameCharacters);
}

}  // namespace zintra
