#pragma once

namespace zintra {

// A start that waits for a rewarded video adds its challenge record only once
// the video has been watched and the challenge is entered, so that a skipped
// or blocked start unlocks nothing.
void OweChallengeRecord();
void ForgetOwedChallengeRecord();
// Adds the owed record (AddChallengeData of the active challenge), if any.
void AddOwedChallengeRecord();

}  // namespace zintra
