#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/localization/LocalizedText.h"
#include "platform/reflection/TypeDescription.h"

namespace engine {

// Gives the drop-down list of its object the translations of `keys`, one per
// option in order, and refreshes its caption: when enabled and at every
// re-localization while enabled. Options without a key or a text keep theirs.
class LocalizeOptions : public Component, public LocalizedText {
public:
    std::vector<std::string> keys;

    static void Describe(TypeDescription<LocalizeOptions>& d) {
        d.Field("keys", &LocalizeOptions::keys);
    }

    void Relocalize() override;

protected:
    // Enable step: registers with the localization service and writes the options.
    void OnEnable() override;
    // Disable step: leaves the service's list.
    void OnDisable() override;
};

}  // namespace engine
