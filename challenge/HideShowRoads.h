#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/reflection/TypeDescription.h"

namespace zintra {

// The road switch of one map section, on the section's road button, two
// levels below the section. Cycles through four looks: nodes and road shown,
// nodes hidden, nodes and road hidden, nodes hidden again; the look is kept
// per section in the stored settings under "quadState " + section name.
class HideShowRoads : public engine::Component {
public:
    // The section's node container.
    engine::Handle<engine::GameObject> challenges;
    // The section's road picture.
    engine::Handle<engine::GameObject> road;
    // The current look, 0 to 3.
    std::int32_t quadState = 0;

    static void Describe(engine::TypeDescription<HideShowRoads>& d) {
        d.Field("challenges", &HideShowRoads::challenges)
            .Field("road", &HideShowRoads::road)
            .Operation("HideShow", &HideShowRoads::HideShow)
            .Operation("ToggleTriState", &HideShowRoads::ToggleTriState);
    }

    // The road button: the next look, stored and applied.
    void HideShow();
    // The next look, stored only.
    void ToggleTriState();

protected:
    // Enable step: outside the kids mode, re-applies the stored look.
    void OnEnable() override;

private:
    // Empty, with an error line, when the component sits too close to the root.
    std::string SettingKey() const;
    std::int32_t StoredLook(const std::string& key) const;
    void ApplyLook() const;
};

}  // namespace zintra
