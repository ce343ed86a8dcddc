/*
 * Rewrites the options of a drop-down list in place, on enabling and whenever the service walks
 * its labels.
 */
#include "platform/localization/LocalizeOptions.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Dropdown.h"

namespace engine {

void LocalizeOptions::OnEnable() {
    Engine::Current().localization().AddText(*this);
    Relocalize();
}

void LocalizeOptions::OnDisable() {
    Engine::Current().localization().RemoveText(*this);
}

void LocalizeOptions::Relocalize() {
    auto* list = gameObject().GetComponent<Dropdown>();
    if (list == nullptr) {
        Log::Error("LocalizeOptions on " + gameObject().name() + " finds no drop-down list");
        return;
    }
    Localization& localization = Engine::Current().localization();
    // With 3 keys and 5 options the count is 3 and the last two options stay; surplus keys are
    // ignored.
    const std::size_t count = std::min(keys.size(), list->options.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (auto text = localization.Text(keys[i])) {
            list->options[i] = std::move(*text);
        }
    }
    // The chosen value stays the same; setting it again brings the caption in line with the new
    // texts.
    list->SetValueWithoutNotify(list->value);
}

}  // namespace engine
