/*
 * Tries the running engine's translations first. On the fallback path only the caller's values
 * fill the braces, since no parameter provider is asked there.
 */
#include "platform/localization/KeyedText.h"

#include "platform/Engine.h"
#include "platform/localization/Localization.h"

namespace engine {

std::string KeyedText(std::string_view key, std::string_view fallback,
                      const ParameterValues& values) {
    if (Engine::HasCurrent()) {
        if (auto text = Engine::Current().localization().Text(key, values)) {
            return std::move(*text);
        }
    }
    return FillParameters(fallback,
                          [&values](const std::string& name) { return GivenValue(values, name); });
}

}  // namespace engine
