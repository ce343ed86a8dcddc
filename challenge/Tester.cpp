/*
 * Compares a name, exactly and case included, with the one kept in Welkap.
 */
#include "challenge/Tester.h"

#include "core/Welkap.h"

namespace zintra {

bool IsTester(std::string_view playerName) {
    const std::string& tester = Welkap::cheater;
    return !tester.empty() && tester != "null" && tester == playerName;
}

}  // namespace zintra
