/*
 * Enters the component types of the challenge scene, the map and their windows into the engine's
 * one component registry, each under a text name. It is a plain list that creates no component
 * itself; a type used by scene data needs its line here.
 */
#include "challenge/ChallengeComponents.h"

#include "challenge/AccountSettings.h"
#include "challenge/ChallengeLoader.h"
#include "challenge/ChallengeManager.h"
#include "challenge/ChallengePopUpOpener.h"
#include "challenge/Challenger.h"
#include "challenge/HandleMaps.h"
#include "challenge/HideShowRoads.h"
#include "challenge/LastChapter.h"
#include "challenge/PlayerInfo.h"
#include "challenge/ReLocateChallenge.h"
#include "challenge/RememberPosition.h"
#include "challenge/ResetZintra.h"
#include "challenge/RetryChallenge.h"
#include "challenge/ShowLevelInfo.h"
#include "challenge/TranslateChallengeInfo.h"
#include "platform/ComponentRegistry.h"

namespace zintra {

void RegisterChallengeComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    // The text and the type are independent for the compiler: renaming a class leaves its text
    // valid for existing scene data, while changing the text cuts off data that still uses the old
    // name.
    registry.Register<ChallengeManager>("ChallengeManager");
    registry.Register<ReLocateChallenge>("ReLocateChallenge");
    registry.Register<Challenger>("Challenger");
    registry.Register<HandleMaps>("HandleMaps");
    registry.Register<RememberPosition>("RememberPosition");
    registry.Register<HideShowRoads>("HideShowRoads");
    registry.Register<ChallengeLoader>("ChallengeLoader");
    registry.Register<ChallengePopUpOpener>("ChallengePopUpOpener");
    registry.Register<ShowLevelInfo>("ShowLevelInfo");
    registry.Register<TranslateChallengeInfo>("TranslateChallengeInfo");
    registry.Register<LastChapter>("LastChapter");
    registry.Register<AccountSettings>("AccountSettings");
    registry.Register<PlayerInfo>("PlayerInfo");
    registry.Register<ResetZintra>("ResetZintra");
    registry.Register<RetryChallenge>("RetryChallenge");
}

}  // namespace zintra
