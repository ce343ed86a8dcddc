#pragma once

#include "platform/Component.h"
#include "platform/reflection/TypeDescription.h"

namespace zintra {

// "Try again" on a window that ends a challenge's play (the time's-up window,
// the challenge-completed panel): the same challenge starts once more as the
// map's launcher would start it. The player record is saved (the result just
// written reaches the store, as no map comes between), the stored results are
// what the next result is judged against, the chapter is counted, and a
// rewarded video comes first when one is owed or due; otherwise a new visit
// and the challenge scene. A challenge given up loses its record first when
// it has no star yet, as on leaving.
class RetryChallenge : public engine::Component {
public:
    // Set where the challenge was not finished.
    bool givesUpChallenge = false;

    // Bound to the button: the start after 0.25 s. Presses after the first
    // are ignored until a video stands before the start or the scene changes.
    void TryAgain();
    void TryAgainDelayed();

    static void Describe(engine::TypeDescription<RetryChallenge>& d) {
        d.Field("givesUpChallenge", &RetryChallenge::givesUpChallenge)
            .Operation("TryAgain", &RetryChallenge::TryAgain)
            .Operation("TryAgainDelayed", &RetryChallenge::TryAgainDelayed);
    }

protected:
    // A closed window drops its pending start.
    void OnDisable() override { pressed_ = false; }

private:
    bool pressed_ = false;
};

}  // namespace zintra
