/*
 * Binds four component classes to fixed strings in the shared component registry; scene data
 * refers to these strings, so renaming a class must not change them.
 */
#include "level/CardLookComponents.h"

#include "level/CardController.h"
#include "level/MorphCards.h"
#include "level/RotateCards.h"
#include "level/TweenSquare.h"
#include "platform/ComponentRegistry.h"

namespace zintra {

void RegisterCardLookComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<MorphCards>("MorphCards");
    registry.Register<TweenSquare>("TweenSquare");
    registry.Register<RotateCards>("RotateCards");
    registry.Register<CardController>("CardController");
}

}  // namespace zintra
