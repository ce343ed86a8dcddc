/*
 * Replaces braced names in one pass from left to right. Values go straight to the output and are
 * not scanned again, so braces inside a value stay as text.
 */
#include "platform/localization/TextParameters.h"

#include <algorithm>

namespace engine {

std::optional<std::string> GivenValue(const ParameterValues& values, std::string_view name) {
    // If a name is given twice, its first value is used.
    for (const auto& [given, value] : values) {
        if (given == name) {
            return value;
        }
    }
    return std::nullopt;
}

std::string FillParameters(
    std::string_view text,
    const std::function<std::optional<std::string>(const std::string&)>& lookUp) {
    std::string filled;
    filled.reserve(text.size());
    std::size_t position = 0;
    while (position < text.size()) {
        const auto open = text.find('{', position);
        // A missing opening brace makes close npos too, so one check ends the loop in both cases.
        const auto close = open == std::string_view::npos ? open : text.find('}', open + 1);
        if (close == std::string_view::npos) {
            break;
        }
        filled.append(text.substr(position, open - position));
        const std::string name(text.substr(open + 1, close - open - 1));
        const std::optional<std::string> value = lookUp(name);
        // With only A given as 3, "{A} of {B}" becomes "3 of {B}".
        filled.append(value ? *value : std::string(text.substr(open, close - open + 1)));
        position = close + 1;
    }
    filled.append(text.substr(std::min(position, text.size())));
    return filled;
}

}  // namespace engine
