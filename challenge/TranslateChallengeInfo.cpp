/*
 * Lends the active challenge's values to localized texts while the component is enabled.
 */
#include "challenge/TranslateChallengeInfo.h"

#include "challenge/ChallengeInfoParameters.h"
#include "platform/Engine.h"
#include "platform/localization/Localization.h"

namespace zintra {

std::optional<std::string> TranslateChallengeInfo::ParameterValue(const std::string& name) const {
    return ChallengeInfoParameter(name);
}

void TranslateChallengeInfo::OnEnable() {
    engine::Localization& localization = engine::Engine::Current().localization();
    // Texts are re-localized only when the provider was really added, so an addition that is
    // refused costs no pass over them.
    if (localization.AddParameterProvider(*this)) {
        localization.RelocalizeAll();
    }
}

void TranslateChallengeInfo::OnDisable() {
    engine::Engine::Current().localization().RemoveParameterProvider(*this);
}

}  // namespace zintra
