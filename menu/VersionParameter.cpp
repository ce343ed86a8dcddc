/*
 * Answers the localization service's "VERSION" parameter with the application's version,
 * registering as a provider on enable and withdrawing on disable.
 */
#include "menu/VersionParameter.h"

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/localization/Localization.h"

namespace zintra {

std::optional<std::string> VersionParameter::ParameterValue(const std::string& name) const {
    if (name != "VERSION") {
        // No value, rather than an empty text, for a name not supplied here.
        return std::nullopt;
    }
    return engine::Application::Version();
}

void VersionParameter::OnEnable() {
    engine::Engine::Current().localization().AddParameterProvider(*this);
}

void VersionParameter::OnDisable() {
    engine::Engine::Current().localization().RemoveParameterProvider(*this);
}

}  // namespace zintra
