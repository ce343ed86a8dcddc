#pragma once

namespace zintra {

// Makes the challenge flow known to scene data: "ChallengeManager" and
// "ReLocateChallenge"; the map and its windows: "Challenger" and the node's
// "ChallengePopUpOpener", "HandleMaps", "RememberPosition", "HideShowRoads",
// "ChallengeLoader", the information windows and the accounts windows.
void RegisterChallengeComponents();

}  // namespace zintra
