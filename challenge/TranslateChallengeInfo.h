#pragma once

#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/reflection/TypeDescription.h"

namespace zintra {

// Supplies the active challenge's stored results and the player's name to
// localized texts: "BESTSCORE", "TOTALVISITS", "SUCCESS", "PLAYERNAME".
class TranslateChallengeInfo : public engine::Component {
public:
    static void Describe(engine::TypeDescription<TranslateChallengeInfo>& /*d*/) {}

    std::optional<std::string> ParameterValue(const std::string& name) const;
};

}  // namespace zintra
