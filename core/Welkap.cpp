/*
 * Parses two kinds of text, version strings into one comparable number and hexadecimal colours
 * into bytes. The helpers work on views of the caller's text and differ in how they fail:
 * ParseInt32 returns none, which VersionToInt turns into a negative code, while ParseHexByte
 * throws, and HexToColor32 lets that pass to its caller.
 */
#include "core/Welkap.h"

#include <limits>
#include <optional>
#include <stdexcept>

namespace zintra {
namespace {

bool IsWhiteSpace(char c) {
    // The range from tab to carriage return also takes in line feed, vertical tab and form feed.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view TrimWhiteSpace(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Decimal digits with an optional sign and white space around them; none when
// the text is anything else or does not fit 32 bits.
std::optional<std::int32_t> ParseInt32(std::string_view text) {
    text = TrimWhiteSpace(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Catches blank text and a lone sign, which would otherwise read as 0.
    if (text.empty()) {
        return std::nullopt;
    }
    // One above the maximum, 2147483648, so that the magnitude of the lowest value, -2147483648,
    // still passes.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + (c - '0');
        // Tested after each digit, so the 64-bit magnitude cannot overflow however long the text
        // is.
        if (magnitude > kLimit) {
            return std::nullopt;
        }
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // Only a positive 2147483648 is stopped here.
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

std::vector<std::string_view> SplitAtPoints(std::string_view text) {
    std::vector<std::string_view> pieces;
    for (;;) {
        const auto point = text.find('.');
        // Without a further point, substr takes the whole rest. "1." therefore gives "1" and an
        // empty piece, which later fails as a number.
        pieces.push_back(text.substr(0, point));
        if (point == std::string_view::npos) {
            return pieces;
        }
        text.remove_prefix(point + 1);
    }
}

std::string RemoveAll(std::string_view text, std::string_view pattern) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // The pattern must not be empty, since i would then never advance. Near the end substr
        // comes out shorter than the pattern and cannot match.
        if (text.substr(i, pattern.size()) == pattern) {
            i += pattern.size();
        } else {
            out.push_back(text[i++]);
        }
    }
    return out;
}

int HexDigitValue(char c) {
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

// The whole text is passed along only for the error messages.
std::uint8_t ParseHexByte(std::string_view digits, std::string_view whole) {
    const std::string_view trimmed = TrimWhiteSpace(digits);
    if (trimmed.empty()) {
        throw std::invalid_argument("colour text \"" + std::string(whole) +
                                    "\" has a group without digits");
    }
    int value = 0;
    for (char c : trimmed) {
        const int digit = HexDigitValue(c);
        if (digit < 0) {
            throw std::invalid_argument("colour text \"" + std::string(whole) +
                                        "\" has a group that is not hexadecimal");
        }
        value = value * 16 + digit;
    }
    // Callers pass at most two digits, so the value is at most 255 and the cast loses nothing.
    return static_cast<std::uint8_t>(value);
}

}  // namespace

std::int32_t Welkap::VersionToInt(std::string_view version) {
    const auto pieces = SplitAtPoints(version);
    if (pieces.size() != 2 && pieces.size() != 3) {
        return -1;
    }
    const int failure = pieces.size() == 3 ? -3 : -2;
    std::uint32_t parts[3] = {0, 0, 0};
    // With two pieces the third part stays 0, so "1.2" gives 10200.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto parsed = ParseInt32(pieces[i]);
        if (!parsed) {
            return failure;
        }
        parts[i] = static_cast<std::uint32_t>(*parsed);
    }
    // Unsigned arithmetic wraps where signed would overflow; the conversion
    // back is modular.
    return static_cast<std::int32_t>(parts[0] * 10000u + parts[1] * 100u + parts[2]);
}

engine::Color32 Welkap::HexToColor32(std::string_view hex) {
    // "0xFF2100" and "#FF2100" both become "FF2100", which reads as 255, 33, 0 with alpha 255. The
    // match is case-sensitive, so "0X" stays and its X is rejected as a digit.
    const std::string digits = RemoveAll(RemoveAll(hex, "0x"), "#");
    // This check also keeps the three substr calls below within the text.
    if (digits.size() < 6) {
        throw std::invalid_argument("colour text \"" + std::string(hex) +
                                    "\" has fewer than six digits");
    }
    const std::string_view view = digits;
    engine::Color32 colour;
    colour.r = ParseHexByte(view.substr(0, 2), hex);
    colour.g = ParseHexByte(view.substr(2, 2), hex);
    colour.b = ParseHexByte(view.substr(4, 2), hex);
    // With seven digits, or more than eight, the extra ones are ignored and alpha is 255.
    colour.a = digits.size() == 8 ? ParseHexByte(view.substr(6, 2), hex) : 255;
    return colour;
}

}  // namespace zintra
