/*
 * Turns text answers into usable values, falling back to a default when an answer is not
 * recognised.
 */
#include "net/RemoteAnswers.h"

#include <array>
#include <charconv>

namespace zintra {

std::string RewardedNetworkFrom(std::string_view answer) {
    constexpr std::array<std::string_view, 3> kNetworks{"AdMob", "Vessa", "Inter"};
    for (std::string_view network : kNetworks) {
        if (answer == network) {
            return std::string(network);
        }
    }
    return "Test";
}

std::string BannerNetworkFrom(std::string_view answer) {
    return answer == "AdMob" || answer == "Vessa" ? std::string(answer) : "null";
}

bool IsTrue(std::string_view answer) {
    return answer == "true";
}

std::int32_t AdsIntervalFrom(std::string_view answer, bool queryFailed, std::int32_t fallback) {
    if (queryFailed) {
        return fallback;
    }
    // A leading plus is a sign, as a minus is; from_chars takes only the minus.
    if (answer.size() > 1 && answer.front() == '+' && answer[1] != '-') {
        // The text "+-5" keeps its plus and is therefore refused by from_chars.
        answer.remove_prefix(1);
    }
    std::int32_t interval = 0;
    const char* end = answer.data() + answer.size();
    const auto [stop, error] = std::from_chars(answer.data(), end, interval);
    // The whole text must be consumed: "+3" gives 3, while "3 starts" is refused instead of being
    // read as 3. Empty text and numbers beyond 32 bits set the error; 0 is accepted.
    if (error != std::errc{} || stop != end || interval < 0) {
        return fallback;
    }
    return interval;
}

const char* FlagText(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace zintra
