#include "menu/MenuComponents.h"

#include "menu/ButtonMode.h"
#include "menu/KidsLock.h"
#include "menu/SettingsManager.h"
#include "menu/VersionParameter.h"
#include "platform/ComponentRegistry.h"

namespace zintra {

void RegisterMenuComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<ButtonMode>("ButtonMode");
    registry.Register<SettingsManager>("SettingsManager");
    registry.Register<KidsLock>("KidsLock");
    registry.Register<VersionParameter>("VersionParameter");
}

}  // namespace zintra
