/*
 * Answers whether the user's country is in the EEA, from a fixed value or from the locale in the
 * environment. A request is decided and logged at once, but its answer is queued and handed over
 * by the next poll. While the queue holds anything, the wake plan asks for frames so that this
 * poll comes.
 */
#include "platform/services/LocaleRegion.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

#include "platform/Log.h"

namespace engine {
namespace {

// The European Union's members with Iceland, Liechtenstein and Norway.
constexpr std::array<std::string_view, 30> kEeaCountries{
    "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT",
    "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "IS", "LI", "NO"};

const char* AnswerName(RegionAnswer answer) {
    switch (answer) {
        case RegionAnswer::InEEA:
            return "in the EEA";
        case RegionAnswer::NotInEEA:
            return "outside the EEA";
        case RegionAnswer::Unknown:
            break;
    }
    return "unknown";
}

}  // namespace

RegionAnswer RegionOfLocale(std::string_view locale) {
    // language[_COUNTRY][.charset][@modifier]
    const auto end = locale.find_first_of(".@");
    // With neither character present the whole name is kept: "de_DE.UTF-8" gives "de_DE", and "C"
    // stays "C".
    const std::string_view name = locale.substr(0, end);
    const auto underscore = name.find('_');
    if (underscore == std::string_view::npos) {
        return RegionAnswer::Unknown;
    }
    std::string country(name.substr(underscore + 1));
    // Other lengths cannot match the table, so "es_419" is unknown rather than outside the EEA.
    if (country.size() != 2) {
        return RegionAnswer::Unknown;
    }
    for (char& letter : country) {
        // The cast matters because toupper is undefined for negative char values.
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    }
    const bool inEea =
        std::find(kEeaCountries.begin(), kEeaCountries.end(), country) != kEeaCountries.end();
    return inEea ? RegionAnswer::InEEA : RegionAnswer::NotInEEA;
}

std::string MessagesLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

void LocaleRegion::CheckEEARegion(RegionCallback callback) {
    pending_.push_back({std::move(callback), Decide()});
}

void LocaleRegion::Poll() {
    // A callback may ask again: that answer waits for the next poll.
    auto due = std::move(pending_);
    // A moved-from vector has unspecified contents; clearing it makes sure no old answer is
    // delivered twice.
    pending_.clear();
    for (auto& answer : due) {
        // Calling an empty std::function would throw, so a request without a callback is dropped
        // here.
        if (answer.callback) {
            answer.callback(answer.answer);
        }
    }
}

void LocaleRegion::PlanWake(WakePlan& plan) const {
    if (!pending_.empty()) {
        plan.EveryFrame();
    }
}

RegionAnswer LocaleRegion::Decide() const {
    // Tests whether an answer was given, not which one: a fixed Unknown also keeps the locale from
    // being read.
    if (fixedAnswer_) {
        Log::Debug(std::string("Region check: ") + AnswerName(*fixedAnswer_) +
                   " (fixed for this run)");
        return *fixedAnswer_;
    }
    const std::string locale = MessagesLocale();
    const RegionAnswer answer = RegionOfLocale(locale);
    Log::Debug(std::string("Region check: ") + AnswerName(answer) + " (locale \"" + locale + "\")");
    return answer;
}

}  // namespace engine
