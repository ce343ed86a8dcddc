#pragma once

namespace zintra {

// Makes the challenge flow known to scene data: "ChallengeManager",
// "ReLocateChallenge" and "ChallengeButton"; and the map: "Challenger",
// "HandleMaps", "RememberPosition" and "HideShowRoads".
void RegisterChallengeComponents();

}  // namespace zintra
