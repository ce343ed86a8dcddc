/*
 * Counts move-to-back requests before running the optional hook; finishing goes straight to
 * Application.
 */
#include "platform/services/Activity.h"

#include "platform/Application.h"

namespace engine {

void DesktopActivity::MoveTaskToBack(bool /*nonRoot*/) {
    ++movedToBack_;
    // Calling an empty std::function would throw std::bad_function_call.
    if (minimise_) {
        minimise_();
    }
}

void DesktopActivity::Finish() {
    Application::Quit();
}

}  // namespace engine
