/*
 * Keeps one flag, so owing twice still adds one record.
 */
#include "core/OwedChallengeRecord.h"

#include "core/ZintraInfo.h"

namespace zintra {
namespace {

bool owed = false;

}  // namespace

void OweChallengeRecord() {
    owed = true;
}

void ForgetOwedChallengeRecord() {
    owed = false;
}

void AddOwedChallengeRecord() {
    if (owed && ZintraInfo::instance != nullptr) {
        ZintraInfo::instance->AddChallengeData();
    }
    // Cleared even without a store, so no debt reaches a later challenge.
    owed = false;
}

}  // namespace zintra
