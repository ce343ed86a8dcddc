#pragma once

namespace zintra {

// Makes the challenge flow known to scene data: "ChallengeManager",
// "ReLocateChallenge" and "ChallengeButton"; and the map: "Challenger",
// "HandleMaps", "RememberPosition", "HideShowRoads" and the node's
// "ChallengePopUpOpener".
void RegisterChallengeComponents();

}  // namespace zintra
