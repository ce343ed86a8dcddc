#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/localization/LocalizedText.h"
#include "platform/reflection/TypeDescription.h"

namespace engine {

// Gives the text label of its object the translation of `key`: when enabled
// and at every re-localization while enabled. A key no language has leaves
// the label as the scene wrote it.
class Localize : public Component, public LocalizedText {
public:
    std::string key;

    static void Describe(TypeDescription<Localize>& d) { d.Field("key", &Localize::key); }

    void Relocalize() override;

protected:
    // Enable step: registers with the localization service and writes the text.
    void OnEnable() override;
    // Disable step: leaves the service's list.
    void OnDisable() override;
};

}  // namespace engine
