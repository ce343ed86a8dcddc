#include "challenge/ChallengeButton.h"

#include "challenge/ChallengeStart.h"
#include "net/WebManager.h"

namespace zintra {

void ChallengeButton::Play() {
    // The statistics client owns the count, so the scene change cannot end it.
    if (WebManager::instance != nullptr) {
        WebManager::instance->IncreaseCounters(NodeNameForTemplate(challenge));
    }
    LaunchChallenge(challenge);
}

}  // namespace zintra
