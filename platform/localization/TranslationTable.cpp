/*
 * Checks the shape of a language document before copying from it, so a malformed one yields no
 * half-filled table.
 */
#include "platform/localization/TranslationTable.h"

#include "platform/Log.h"

namespace engine {
namespace {

// Empty strings are refused too, since Localization uses an empty name or code to say that there
// is no language.
bool IsNonEmptyString(const Json& document, const char* field) {
    const auto found = document.find(field);
    return found != document.end() && found->is_string() && !found->get<std::string>().empty();
}

}  // namespace

std::optional<TranslationTable> ReadTranslationTable(const Json& document,
                                                     std::string_view source) {
    const std::string what = "Language file " + std::string(source);
    // The order matters: operator[] on a const document requires the key to exist, so contains is
    // asked first.
    if (!document.is_object() || !IsNonEmptyString(document, "name") ||
        !IsNonEmptyString(document, "code") || !document.contains("texts") ||
        !document["texts"].is_object()) {
        Log::Error(what + " needs a name, a code and an object of texts");
        return std::nullopt;
    }
    TranslationTable table{
        document["name"].get<std::string>(), document["code"].get<std::string>(), {}};
    for (const auto& [key, text] : document["texts"].items()) {
        if (text.is_string()) {
            table.texts.emplace(key, text.get<std::string>());
        }
    }
    return table;
}

}  // namespace engine
