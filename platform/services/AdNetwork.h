#pragma once

#include <string_view>

namespace engine {

// The two ad networks the advertising service mediates. The second one goes
// by "Vessa" in configuration values.
enum class AdNetwork { AdMob, Vessa };

std::string_view AdNetworkName(AdNetwork network);

}  // namespace engine
