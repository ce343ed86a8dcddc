#pragma once

#include <string>
#include <string_view>

namespace engine {

// The language code of a locale name: "de_DE.UTF-8" is "de-DE", "el" is
// "el". "C", "POSIX" and an empty name have none ("").
std::string LanguageCodeOfLocale(std::string_view locale);

// The language of the device: that of the locale which decides messages.
std::string DeviceLanguageCode();

}  // namespace engine
