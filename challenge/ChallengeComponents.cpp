#include "challenge/ChallengeComponents.h"

#include "challenge/ChallengeButton.h"
#include "challenge/ChallengeManager.h"
#include "challenge/ReLocateChallenge.h"
#include "level/PauseManager.h"
#include "level/TimeManager.h"
#include "level/WindowLeave.h"
#include "platform/ComponentRegistry.h"

namespace zintra {

void RegisterChallengeComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<ChallengeManager>("ChallengeManager");
    registry.Register<ReLocateChallenge>("ReLocateChallenge");
    registry.Register<TimeManager>("TimeManager");
    registry.Register<PauseManager>("PauseManager");
    registry.Register<WindowLeave>("WindowLeave");
    registry.Register<ChallengeButton>("ChallengeButton");
}

}  // namespace zintra
