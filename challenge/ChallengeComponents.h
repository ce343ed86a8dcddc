#pragma once

namespace zintra {

// Makes the challenge flow known to scene data: "ChallengeManager",
// "ReLocateChallenge", and the level clock and windows "TimeManager",
// "PauseManager" and "WindowLeave".
void RegisterChallengeComponents();

}  // namespace zintra
