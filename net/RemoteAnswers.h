#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zintra {

// How the endpoint's answers to the remote variables read. Answers arrive
// trimmed and compare as exact, case-sensitive text.

// "AdMob", "Vessa" or "Inter"; anything else is the test network "Test".
std::string RewardedNetworkFrom(std::string_view answer);
// "AdMob" or "Vessa"; anything else is "null", no banner network.
std::string BannerNetworkFrom(std::string_view answer);
bool IsTrue(std::string_view answer);
// The answer as a decimal 32-bit count of challenge starts. A failed query, a
// text that is no such number or a negative one gives the fallback: a
// negative interval would ask for a video at every start.
std::int32_t AdsIntervalFrom(std::string_view answer, bool queryFailed, std::int32_t fallback);

// "True" or "False", as the log shows flags.
const char* FlagText(bool flag);

}  // namespace zintra
