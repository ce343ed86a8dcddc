/*
 * Looks up form fields by name and writes them in stored order as percent-encoded name=value pairs
 * joined by "&".
 */
#include "platform/web/WebForm.h"

namespace engine {
namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

void AppendEscaped(std::string& out, const std::string& text) {
    constexpr char kHex[] = "0123456789ABCDEF";
    for (const char ch : text) {
        // Unsigned, so that bytes above 127 index kHex correctly: "é" in UTF-8 becomes %C3%A9, and
        // a space %20.
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
}

}  // namespace

// The first of several equal names wins; a missing field looks like an empty one.
std::string WebForm::Value(const std::string& name) const {
    for (const auto& [field, value] : fields_) {
        if (field == name) {
            return value;
        }
    }
    return {};
}

std::string WebForm::Encoded() const {
    std::string out;
    for (const auto& [name, value] : fields_) {
        // Empty only before the first pair, as each pair adds at least "=".
        if (!out.empty()) {
            out += '&';
        }
        AppendEscaped(out, name);
        out += '=';
        AppendEscaped(out, value);
    }
    return out;
}

}  // namespace engine
