#include "challenge/ChallengeButton.h"

#include "challenge/ChallengeStart.h"

namespace zintra {

void ChallengeButton::Play() {
    LaunchChallenge(challenge);
}

}  // namespace zintra
