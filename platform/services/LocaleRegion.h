#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/Privacy.h"

namespace engine {

// The region from a locale name such as "de_DE.UTF-8": its country decides.
// No country, "C" or "POSIX" is unknown.
RegionAnswer RegionOfLocale(std::string_view locale);

// The locale that decides messages: LC_ALL, then LC_MESSAGES, then LANG, the
// first that is set and not empty.
std::string MessagesLocale();

// The desktop's region check: a fixed answer when one is given (the command
// line's), else the locale's country. Each answer arrives at the poll of the
// next frame, as a device's would come later.
class LocaleRegion : public Privacy {
public:
    explicit LocaleRegion(std::optional<RegionAnswer> fixedAnswer = std::nullopt)
        : fixedAnswer_(fixedAnswer) {}

    void CheckEEARegion(RegionCallback callback) override;
    void Poll() override;
    void PlanWake(WakePlan& plan) const override;

private:
    struct Pending {
        RegionCallback callback;
        RegionAnswer answer;
    };
    RegionAnswer Decide() const;

    std::optional<RegionAnswer> fixedAnswer_;
    std::vector<Pending> pending_;
};

}  // namespace engine
