#include "level/LevelComponents.h"

#include "level/LevelLoader.h"
#include "level/LevelManager.h"
#include "level/LoadLayout.h"
#include "level/TargetCardController.h"
#include "platform/ComponentRegistry.h"

namespace zintra {

void RegisterLevelComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<LevelLoader>("LevelLoader");
    registry.Register<LoadLayout>("LoadLayout");
    registry.Register<LevelManager>("LevelManager");
    registry.Register<TargetCardController>("TargetCardController");
}

}  // namespace zintra
