#include "challenge/ChallengeButton.h"

#include "challenge/ChallengeStart.h"

namespace zintra {

void ChallengeButton::Play() {
    StartChallenge(challenge);
}

}  // namespace zintra
