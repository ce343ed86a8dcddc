#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/LevelResult.h"
#include "level/TimeManager.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "platform/reflection/TypeDescription.h"
#include "platform/ui/Text.h"

namespace zintra {

// Runs one challenge of the challenge scene from its first level to its
// result. Sits on the level container, whose children are the levels; it
// activates them one at a time, shows the start panel before each level and
// the level-completed panel after it, and at the end writes the result into
// the active player's record and shows the challenge-completed panel.
//
// A finished level hands its result over once, as a value (the level object is
// destroyed before the challenge's result is computed); from there the
// controller runs its own sequences and is the only writer of the totals and
// the chapter caption. Nothing here holds a scene object across frames other
// than by handle.
class ChallengeManager : public engine::Component {
public:
    // The live controller, or null.
    static ChallengeManager* Instance() { return instance.Get(); }

    // The levels still to be played; element 0 is the current level.
    std::vector<engine::Handle<engine::GameObject>> levelList;
    engine::Handle<engine::GameObject> panelLevelCompleted;
    engine::Handle<engine::GameObject> panelChallengeCompleted;
    engine::Handle<engine::GameObject> panelStart;
    // Lines of the level-completed panel.
    engine::Handle<engine::Text> levelCompleted;
    engine::Handle<engine::Text> levelHits;
    engine::Handle<engine::Text> levelHitsScore;
    engine::Handle<engine::Text> levelMisses;
    engine::Handle<engine::Text> levelMissesScore;
    engine::Handle<engine::Text> levelTimeBonus;
    engine::Handle<engine::Text> levelScore;
    // Lines of the challenge-completed panel.
    engine::Handle<engine::Text> playerName;
    engine::Handle<engine::Text> challengeHits;
    engine::Handle<engine::Text> challengeMissed;
    engine::Handle<engine::Text> challengeSuccess;
    engine::Handle<engine::Text> challengeScore;
    engine::Handle<engine::GameObject> highScorePanel;
    engine::Handle<engine::Text> challengeHighScore;
    // Result stars; their own tint is the unlit look.
    engine::Handle<engine::GameObject> star1;
    engine::Handle<engine::GameObject> star2;
    engine::Handle<engine::GameObject> star3;

    // The sums over the levels handed over so far.
    std::int32_t totalHits = 0;
    std::int32_t totalMissed = 0;
    std::int32_t totalStars = 0;
    std::int32_t totalChallengeScore = 0;
    std::int32_t totalLevels = 0;

    // The hand-over of a finished level: its counts join the totals, and the
    // level-end sequence starts a second later.
    void LevelCompleted(const LevelResult& level);
    // Start button of the start panel; the argument is not used.
    void StartLevel(engine::GameObject* buttonPanel);
    // Continue button of the level-completed panel.
    void ClosePanelCompleted();
    // Leaves the challenge for the map.
    void LoadMenu();

    // The chapter caption: island, chapter and stage of the running level.
    std::string GetChallengeInfo() const;
    // 0 during the first level, totalLevels − 1 during the last.
    std::int32_t GetLevelIndex() const;

    // Steps of the flow, callable by name.
    void ShowStartPanel();
    void ShowStart();
    void HideStartPanel();
    engine::Sequence HideStart();
    void ClosePanelCompletedDelayed();
    engine::Sequence CloseCompleted(engine::Handle<engine::GameObject> buttonNext);
    void SaveChallengeResults();
    void ActivateChallengeCompleted();
    void LoadMenuDelayed();

    static void Describe(engine::TypeDescription<ChallengeManager>& d);

protected:
    // Creation step, when the set-up activates the level container: registers
    // (a second controller deactivates its own object), takes the children as
    // the levels, activates the first and schedules the start panel.
    void OnCreate() override;
    // Disable step: the controller removes itself, so that the next visit of
    // the scene registers a new one.
    void OnDisable() override;

private:
    bool RegisterAsInstance();
    void CollectLevels();
    void FindInputBlocker();
    void ActivateLevel(const engine::Handle<engine::GameObject>& level);
    void ShowCaption(const std::string& caption);
    engine::Sequence ShowLevelResult(LevelResult level);
    void FillLevelCompletedPanel(const LevelResult& level);
    void WriteRecord(std::int32_t success);
    void LightStars();
    // Levels under the controller, not counting one already being destroyed.
    int LevelsLeft() const;
    bool IsKidsMode() const;

    static inline engine::Handle<ChallengeManager> instance;

    engine::Handle<engine::GameObject> inputBlocker;
    // The clock that shows the chapter caption.
    engine::Handle<TimeManager> clock_;
    // The finished level waiting for the continue button; taken once.
    std::optional<LevelResult> pendingLevel_;
    // The level played last: the first star reads its time left.
    LevelResult lastLevel_;
};

}  // namespace zintra
