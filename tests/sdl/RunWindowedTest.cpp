/*
 * Runs the engine's window loop for a few frames and checks what reached the engine and what the
 * run left behind. Most tests use the beforeFrame hook as their script: it is called ahead of each
 * frame and counts, samples state or pushes events into SDL's queue for the loop to read. A frame
 * limit or a quit event ends the run, and only then are the results compared. The fixture selects
 * SDL's dummy drivers, while the last test opens a window on a real display if there is one.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/sdl/RunWindowed.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextInput.h"
#include "sdl/SdlTestSupport.h"
#include "support/EngineFixture.h"
#include "support/TempDirectory.h"

namespace {

// Records the touches each frame sees.
class TouchRecorder : public engine::Component {
public:
    // One entry for each frame, empty ones included, so the index is the frame's number counted
    // from 0.
    std::vector<std::vector<engine::Touch>> frames;

protected:
    void OnFrame() override { frames.push_back(engine::Input::Touches()); }
};

// SDL_PushEvent copies the event, so a local one is enough. The position is in window coordinates,
// with y counted down from the top.
void PushMouseButton(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

// Windows on SDL's dummy video driver: a real window and renderer, no display.
class RunWindowedTest : public testsupport::EngineFixture {
protected:
    // Set before the test body runs, because SDL reads the driver names when RunWindowed starts
    // it.
    sdltest::ScopedEnv video_{"SDL_VIDEODRIVER", "dummy"};
    sdltest::ScopedEnv audio_{"SDL_AUDIODRIVER", "dummy"};
    test_support::TempDirectory temp_;
};

TEST_F(RunWindowedTest, RunsTheFrameLimitThenWritesTheScreenshotAndUnbindsItself) {
    engine::GameObject* box = Engine().CreateObject("Box");
    sdltest::Place(*box, 720, 1280, 400, 400);
    box->AddComponent<engine::Image>()->color = {0, 200, 0, 255};
    engine::sdl::WindowOptions options;
    options.frameLimit = 3;
    options.screenshotPath = (temp_.Path() / "last.png").string();
    int hookCalls = 0;
    options.beforeFrame = [&hookCalls] { ++hookCalls; };

    EXPECT_EQ(engine::sdl::RunWindowed(Engine(), options), 0);
    EXPECT_EQ(hookCalls, 3);
    EXPECT_EQ(engine::Time::FrameCount(), 3);
    EXPECT_EQ(engine::Input::ScreenSize(), (engine::Vec2{540, 960}));
    sdltest::Surface shot(IMG_Load(options.screenshotPath.c_str()));
    ASSERT_NE(shot, nullptr);
    // The sampled pixel is the point where the box was placed, so its green has to show there.
    EXPECT_TRUE(sdltest::Near(sdltest::PixelAt(shot.get(), 720, 1280), {0, 200, 0, 255}));
    Frames(1);  // the window's drawer and audio are gone from the engine
    EXPECT_TRUE(log_.errors.empty());
}

TEST_F(RunWindowedTest, MouseEventsReachTheEngineFromTheBottomLeft) {
    auto* recorder = Engine().CreateObject("Recorder")->AddComponent<TouchRecorder>();
    engine::sdl::WindowOptions options;
    options.frameLimit = 4;
    int frame = 0;
    options.beforeFrame = [&frame] {
        // The counter is compared before it is raised, so this holds on the second call only,
        // ahead of frames[1].
        if (frame++ == 1) {
            PushMouseButton(SDL_MOUSEBUTTONDOWN, 100, 200);
            PushMouseButton(SDL_MOUSEBUTTONUP, 100, 200);
        }
    };
    ASSERT_EQ(engine::sdl::RunWindowed(Engine(), options), 0);
    // Pushed before the second frame's events are read, the click lands in that frame.
    ASSERT_EQ(recorder->frames.size(), 4u);
    // Press and release are pushed together, yet the touch begins in frames[1] and ends in
    // frames[2]. Each phase gets a frame of its own, so a quick click is not lost between two
    // frames.
    EXPECT_TRUE(recorder->frames[0].empty());
    ASSERT_EQ(recorder->frames[1].size(), 1u);
    EXPECT_EQ(recorder->frames[1][0].phase, engine::TouchPhase::Began);
    // The window is 960 high, so 200 from the top becomes 960 - 200 = 760 from the bottom.
    EXPECT_EQ(recorder->frames[1][0].position, (engine::Vec2{100, 760}));
    ASSERT_EQ(recorder->frames[2].size(), 1u);
    EXPECT_EQ(recorder->frames[2][0].phase, engine::TouchPhase::Ended);
    EXPECT_TRUE(recorder->frames[3].empty());
}

TEST_F(RunWindowedTest, ClosingTheWindowEndsTheRun) {
    engine::sdl::WindowOptions options;
    // Only a backstop: if the quit event were ignored, the run would still end, and the count of 2
    // below would fail.
    options.frameLimit = 1000;
    int frames = 0;
    options.beforeFrame = [&frames] {
        if (++frames == 2) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    };
    EXPECT_EQ(engine::sdl::RunWindowed(Engine(), options), 0);
    EXPECT_EQ(frames, 2);
    EXPECT_TRUE(Engine().QuitRequested());
}

TEST_F(RunWindowedTest, TypingGoesToTheTextInputWhileAFieldEdits) {
    // The text input is shared by the whole process, so it is emptied before the run and again
    // after the entries are taken, to keep tests apart.
    engine::TextInput::Clear();
    engine::TextInput::SetReceiving(true);
    engine::sdl::WindowOptions options;
    options.frameLimit = 2;
    bool pushed = false;
    options.beforeFrame = [&pushed] {
        if (pushed) {
            return;
        }
        pushed = true;
        SDL_Event text{};
        text.type = SDL_TEXTINPUT;
        // SDL carries typed text as UTF-8 in a fixed array, hence the bounded copy. The two
        // letters take three bytes and have to come out as a single entry.
        SDL_strlcpy(text.text.text, "Жa", sizeof(text.text.text));
        SDL_PushEvent(&text);
        // Backspace and Return come as key presses, not as text, and must keep their place after
        // the text.
        for (SDL_Keycode key : {SDLK_BACKSPACE, SDLK_RETURN}) {
            SDL_Event press{};
            press.type = SDL_KEYDOWN;
            press.key.keysym.sym = key;
            SDL_PushEvent(&press);
        }
    };
    ASSERT_EQ(engine::sdl::RunWindowed(Engine(), options), 0);
    using Kind = engine::TextInputEvent::Kind;
    const auto entries = engine::TextInput::Take();
    engine::TextInput::Clear();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].kind, Kind::Text);
    EXPECT_EQ(entries[0].text, "Жa");
    EXPECT_EQ(entries[1].kind, Kind::Backspace);
    EXPECT_EQ(entries[2].kind, Kind::Submit);
}

// The newest window: SDL numbers windows from 1 up and never reuses a number.
SDL_Window* NewestWindow() {
    // Numbers 1 to 1023 are tried. A number without an open window gives null and is passed over,
    // so the last hit is the highest open one, or null if there is none.
    constexpr Uint32 kMostWindows = 1024;
    SDL_Window* newest = nullptr;
    for (Uint32 id = 1; id < kMostWindows; ++id) {
        if (SDL_Window* window = SDL_GetWindowFromID(id)) {
            newest = window;
        }
    }
    return newest;
}

bool IsFullScreen() {
    SDL_Window* window = NewestWindow();
    // The desktop full-screen flag is made of more than one bit, one of them shared with ordinary
    // full screen, so the whole mask is compared.
    return window != nullptr && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                                    SDL_WINDOW_FULLSCREEN_DESKTOP;
}

TEST_F(RunWindowedTest, FElevenTogglesFullScreenFromTheKeyboardOrAScript) {
    engine::sdl::WindowOptions options;
    options.frameLimit = 6;
    int frame = 0;
    std::vector<bool> fullScreen;
    options.beforeFrame = [&frame, &fullScreen] {
        // Sampled before anything is pushed, so each entry shows the state that the earlier frames
        // left. The key pushed at call 1 shows as true from entry 3, and the scripted one at call
        // 3 as false at entry 5.
        fullScreen.push_back(IsFullScreen());
        if (frame == 1) {
            SDL_Event press{};
            press.type = SDL_KEYDOWN;
            press.key.keysym.sym = SDLK_F11;
            SDL_PushEvent(&press);
            // A held key sends repeats. If this one counted as a press, it would undo the first
            // and entry 3 would be false.
            SDL_Event held = press;
            held.key.repeat = 1;
            SDL_PushEvent(&held);
        } else if (frame == 3) {
            engine::Input::PressKey(engine::Key::F11);
        }
        ++frame;
    };
    ASSERT_EQ(engine::sdl::RunWindowed(Engine(), options), 0);
    // Each press is seen by the next frame and answered before the one after.
    EXPECT_EQ(fullScreen, (std::vector<bool>{false, false, false, true, true, false}));
    EXPECT_TRUE(log_.errors.empty());
}

TEST_F(RunWindowedTest, DisplayAvailableFollowsTheVideoDriver) {
    EXPECT_TRUE(engine::sdl::DisplayAvailable());
    // Replaces the fixture's dummy driver for the second question, which shows that the answer is
    // worked out anew on each call.
    sdltest::ScopedEnv missing("SDL_VIDEODRIVER", "no-such-driver");
    EXPECT_FALSE(engine::sdl::DisplayAvailable());
}

// A plain TEST without the fixture, so no dummy driver is named here. It needs its own suite name
// because googletest does not allow TEST and TEST_F in one suite.
TEST(DisplayAvailable, IsFalseWhenOnlySdlsHeadlessFallbackWouldStart) {
    sdltest::ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
    sdltest::ScopedEnv x11("DISPLAY", nullptr);
    sdltest::ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    EXPECT_FALSE(engine::sdl::DisplayAvailable());
}

TEST_F(RunWindowedTest, ReportsAWindowThatCannotBeOpened) {
    sdltest::ScopedEnv missing("SDL_VIDEODRIVER", "no-such-driver");
    // No frame limit is given, as the run has to fail before its first frame.
    EXPECT_EQ(engine::sdl::RunWindowed(Engine(), {}), 1);
    EXPECT_TRUE(log_.HasError("SDL video"));
}

// Kept apart from RunWindowedTest so that the dummy video driver is not selected and SDL looks for
// a real one.
class RealDisplayTest : public testsupport::EngineFixture {};

TEST_F(RealDisplayTest, OpensAndDrawsAWindowWhereADisplayExists) {
    if (!engine::sdl::DisplayAvailable()) {
        GTEST_SKIP() << "no display";
    }
    // Sound stays on the dummy driver, so the test needs a display but no audio device.
    sdltest::ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
    Engine().CreateObject("Box")->AddComponent<engine::Image>();
    engine::sdl::WindowOptions options;
    options.frameLimit = 3;
    EXPECT_EQ(engine::sdl::RunWindowed(Engine(), options), 0);
    EXPECT_TRUE(log_.errors.empty());
}

}  // namespace
