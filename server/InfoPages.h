#pragma once

#include <string_view>

namespace stats {

// The few pages the game's links open in a browser: the site root, the
// privacy page and the terms page. Empty for any other path.
std::string_view InfoPage(std::string_view path);

}  // namespace stats
