#pragma once

#include <string>

namespace zintra {

// The node name a challenge template is played under when it is started
// without the map: "BAT_05" plays as "Bat Island - Chapter 5", any other
// template NAME as "NAME Island - Chapter 1".
std::string NodeNameForTemplate(const std::string& templateName);

// Starts the challenge template straight away, without an ad: the node's
// stored results and colour go into the global state (the second-star
// threshold comes with the template, when the challenge scene instantiates
// it), the start is recorded in the player record, and the challenge scene
// loads at the end of the frame. False, with an error line, when no player
// record exists.
bool StartChallenge(const std::string& templateName);
// The same with the challenge scene built at once, so that no frame of the
// scene before it runs or shows; for start-up, outside a frame.
bool StartChallengeNow(const std::string& templateName);

// The start from a menu entry, as the map's launcher does it: the ad settings
// are logged and the start recorded; then, in the adults mode once the ad
// scheduler is ready, a rewarded video that is owed or that the ad interval
// asks for shows first (its completion enters the challenge). Without one the
// challenge scene loads at the end of the frame.
bool LaunchChallenge(const std::string& templateName);

}  // namespace zintra
