#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/reflection/TypeDescription.h"
#include "platform/ui/ScrollView.h"

namespace zintra {

// Prepares the stored settings each time the menu scene is loaded: mobile
// services, the version keys, pending slot deletions and the keys that must
// exist. Every step is safe to repeat. When a slot is deleted while the
// player-records store already exists, the store loads the active slot again.
class InitZintra : public engine::Component {
public:
    // The map's scroll view, enabled again after a slot deletion.
    engine::Handle<engine::ScrollView> scrollRect;

    static void Describe(engine::TypeDescription<InitZintra>& d) {
        d.Field("scrollRect", &InitZintra::scrollRect);
    }

protected:
    // Creation: at every load of the menu scene, before the player-records
    // store is created at process start.
    void OnCreate() override;

private:
    std::vector<std::string> ApplySlotDeletions();
};

}  // namespace zintra
