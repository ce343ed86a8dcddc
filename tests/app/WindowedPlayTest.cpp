/*
 * Drives the game through its real window loop, with SDL's dummy drivers in place of a screen and
 * speakers. Each test hands RunWindowed a beforeFrame callback that counts frames or steps through
 * states, and pushes SDL events for the loop to pick up. Effects therefore show in later frames,
 * never within the callback that pushed the event. A frame limit bounds each run, and the
 * expectations are mostly checked once the loop has returned. The settings store belongs to the
 * fixture, so stored values can be read after the window has closed.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "app/GameSetup.h"
#include "challenge/ChallengeStart.h"
#include "core/Welkap.h"
#include "level/CardController.h"
#include "level/LevelManager.h"
#include "menu/WindowClose.h"
#include "platform/Input.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioDevice.h"
#include "platform/sdl/PointerCursor.h"
#include "platform/sdl/RunWindowed.h"
#include "platform/services/Activity.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/ui/Bounds.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScreenMapping.h"
#include "sdl/SdlTestSupport.h"
#include "support/EngineFixture.h"

namespace {

using zintra::CardController;
using zintra::LevelManager;

constexpr const char* kStartButton = "Canvas/Panel Main/Panel Buttons/Start Button";

// A player's clicks in a real window on SDL's dummy video driver: each click
// goes through SDL's events, the window's canvas mapping and the event system.
class WindowedPlayTest : public testsupport::EngineFixture {
protected:
    WindowedPlayTest() : EngineFixture({ZINTRA_BUILT_ASSETS}) {
        // Components are registered and the settings filled before the scene loads, because
        // loading is what builds the objects that use them.
        zintra::RegisterAllComponents();
        Engine().SetSettings(&store_);
        store_.SetString("_Tutorial", "OK");  // past the first run
        EXPECT_TRUE(Engine().LoadSceneNow("Menu"));
    }
    ~WindowedPlayTest() override {
        // The engine holds a pointer to store_, a member that would be destroyed before the base
        // class lets the engine go, so the engine is dropped here first.
        engine_.reset();
        // A static flag outlasts the fixture; left set by a test that quits, it would carry over
        // into the next one.
        zintra::Welkap::quitting = false;
    }

    // Needs the window's mapping to be current, so it is called from within beforeFrame. Press and
    // release are queued together.
    static void ClickAt(engine::Vec2 canvasPoint) {
        const engine::Vec2 window = engine::ScreenMapping::Current().ToWindow(canvasPoint);
        const int x = static_cast<int>(window.x);
        // SDL counts y down from the top, the mapping up from the bottom. In a window 600 high, a
        // point at 150 becomes 450.
        const int y = static_cast<int>(engine::Input::ScreenSize().y - window.y);
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
            // SDL copies the event into its queue, so the local may go out of scope.
            SDL_PushEvent(&event);
        }
    }

    // The mouse moves to the point without a button held, or leaves the window.
    static void MoveTo(engine::Vec2 canvasPoint) {
        const engine::Vec2 window = engine::ScreenMapping::Current().ToWindow(canvasPoint);
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = static_cast<int>(window.x);
        event.motion.y = static_cast<int>(engine::Input::ScreenSize().y - window.y);
        SDL_PushEvent(&event);
    }
    static void LeaveWindow() {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = SDL_WINDOWEVENT_LEAVE;
        SDL_PushEvent(&event);
    }
    // Sends one half of a click, so that a test can hold the button down over several frames.
    static void PressAt(engine::Vec2 canvasPoint, Uint32 type) {
        const engine::Vec2 window = engine::ScreenMapping::Current().ToWindow(canvasPoint);
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<int>(window.x);
        event.button.y = static_cast<int>(engine::Input::ScreenSize().y - window.y);
        SDL_PushEvent(&event);
    }

    static void PressKey(SDL_Keycode key) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }

    static void Quit() {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }

    // Cards are named after their pictures, so two of a pair share a path.
    static engine::Vec2 CentreOf(const engine::GameObject& object) {
        return engine::CanvasBoundsOf(object).Centre();
    }

    // An object without an animation counts as settled. The object itself must not be null.
    static bool IsSettled(const engine::GameObject* object) {
        const auto* animation = object->GetComponent<engine::Animation>();
        return animation == nullptr || !animation->IsPlaying();
    }

    // Cards can be clicked only when the level runs, the preview has counted down to 0 and no
    // input blocker lies over the table.
    bool TableIsOpen() {
        const LevelManager* level = LevelManager::Instance();
        return level != nullptr && level->levelStarted && level->previewTime == 0 &&
               Engine().Find("Canvas/InputBlocker") == nullptr;
    }

    // Looks for a partner to the first card only, by equal object name. The second pointer is null
    // when there is none; the table must hold at least one card.
    static std::pair<CardController*, CardController*> TwoOfAPicture() {
        const auto cards =
            LevelManager::Instance()->gameObject().GetComponentsInChildren<CardController>();
        for (auto* card : cards) {
            // The first card would match its own name, so it is passed over.
            if (card != cards.front() &&
                card->gameObject().name() == cards.front()->gameObject().name()) {
                return {cards.front(), card};
            }
        }
        return {cards.front(), nullptr};
    }

    // SDL reads these variables when its video and audio start, so they are set with the fixture,
    // ahead of RunWindowed.
    sdltest::ScopedEnv video_{"SDL_VIDEODRIVER", "dummy"};
    sdltest::ScopedEnv audio_{"SDL_AUDIODRIVER", "dummy"};
    engine::MemorySettingsStore store_;
};

TEST_F(WindowedPlayTest, AClickTurnsACardAndAMatchedCardTakesNoMoreClicks) {
    ASSERT_TRUE(zintra::StartChallenge("BAT_05"));
    // Each step waits for the effect of the previous click, makes one click of its own and moves
    // on. A click that has no effect leaves the machine where it is until the frame limit ends the
    // run.
    enum class Step { Start, FirstCard, SecondCard, MatchedCard, Watch, Done };
    Step step = Step::Start;
    engine::Handle<CardController> first;
    engine::Handle<CardController> second;
    bool firstTurned = false;
    bool secondTurned = false;
    int watchedFrames = 0;
    // A value no count can have, so a run that never got to measure differs from the expected 0.
    int openCardsAfterClick = -1;

    engine::sdl::WindowOptions options;
    // 2400 frames.
    options.frameLimit = 60LL * 40;
    options.beforeFrame = [&] {
        switch (step) {
            case Step::Start:
                // A button still being animated could move away from the point that was clicked.
                if (auto* start = Engine().Find(kStartButton);
                    start != nullptr && IsSettled(start)) {
                    ClickAt(CentreOf(*start));
                    step = Step::FirstCard;
                }
                break;
            case Step::FirstCard:
                if (!TableIsOpen()) {
                    break;
                }
                if (!first) {
                    // Chosen once and kept, so later frames follow the same two cards.
                    std::tie(first, second) = TwoOfAPicture();
                }
                if (!second) {
                    // Recorded here because step becomes Done as well, and the check after the run
                    // would then pass.
                    ADD_FAILURE() << "no two cards of one picture";
                    Quit();
                    step = Step::Done;
                    break;
                }
                // The cards take taps once they have turned back after the preview.
                if (IsSettled(&first->gameObject())) {
                    ClickAt(CentreOf(first->gameObject()));
                    step = Step::SecondCard;
                }
                break;
            case Step::SecondCard:
                // The second click waits until the first card is open and at rest.
                if (!first->isClosed && IsSettled(&first->gameObject())) {
                    firstTurned = true;
                    ClickAt(CentreOf(second->gameObject()));
                    step = Step::MatchedCard;
                }
                break;
            case Step::MatchedCard:
                // Remembers that the card was open at some frame, whatever its state in later
                // ones.
                secondTurned = secondTurned || !second->isClosed;
                // A disabled button marks the match. The table must be open too, or the blocker
                // could swallow the click and the test would prove nothing about the button.
                if (!first->gameObject().GetComponent<engine::Button>()->IsInteractable() &&
                    TableIsOpen()) {
                    ClickAt(CentreOf(first->gameObject()));
                    step = Step::Watch;
                }
                break;
            case Step::Watch:
                // Thirty frames give a wrongly accepted click time to show up in openCards.
                if (++watchedFrames == 30) {
                    openCardsAfterClick = LevelManager::Instance()->openCards;
                    Quit();
                    step = Step::Done;
                }
                break;
            case Step::Done:
                break;
        }
    };
    ASSERT_EQ(engine::sdl::RunWindowed(Engine(), options), 0);
    // Tells a finished sequence from a run that was cut off by the frame limit.
    ASSERT_EQ(step, Step::Done) << "the run ended before every click was made";
    EXPECT_TRUE(firstTurned) << "a click on a face-down card turns it";
    EXPECT_TRUE(secondTurned);
    EXPECT_EQ(openCardsAfterClick, 0)
        << "a matched card's button is disabled: the click does nothing";
    EXPECT_EQ(LevelManager::Instance()->hits, 1);
}

// The window's close runs the menu's own quit: the play time is posted and
// stored, the window minimised and the loop ended.
TEST_F(WindowedPlayTest, ClosingTheWindowInTheMenuQuitsAsTheQuitControlDoes) {
    engine::DesktopActivity activity;
    Engine().SetActivity(&activity);
    // Routes the close event to the menu's quit.
    Engine().SetCloseHandler(&zintra::QuitOnWindowClose);
    engine::sdl::WindowOptions options;
    options.frameLimit = 60LL * 20;
    options.activity = &activity;
    int frames = 0;
    options.beforeFrame = [&frames] {
        // The quit comes at the 30th frame, so there is some play time to post.
        if (++frames == 30) {
            Quit();
        }
    };
    ASSERT_EQ(engine::sdl::RunWindowed(Engine(), options), 0);
    EXPECT_LT(frames, options.frameLimit) << "the quit ended the loop";
    EXPECT_TRUE(log_.HasDebug("Application.Quit"));
    EXPECT_EQ(activity.movedToBack(), 1);
    EXPECT_GT(store_.GetInt("_PlayTimeTotal"), 0);
    // The store began without a total, so after one session both values agree.
    EXPECT_EQ(store_.GetInt("_PlayTimeTotal"), store_.GetInt("_sessionTime"));
}

// What the mouse is over answers before any click: the button lifts and the
// cursor turns to a hand; held down, the button sinks in; away, both go back.
TEST_F(WindowedPlayTest, AButtonLiftsUnderTheMouseSinksWhenPressedAndShowsTheHand) {
    struct Seen {
        float scale;
        engine::sdl::CursorShape cursor;
    };
    constexpr const char* kButton = "Canvas/Button Settings";
    constexpr int kSettleFrames = 3;  // the event reaches the look, then the cursor
    std::vector<Seen> seen;
    engine::Handle<engine::GameObject> button;
    engine::Vec2 centre;
    int frame = 0;
    // Called before the next event is pushed, so each sample shows the result of the previous one.
    const auto look = [&] {
        seen.push_back({button->rect().lookScale, engine::sdl::ShownCursor()});
    };
    engine::sdl::WindowOptions options;
    options.frameLimit = 60LL * 10;
    options.beforeFrame = [&] {
        ++frame;
        // Samples fall at frames 30, 33, 36 and 39: untouched, hovered, pressed, and left while
        // still held.
        if (frame == 30) {
            button = Engine().Find(kButton);
            if (!button) {
                ADD_FAILURE() << kButton;
                Quit();
                return;
            }
            centre = CentreOf(*button);
            look();
            MoveTo(centre);
        } else if (frame == 30 + kSettleFrames) {
            look();
            PressAt(centre, SDL_MOUSEBUTTONDOWN);
        } else if (frame == 30 + 2 * kSettleFrames) {
            look();
            LeaveWindow();
        } else if (frame == 30 + 3 * kSettleFrames) {
            look();
            PressAt(centre, SDL_MOUSEBUTTONUP);
            Quit();
        }
    };
    ASSERT_EQ(engine::sdl::RunWindowed(Engine(), options), 0);
    // Guards the indexing below, should the run end early.
    ASSERT_EQ(seen.size(), 4U);
    using engine::sdl::CursorShape;
    EXPECT_FLOAT_EQ(seen[0].scale, 1.0F);
    EXPECT_EQ(seen[0].cursor, CursorShape::Arrow);
    EXPECT_GT(seen[1].scale, 1.0F) << "hovered: a light lift";
    EXPECT_EQ(seen[1].cursor, CursorShape::Hand);
    EXPECT_LT(seen[2].scale, 1.0F) << "pressed: sunk in";
    EXPECT_EQ(seen[2].cursor, CursorShape::Hand);
    EXPECT_LT(seen[3].scale, 1.0F) << "still held, though the pointer left";
    EXPECT_EQ(seen[3].cursor, CursorShape::Arrow);
}

TEST_F(WindowedPlayTest, TheMKeyMutesAndTheMuteOutlastsTheWindow) {
    engine::sdl::WindowOptions options;
    options.frameLimit = 60LL * 10;
    int frames = 0;
    options.beforeFrame = [&frames] {
        // The key goes in at frame 10 and the quit at frame 20, leaving ten frames for the key to
        // be handled.
        if (++frames == 10) {
            PressKey(SDLK_m);
        } else if (frames == 20) {
            Quit();
        }
    };
    ASSERT_EQ(engine::sdl::RunWindowed(Engine(), options), 0);
    // Read after the loop has returned: the mute holds in the audio device and in the store alike.
    EXPECT_TRUE(Engine().audio().muted());
    EXPECT_EQ(store_.GetInt("_Muted"), 1);
}

}  // namespace
