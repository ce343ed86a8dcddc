#pragma once

#include <optional>
#include <string>

namespace zintra {

// Values that localized texts of the information windows show for their
// named parameters, computed when asked: the player's name (cut where long), the second-star
// threshold, and the active player's results of the challenge named by
// Welkap::activeChallenge ("0" for a challenge without a record). No value
// for any other name, nor for a player value while no player record exists.
std::optional<std::string> PlayerNameParameter(const std::string& name);
std::optional<std::string> StarScoreParameter(const std::string& name);
std::optional<std::string> ChallengeInfoParameter(const std::string& name);

}  // namespace zintra
