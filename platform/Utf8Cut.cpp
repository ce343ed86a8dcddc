/*
 * Counts and cuts UTF-8 text by stepping from one non-continuation byte to the next, without
 * checking that the text is valid.
 */
#include "platform/Utf8Cut.h"

namespace engine {
namespace {

// The UTF-8 bytes of U+2026, which count as one character.
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

// The byte offset where the character after `offset` starts.
std::size_t NextCharacter(std::string_view text, std::size_t offset) {
    ++offset;
    while (offset < text.size() && IsContinuationByte(text[offset])) {
        ++offset;
    }
    return offset;
}

}  // namespace

std::size_t Utf8Length(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t offset = 0; offset < text.size(); offset = NextCharacter(text, offset)) {
        ++characters;
    }
    return characters;
}

std::string CutWithEllipsis(std::string_view text, std::size_t maxCharacters) {
    if (Utf8Length(text) <= maxCharacters) {
        return std::string(text);
    }
    if (maxCharacters == 0) {
        return {};
    }
    std::size_t end = 0;
    // Leaves one place for the ellipsis: a limit of 4 keeps three characters, a limit of 1 keeps
    // none.
    for (std::size_t kept = 0; kept + 1 < maxCharacters; ++kept) {
        end = NextCharacter(text, end);
    }
    return std::string(text.substr(0, end)) + std::string(kEllipsis);
}

}  // namespace engine
