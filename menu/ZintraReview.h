#pragma once

#include "platform/Component.h"
#include "platform/reflection/TypeDescription.h"

namespace zintra {

// On a window of the level scene: asks the store's rating prompt a moment
// after the window opens. The menu never asks.
class ZintraReview : public engine::Component {
public:
    void ReviewZintra();

    static void Describe(engine::TypeDescription<ZintraReview>& d) {
        d.Operation("ReviewZintra", &ZintraReview::ReviewZintra);
    }

protected:
    // Enable step: each opening outside the menu asks after two seconds.
    void OnEnable() override;
};

}  // namespace zintra
