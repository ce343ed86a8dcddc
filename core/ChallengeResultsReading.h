#pragma once

#include <string>
#include <vector>

#include "core/ChallengesInfo.h"
#include "platform/reflection/Json.h"

namespace zintra {

// The result records of a stored player record. An entry that is not an
// object, has no alias, or holds a member of the wrong kind or out of range
// is left out rather than kept as a half-read record; stars outside 0 to 3
// are brought within them. Each fault adds one problem naming the entry and
// the field.
std::vector<ChallengesInfo> ReadChallengeResults(const engine::Json& list,
                                                 std::vector<std::string>& problems);

}  // namespace zintra
