#pragma once

#include "platform/Component.h"
#include "platform/reflection/TypeDescription.h"

namespace zintra {

// The demo menu's stand-in for the map builder, until the menu shows maps: at
// each load of the menu it hands the game mode to the ad scheduler as the map
// builder does, and its mode button switches between the adults and the kids
// game.
class DemoMenuStandIn : public engine::Component {
public:
    // Bound to the "Adults / Kids" button: the player record is saved with
    // the other mode, and the scheduler hears of it.
    void SwitchGameMode();

    static void Describe(engine::TypeDescription<DemoMenuStandIn>& d) {
        d.Operation("SwitchGameMode", &DemoMenuStandIn::SwitchGameMode);
    }

protected:
    // Creation: each load of the menu scene builds a new one.
    void OnCreate() override;
};

}  // namespace zintra
