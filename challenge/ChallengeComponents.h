#pragma once

namespace zintra {

// Makes the challenge flow known to scene data: "ChallengeManager",
// "ReLocateChallenge" and "ChallengeButton".
void RegisterChallengeComponents();

}  // namespace zintra
