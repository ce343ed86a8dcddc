#include "challenge/TranslateChallengeInfo.h"

#include "challenge/ChallengeInfoParameters.h"

namespace zintra {

std::optional<std::string> TranslateChallengeInfo::ParameterValue(const std::string& name) const {
    return ChallengeInfoParameter(name);
}

}  // namespace zintra
