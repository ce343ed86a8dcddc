#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/reflection/Json.h"

namespace engine {

// One language's texts, as a language file holds them:
//   {"name": "English (United States)", "code": "en-US",
//    "texts": {"KEY": "text", ...}}
// The name is the one the language picker shows.
struct TranslationTable {
    std::string name;
    std::string code;
    std::map<std::string, std::string, std::less<>> texts;
};

// Null, with one error line naming the source, when the document is not a
// language file. Texts that are not strings are left out: the language then
// lacks them, as the comparison of the languages' keys reports.
std::optional<TranslationTable> ReadTranslationTable(const Json& document, std::string_view source);

}  // namespace engine
