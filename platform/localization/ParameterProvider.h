#pragma once

#include <optional>
#include <string>

namespace engine {

// Supplies values for the named parameters of localized texts ("{NAME}").
// Asked each time texts are localized, so answers are never stale.
class ParameterProvider {
public:
    virtual ~ParameterProvider() = default;
    // No value for a name this provider does not know.
    virtual std::optional<std::string> ParameterValue(const std::string& name) const = 0;

protected:
    ParameterProvider() = default;
    ParameterProvider(const ParameterProvider&) = default;
    ParameterProvider& operator=(const ParameterProvider&) = default;
};

}  // namespace engine
