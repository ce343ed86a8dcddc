#pragma once

namespace zintra {

// The desktop window's close (its close button, Alt+F4): in the menu the
// same quit as the quit control; elsewhere the run's play time is posted and
// stored once and the app finishes at once.
void QuitOnWindowClose();

}  // namespace zintra
