#pragma once

namespace zintra {

// Makes the statistics client known to scene data as "WebManager".
void RegisterNetComponents();

}  // namespace zintra
