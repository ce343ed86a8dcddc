/*
 * Enters ButtonMode in the component registry under a name of the same spelling.
 */
#include "menu/MenuComponents.h"

#include "menu/ButtonMode.h"
#include "platform/ComponentRegistry.h"

namespace zintra {

void RegisterMenuComponents() {
    engine::ComponentRegistry::Instance().Register<ButtonMode>("ButtonMode");
}

}  // namespace zintra
