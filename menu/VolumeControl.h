#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/reflection/TypeDescription.h"
#include "platform/ui/Text.h"

namespace zintra {

// The volume row of the about window: quieter and louder in steps of a tenth,
// the mute switch, and the level as a percentage ("Muted" while muted). The
// choice is stored and holds in the next session too.
class VolumeControl : public engine::Component {
public:
    engine::Handle<engine::Text> level;

    void Quieter();
    void Louder();
    void ToggleMute();

    static void Describe(engine::TypeDescription<VolumeControl>& d) {
        d.Field("level", &VolumeControl::level)
            .Operation("Quieter", &VolumeControl::Quieter)
            .Operation("Louder", &VolumeControl::Louder)
            .Operation("ToggleMute", &VolumeControl::ToggleMute);
    }

protected:
    void OnEnable() override { ShowLevel(); }
    // The M key mutes while the window is open too.
    void OnFrame() override { ShowLevel(); }

private:
    void Step(float by);
    void ShowLevel();
};

}  // namespace zintra
