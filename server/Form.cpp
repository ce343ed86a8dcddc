/*
 * Cuts a form body at each "&", cuts each pair at its first "=", and only then decodes both
 * halves, so an escaped separator stays part of the data. The first fault drops the whole form,
 * while an empty body gives an empty form.
 */
#include "server/Form.h"

namespace stats {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::optional<std::string> Decode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            decoded += ' ';
        } else if (c != '%') {
            decoded += c;
        } else {
            // Both digits must exist: "%4" has size 2 and fails at i = 0, while "%41" passes and
            // gives 4 * 16 + 1 = 65, "A".
            if (i + 2 >= text.size()) {
                return std::nullopt;
            }
            const int high = HexDigit(text[i + 1]);
            const int low = HexDigit(text[i + 2]);
            if (high < 0 || low < 0) {
                return std::nullopt;
            }
            decoded += static_cast<char>(high * 16 + low);
            i += 2;
        }
    }
    return decoded;
}

}  // namespace

std::optional<Form> ParseForm(std::string_view body) {
    Form form;
    while (!body.empty()) {
        const auto end = body.find('&');
        const std::string_view pair = body.substr(0, end);
        // The last pair has no "&". npos + 1 would wrap to 0 and hand back the same body forever,
        // so the remainder is emptied explicitly.
        body = end == std::string_view::npos ? std::string_view{} : body.substr(end + 1);
        if (pair.empty()) {
            continue;
        }
        const auto equals = pair.find('=');
        if (equals == std::string_view::npos) {
            return std::nullopt;
        }
        auto name = Decode(pair.substr(0, equals));
        auto value = Decode(pair.substr(equals + 1));
        // Names are compared after decoding, so "a=1&%61=2" counts as a duplicate. An empty value
        // is accepted, an empty name is not.
        if (!name || !value || name->empty() || !form.emplace(*name, *value).second) {
            return std::nullopt;
        }
    }
    return form;
}

}  // namespace stats
