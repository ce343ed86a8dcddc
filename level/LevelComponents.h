#pragma once

namespace zintra {

// Makes level play known to data by its type names: the level set-up and
// controller, the cards and their looks and motions, the level clock and the
// pause and leave windows.
void RegisterLevelComponents();

}  // namespace zintra
