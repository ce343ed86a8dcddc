#pragma once

#include <string>
#include <string_view>

#include "platform/localization/TextParameters.h"

namespace engine {

// A text the game builds from values, "{HITS} Hits": the key's translation in
// the current language with `values` filled in. `fallback`, the first
// language's wording, is filled in instead while no engine runs (pure logic
// under test) or no language has the key, so a player never sees a key.
std::string KeyedText(std::string_view key, std::string_view fallback,
                      const ParameterValues& values);

}  // namespace engine
