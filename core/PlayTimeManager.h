#pragma once

#include "platform/Component.h"
#include "platform/Sequence.h"
#include "platform/reflection/TypeDescription.h"

namespace zintra {

// Counts the seconds this process has been running into Welkap::sessionTime,
// and stores the count under "_sessionTime" at every tenth second. Real time:
// a paused level stops the game's clock, not the player's time. The count is
// brought up to date in every frame, and the recorder itself wakes only for
// its stores, so an idle screen needs no frame for it in between. A single
// instance kept across scene loads.
class PlayTimeManager : public engine::Component {
public:
    static inline PlayTimeManager* instance = nullptr;

    static void Describe(engine::TypeDescription<PlayTimeManager>& /*d*/) {}

protected:
    // Enable step: the first one registers, starts from 0 and counts; a later
    // one destroys its own object. Re-enabling the instance resumes the count.
    void OnEnable() override;
    void OnDisable() override;
    // Per frame: the count follows the clock.
    void OnFrame() override;
    void OnDestroy() override;

private:
    void CatchUp();
    engine::Sequence Storing();

    // The real time from which the count runs; a disabled recorder does not count.
    double countingSince_ = 0;
    int countedBefore_ = 0;
    int stored_ = 0;
};

}  // namespace zintra
