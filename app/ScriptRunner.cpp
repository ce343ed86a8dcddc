/*
 * Plays parsed script commands one after another against the engine, on a fixed step of 1/60
 * second. RunScript visits each command with one CommandPlayer, whose overloads act through the UI
 * driver, text input, keys or screenshots and then tell whether to go on. Frames run by the driver
 * and by the player's own waits go through the same counter, so the frame limit covers both.
 */
#include "app/ScriptRunner.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/audio/StoredVolume.h"
#include "platform/sdl/Screenshot.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiDriver.h"

namespace zintra {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

// Runs one command; false when the run is to stop.
class CommandPlayer {
public:
    CommandPlayer(engine::Engine& engine, long long frameLimit)
        : engine_(engine), driver_(engine, [this] { Frame(); }), frameLimit_(frameLimit) {}

    bool operator()(const script::Tap& tap) {
        // The tap's result is not used: a tap that fails neither stops the script nor changes the
        // exit code.
        driver_.Tap(tap.path);
        return Going();
    }
    bool operator()(const script::Touch& touch) {
        driver_.TouchAt(touch.x, touch.y);
        return Going();
    }
    bool operator()(const script::Swipe& swipe) {
        driver_.Swipe({swipe.x1, swipe.y1}, {swipe.x2, swipe.y2}, swipe.seconds);
        return Going();
    }
    bool operator()(const script::Hold& hold) {
        driver_.Hold(hold.path, hold.seconds);
        return Going();
    }
    bool operator()(const script::Wheel& wheel) {
        driver_.Wheel(wheel.path, wheel.notches);
        return Going();
    }
    bool operator()(const script::Type& type) {
        engine::TextInput::Type(type.text);
        // One frame lets the game take in the text before the next command runs.
        return RunFrames(1);
    }
    bool operator()(const script::Enter&) {
        engine::TextInput::Submit();
        return RunFrames(1);
    }
    bool operator()(const script::Mute&) {
        engine::ToggleMute();
        return RunFrames(1);
    }

    // The frame that sees the key, and the one that sees the tap it may start.
    bool operator()(const script::Key& key) {
        engine::Input::PressKey(key.key);
        return RunFrames(3);
    }
    bool operator()(const script::Wait& wait) {
        // Far beyond any frame limit the count only has to stay representable.
        constexpr double kLongestWait = 1e15;
        // Rounds to the nearest frame: 1.5 seconds are 90 frames, 0.01 gives 1 and 0.005 gives 0.
        // The cap is applied before llround, whose result must fit a long long.
        return RunFrames(std::llround(std::min(wait.seconds / kFrameSeconds, kLongestWait)));
    }
    bool operator()(const script::Frames& frames) { return RunFrames(frames.count); }
    bool operator()(const script::Screenshot& shot) {
        if (!engine::sdl::SaveScreenshot(engine_.SceneRoot(), shot.file)) {
            // Remembered for the exit code only; the commands after it still run.
            failed_ = true;
        }
        return Going();
    }
    bool operator()(const script::Quit&) { return false; }

    bool failed() const { return failed_; }

private:
    // Past the limit the driver's remaining frames are skipped.
    void Frame() {
        // The driver can't be stopped in the middle of a gesture, so its calls return here without
        // running a frame once the limit is reached.
        if (framesRun_ < frameLimit_) {
            ++framesRun_;
            engine_.RunFrame(kFrameSeconds);
        }
    }
    // A count of 0 runs nothing and only reports whether the script may go on.
    bool RunFrames(long long count) {
        for (long long i = 0; i < count && Going(); ++i) {
            Frame();
        }
        return Going();
    }
    // Reaching the limit exactly also stops: with a limit of 10, a "screenshot" after "frames 10"
    // is not taken.
    bool Going() const { return !engine_.QuitRequested() && framesRun_ < frameLimit_; }

    engine::Engine& engine_;
    engine::UiDriver driver_;
    long long frameLimit_;
    long long framesRun_ = 0;
    bool failed_ = false;
};

}  // namespace

int RunScript(engine::Engine& engine, const ParsedScript& script, long long frameLimit) {
    CommandPlayer player(engine, frameLimit);
    for (const auto& command : script.commands) {
        // std::visit calls the same player each time, so the frame count and the failure flag
        // carry over from command to command.
        if (!std::visit(player, command)) {
            break;
        }
    }
    // A quit or a reached limit gives 0; only a screenshot that could not be saved gives 1.
    return player.failed() ? 1 : 0;
}

}  // namespace zintra
