#include "net/ChapterCode.h"

#include <cctype>

namespace zintra {
namespace {

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Bytes of the UTF-8 character that starts with `lead`; a stray byte counts
// as one, so that no name can make the prefix read past its end.
std::size_t CharacterLength(unsigned char lead) {
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    return lead >= 0xC0 ? 2 : 1;
}

std::string Prefix(std::string_view name) {
    std::string prefix;
    std::size_t at = 0;
    for (int characters = 0; characters < 3 && at < name.size(); ++characters) {
        const std::size_t length =
            std::min(CharacterLength(static_cast<unsigned char>(name[at])), name.size() - at);
        for (char c : name.substr(at, length)) {
            prefix += IsAsciiLetter(c) ? static_cast<char>(std::toupper(c)) : c;
        }
        at += length;
    }
    return prefix;
}

std::string NumberPart(std::string_view name) {
    std::string number;
    for (char c : name) {
        if (!IsAsciiLetter(c) && c != ' ' && c != '-') {
            number += c;
        }
    }
    return number.size() == 1 ? "0" + number : number;
}

}  // namespace

std::string ChapterCode(std::string_view challenge) {
    return Prefix(challenge) + "_" + NumberPart(challenge);
}

}  // namespace zintra
