#pragma once

namespace zintra {

// Makes the level components known to data by their type names.
void RegisterLevelComponents();

}  // namespace zintra
