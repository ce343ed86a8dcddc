/*
 * Ties each menu component class to a text name in the registry shared across the engine, one
 * registration per type. It keeps no state of its own, and a new menu component needs both its
 * include and its own line here.
 */
#include "menu/MenuComponents.h"

#include "menu/ButtonMode.h"
#include "menu/ButtonPressed.h"
#include "menu/CloseMessage.h"
#include "menu/KidsLock.h"
#include "menu/LanguageScroller.h"
#include "menu/SettingsManager.h"
#include "menu/ShowHideButtons.h"
#include "menu/StartDelayed.h"
#include "menu/SwipeDetector.h"
#include "menu/SwipeManager.h"
#include "menu/VersionParameter.h"
#include "menu/VolumeControl.h"
#include "menu/ZintraHints.h"
#include "menu/ZintraReview.h"
#include "platform/ComponentRegistry.h"

namespace zintra {

void RegisterMenuComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    // The strings match the class names by hand: renaming a class leaves its string unchanged, and
    // data that uses the old name depends on that.
    registry.Register<ButtonMode>("ButtonMode");
    registry.Register<SettingsManager>("SettingsManager");
    registry.Register<KidsLock>("KidsLock");
    registry.Register<VersionParameter>("VersionParameter");
    registry.Register<VolumeControl>("VolumeControl");
    registry.Register<LanguageScroller>("LanguageScroller");
    registry.Register<SwipeDetector>("SwipeDetector");
    registry.Register<SwipeManager>("SwipeManager");
    registry.Register<ShowHideButtons>("ShowHideButtons");
    registry.Register<ZintraHints>("ZintraHints");
    registry.Register<CloseMessage>("CloseMessage");
    registry.Register<StartDelayed>("StartDelayed");
    registry.Register<ButtonPressed>("ButtonPressed");
    registry.Register<ZintraReview>("ZintraReview");
}

}  // namespace zintra
