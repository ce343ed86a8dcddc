/*
 * Turns the locale that decides messages into a language code with hyphens.
 */
#include "platform/localization/DeviceLanguage.h"

#include "platform/services/LocaleRegion.h"

namespace engine {

std::string LanguageCodeOfLocale(std::string_view locale) {
    // language[_COUNTRY][.charset][@modifier]
    std::string code(locale.substr(0, locale.find_first_of(".@")));
    // The comparison comes after the cut, so "C.UTF-8" has no language either.
    if (code == "C" || code == "POSIX") {
        return {};
    }
    for (char& letter : code) {
        if (letter == '_') {
            letter = '-';
        }
    }
    return code;
}

std::string DeviceLanguageCode() {
    return LanguageCodeOfLocale(MessagesLocale());
}

}  // namespace engine
