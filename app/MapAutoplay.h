#pragma once

#include <string>

#include "app/FirstRunAnswers.h"
#include "platform/Handle.h"
#include "platform/ui/UiDriver.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace zintra {

class Challenger;

// The bot on the island map: it answers a first start's windows, taps the next node to play (the
// first in map order without a starred record, once it is unlocked), presses play in the pop-up,
// watches a rewarded video to its end when one stands before the challenge, plays the challenge
// with the level bot, and goes back to the map, until it has played the given number of challenges
// or every node of the mode holds a starred record. It ends on the map once the next node has
// unlocked, so that the map's save has made the last result permanent.
class MapAutoplay {
public:
    MapAutoplay(engine::Engine& engine, int missesPerLevel, int challenges);

    // The exit code: 0 when every challenge it started reached a result.
    int Run(long long framesPerChallenge);

private:
    void Frame();
    // Runs frames until the condition holds; false after `frames` frames.
    template <class Condition>
    bool FramesUntil(Condition condition, long long frames);
    bool MapIsReady();
    bool CloseOpenMessages();
    bool SettingsCoverTheMap() const;
    Challenger* NextNode() const;
    bool PlayFromNode(Challenger& node, long long frames);
    bool PressPlay(const std::string& nodePath);
    bool SitThroughVideo();
    bool BackToMap();
    bool SettleOnMap();
    int Fail(const std::string& why) const;

    engine::Engine& engine_;
    engine::UiDriver driver_;
    FirstRunAnswers firstRun_;
    int missesPerLevel_;
    int challenges_;
};

}  // namespace zintra
