#pragma once

#include <functional>

namespace engine {

// The app's place on the device's screen. On Android this is the current
// activity; on the desktop moving to the back minimises the window and
// finishing ends the main loop, after which the store is closed and the
// process exits.
class Activity {
public:
    virtual ~Activity() = default;

    virtual void MoveTaskToBack(bool nonRoot) = 0;
    virtual void Finish() = 0;
};

// The desktop activity: finishing asks the engine to quit; moving to the back
// runs the window's minimise hook, when a window set one.
class DesktopActivity : public Activity {
public:
    void SetMinimise(std::function<void()> minimise) { minimise_ = std::move(minimise); }

    void MoveTaskToBack(bool nonRoot) override;
    void Finish() override;

    int movedToBack() const { return movedToBack_; }

private:
    std::function<void()> minimise_;
    int movedToBack_ = 0;
};

}  // namespace engine
