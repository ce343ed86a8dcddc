#pragma once

namespace zintra {

// The steps every way out of the game shares.
namespace quitting {

// True for the first quit of the process: a second press of a quit control
// (or a second way out) while one runs would post and add the play time twice.
bool Begin();

// Stores this run's play time under "_sessionTime" and adds it to
// "_PlayTimeTotal" (0 when absent).
void StorePlayTime();

// Moves the app to the back and finishes it.
void LeaveApp();

}  // namespace quitting
}  // namespace zintra
