#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "platform/reflection/TypeDescription.h"
#include "platform/ui/Text.h"

namespace zintra {

class LevelManager;

// The clock of each level: a preview of the open cards that a touch cuts
// short, then the countdown of the level's time once per second, the last ten
// seconds in red with a tick, and the times-up window when it runs out.
// Between levels it shows the chapter caption that the challenge hands it. The
// clock's values live in the level controller, which alone changes them; each
// text sits in a panel of its own (its parent), shown and hidden whole. The
// object's audio player holds the tick.
class TimeManager : public engine::Component {
public:
    engine::Handle<engine::Text> challengeName;
    engine::Handle<engine::Text> levelTimeText;
    engine::Handle<engine::Text> levelTime;
    engine::Handle<engine::Text> previewTime;
    engine::Handle<engine::GameObject> timesUpWindow;

    // Start control of the start panel.
    void StartChallenge();
    void StartChallengeDelayed();
    // Refreshes the caption from the challenge a second later.
    void UpdateChapterName();
    void UpdateChapterNameDelayed();
    // The challenge's caption: shown whenever the caption panel is.
    void ShowChallengeInfo(std::string caption);

    engine::Sequence PlayOrdinaryMemory();
    engine::Sequence CountDown();

    static void Describe(engine::TypeDescription<TimeManager>& d);

protected:
    // Creation step: finds the input blocker.
    void OnCreate() override;
    // Per-frame tick: a touch while the level runs ends the preview.
    void OnFrame() override;

private:
    void StartPreview(LevelManager& level);
    void EndPreview(LevelManager& level);
    void StartPlay(LevelManager& level);
    void TickDown(LevelManager& level);
    void ShowCaptionPanel();
    void ShowClock(const engine::Handle<engine::Text>& clock);
    void ColourLevelTime(engine::Color32 colour);
    void SetInputBlocked(bool blocked);
    void PlayTick();

    engine::Handle<engine::GameObject> inputBlocker;
    bool breakPreview = false;
    // The level whose clock was started, so that it is started only once.
    engine::Handle<LevelManager> countedLevel_;
};

}  // namespace zintra
