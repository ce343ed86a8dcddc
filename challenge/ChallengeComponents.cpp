#include "challenge/ChallengeComponents.h"

#include "challenge/ChallengeButton.h"
#include "challenge/ChallengeManager.h"
#include "challenge/Challenger.h"
#include "challenge/DemoMenuStandIn.h"
#include "challenge/HandleMaps.h"
#include "challenge/HideShowRoads.h"
#include "challenge/ReLocateChallenge.h"
#include "challenge/RememberPosition.h"
#include "platform/ComponentRegistry.h"

namespace zintra {

void RegisterChallengeComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<ChallengeManager>("ChallengeManager");
    registry.Register<ReLocateChallenge>("ReLocateChallenge");
    registry.Register<ChallengeButton>("ChallengeButton");
    registry.Register<DemoMenuStandIn>("DemoMenuStandIn");
    registry.Register<Challenger>("Challenger");
    registry.Register<HandleMaps>("HandleMaps");
    registry.Register<RememberPosition>("RememberPosition");
    registry.Register<HideShowRoads>("HideShowRoads");
}

}  // namespace zintra
