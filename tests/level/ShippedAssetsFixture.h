#pragma once

#include "level/LevelComponents.h"
#include "platform/EngineComponents.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"

namespace leveltest {

// The shipped templates, over the built assets, in a scene with the input
// blocker that the cards cover the table with while they are styled.
class ShippedAssetsFixture : public testsupport::EngineFixture {
protected:
    ShippedAssetsFixture() : EngineFixture({ZINTRA_BUILT_ASSETS}) {
        engine::RegisterEngineComponents();
        zintra::RegisterLevelComponents();
        engine::GameObject* blocker =
            Engine().CreateObject("InputBlocker", Engine().CreateObject("Canvas"));
        blocker->AddComponent<engine::Image>();
        blocker->SetActive(false);
    }
    ~ShippedAssetsFixture() override { engine_.reset(); }
};

}  // namespace leveltest
