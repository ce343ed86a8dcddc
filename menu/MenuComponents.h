#pragma once

namespace zintra {

// Registers the menu shell's components by their data names.
void RegisterMenuComponents();

}  // namespace zintra
