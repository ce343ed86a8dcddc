#pragma once

#include <array>

namespace zintra {

// The launcher's colours for nodes without a colour of their own.
inline constexpr std::array<const char*, 20> kNodeColours{
    "202020", "BC157E", "379A27", "27469A", "F14E00", "6C279A", "005800",
    "9A2794", "245DA6", "148014", "3D3DC6", "402080", "A61119", "A6114E",
    "FF2100", "4020FF", "2060FF", "8020FF", "2020FF", "802080"};

}  // namespace zintra
