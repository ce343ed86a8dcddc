#include "challenge/ChallengeComponents.h"

#include "challenge/ChallengeButton.h"
#include "challenge/ChallengeManager.h"
#include "challenge/DemoMenuStandIn.h"
#include "challenge/ReLocateChallenge.h"
#include "platform/ComponentRegistry.h"

namespace zintra {

void RegisterChallengeComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<ChallengeManager>("ChallengeManager");
    registry.Register<ReLocateChallenge>("ReLocateChallenge");
    registry.Register<ChallengeButton>("ChallengeButton");
    registry.Register<DemoMenuStandIn>("DemoMenuStandIn");
}

}  // namespace zintra
