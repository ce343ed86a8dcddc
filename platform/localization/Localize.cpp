/*
 * Connects a text label to the localization service, looking up label and translation afresh on
 * each call.
 */
#include "platform/localization/Localize.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Text.h"

namespace engine {

void Localize::OnEnable() {
    Engine::Current().localization().AddText(*this);
    // Registering writes nothing by itself, and the language may have changed while the component
    // was disabled.
    Relocalize();
}

void Localize::OnDisable() {
    Engine::Current().localization().RemoveText(*this);
}

void Localize::Relocalize() {
    auto* label = gameObject().GetComponent<Text>();
    if (label == nullptr) {
        Log::Error("Localize on " + gameObject().name() + " finds no text label");
        return;
    }
    if (auto text = Engine::Current().localization().Text(key)) {
        label->text = std::move(*text);
    }
}

}  // namespace engine
