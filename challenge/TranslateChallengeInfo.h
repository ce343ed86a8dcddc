#pragma once

#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/localization/ParameterProvider.h"
#include "platform/reflection/TypeDescription.h"

namespace zintra {

// Supplies the active challenge's stored results and the player's name to
// localized texts: "BESTSCORE", "TOTALVISITS", "SUCCESS", "PLAYERNAME".
class TranslateChallengeInfo : public engine::Component, public engine::ParameterProvider {
public:
    static void Describe(engine::TypeDescription<TranslateChallengeInfo>& /*d*/) {}

    std::optional<std::string> ParameterValue(const std::string& name) const override;

protected:
    // Enable step: registers with the localization service, which then
    // re-localizes every text; disabling withdraws the values.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zintra
