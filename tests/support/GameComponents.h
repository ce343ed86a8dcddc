#pragma once

#include "ads/AdsComponents.h"
#include "challenge/ChallengeComponents.h"
#include "core/CoreComponents.h"
#include "level/LevelComponents.h"
#include "menu/MenuComponents.h"
#include "net/NetComponents.h"
#include "platform/EngineComponents.h"

namespace testsupport {

// Every component the shipped scenes name, for suites that link the game
// library without the app.
inline void RegisterGameComponents() {
    engine::RegisterEngineComponents();
    zintra::RegisterCoreComponents();
    zintra::RegisterLevelComponents();
    zintra::RegisterChallengeComponents();
    zintra::RegisterMenuComponents();
    zintra::RegisterNetComponents();
    zintra::RegisterAdsComponents();
}

}  // namespace testsupport
