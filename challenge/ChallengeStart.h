#pragma once

#include <string>

namespace zintra {

// The node name a challenge template is played under when it is started
// without the map's pop-up: the name of the loaded scene's node that starts
// it ("HORSE_01" is "Swimming Horse - Chapter 1"); a template that no node
// starts is named as the map names chapters ("DEMO_05" plays as "Demo Island
// - Chapter 5", any other NAME as "NAME Island - Chapter 1").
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

}  // namespace zintra
