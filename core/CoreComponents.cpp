/*
 * Enters the core component types in the shared registry, each under the string by which scene
 * data names it, so changing a string breaks scenes using it.
 */
#include "core/CoreComponents.h"

#include "core/FeedbackSounds.h"
#include "core/InitZintra.h"
#include "core/PlayTimeManager.h"
#include "core/ZintraInfo.h"
#include "platform/ComponentRegistry.h"

namespace zintra {

void RegisterCoreComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<InitZintra>("InitZintra");
    registry.Register<ZintraInfo>("ZintraInfo");
    registry.Register<PlayTimeManager>("PlayTimeManager");
    registry.Register<FeedbackSounds>("FeedbackSounds");
}

}  // namespace zintra
