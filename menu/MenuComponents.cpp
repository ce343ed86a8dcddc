#include "menu/MenuComponents.h"

#include "menu/ButtonMode.h"
#include "menu/LanguageScroller.h"
#include "platform/ComponentRegistry.h"

namespace zintra {

void RegisterMenuComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<ButtonMode>("ButtonMode");
    registry.Register<LanguageScroller>("LanguageScroller");
}

}  // namespace zintra
