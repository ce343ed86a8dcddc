/*
 * Enters the components of level play in the shared registry, each under a string equal to its
 * class name. Data finds a component by that string, so a new component needs its own line here
 * and a renamed class must keep its old string.
 */
#include "level/LevelComponents.h"

#include "level/CardController.h"
#include "level/LevelLoader.h"
#include "level/LevelManager.h"
#include "level/LoadLayout.h"
#include "level/MorphCards.h"
#include "level/PauseManager.h"
#include "level/RotateCards.h"
#include "level/TargetCardController.h"
#include "level/TimeManager.h"
#include "level/TweenSquare.h"
#include "level/WindowLeave.h"
#include "platform/ComponentRegistry.h"

namespace zintra {

void RegisterLevelComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<LevelLoader>("LevelLoader");
    registry.Register<LoadLayout>("LoadLayout");
    registry.Register<LevelManager>("LevelManager");
    // This name and those of MorphCards, TweenSquare and RotateCards are also registered by
    // RegisterCardLookComponents, so keep both places in step.
    registry.Register<CardController>("CardController");
    registry.Register<TargetCardController>("TargetCardController");
    registry.Register<MorphCards>("MorphCards");
    registry.Register<TweenSquare>("TweenSquare");
    registry.Register<RotateCards>("RotateCards");
    registry.Register<TimeManager>("TimeManager");
    registry.Register<PauseManager>("PauseManager");
    registry.Register<WindowLeave>("WindowLeave");
}

}  // namespace zintra
