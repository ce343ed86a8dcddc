#pragma once

namespace zintra {

// Makes the start-up step and the player-records store known to scene data as
// "InitZintra" and "ZintraInfo".
void RegisterCoreComponents();

}  // namespace zintra
