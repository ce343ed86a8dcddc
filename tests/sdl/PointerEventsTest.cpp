/*
 * Checks how SDL mouse, finger and wheel events become the engine's pointer events, and how those
 * reach its input. The helpers build raw SDL events, and Expect runs a list of them through one
 * translator, comparing the outcome of each step. The delivery tests go further: they hand
 * translated events to the engine and step frames to see when they show. SDL counts y down from
 * the top and the engine up from the bottom, so the expected heights are 960 minus the event's.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/Input.h"
#include "platform/sdl/PointerEvents.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vec2;
using engine::sdl::PointerEvent;
using engine::sdl::PointerTranslator;
using Kind = PointerEvent::Kind;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// The default device 0 is an ordinary mouse; SDL marks mouse events it makes out of touches with
// SDL_TOUCH_MOUSEID instead.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not in pixels. The default
// device is arbitrary but must differ from SDL_MOUSE_TOUCHID, which marks touches made from the
// mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event Wheel(float x, float y, int mouseX, int mouseY,
                Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    // The whole-number fields lose the fraction, 1.5 becoming 1 and -0.25 becoming 0, so a
    // translator that read them instead of the precise ones would fail the wheel test.
    event.wheel.x = static_cast<Sint32>(x);
    event.wheel.y = static_cast<Sint32>(y);
    event.wheel.preciseX = x;
    event.wheel.preciseY = y;
    event.wheel.mouseX = mouseX;
    event.wheel.mouseY = mouseY;
    event.wheel.direction = direction;
    return event;
}

// An empty expectation means that the event must produce nothing.
struct Step {
    SDL_Event event;
    std::optional<PointerEvent> expected;
};

// One translator takes the whole list, so a held button and the ids given to fingers carry over
// from step to step. The order of the steps is therefore part of the test.
void Expect(const std::vector<Step>& steps) {
    PointerTranslator translator;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(translator.Translate(steps[i].event, kWidth, kHeight), steps[i].expected)
            << "step " << i;
    }
}

// Motion counts between press and release of the left button and is dropped before and after. The
// right button changes nothing while the left is held, and a second release without a press yields
// nothing. A press at y 20 comes out at 960 - 20 = 940.
TEST(PointerTranslator, MouseIsTouchZeroWhileTheLeftButtonIsDown) {
    Expect({
        {MouseMotion(10, 20), std::nullopt},
        {MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), PointerEvent{Kind::Down, 0, {10, 940}}},
        {MouseMotion(30, 960), PointerEvent{Kind::Move, 0, {30, 0}}},
        {MouseButton(SDL_MOUSEBUTTONDOWN, 30, 900, SDL_BUTTON_RIGHT), std::nullopt},
        {MouseButton(SDL_MOUSEBUTTONUP, 40, 0), PointerEvent{Kind::Up, 0, {40, 960}}},
        {MouseMotion(50, 50), std::nullopt},
        {MouseButton(SDL_MOUSEBUTTONUP, 50, 50), std::nullopt},
    });
}

// SDL can report one gesture both as a touch and as a mouse event; taking the copies too would
// count it twice.
TEST(PointerTranslator, IgnoresTheMouseCopiesOfTouchesAndTheTouchCopiesOfTheMouse) {
    Expect({
        {MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
         std::nullopt},
        {MouseMotion(10, 20, SDL_TOUCH_MOUSEID), std::nullopt},
        {Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID), std::nullopt},
    });
}

// Id 0 belongs to the mouse, so finger 9001 becomes 1 and finger 42 becomes 2. Once 9001 lifts,
// its id is free and finger 77 gets 1, while 42 keeps 2. The position (0.5, 0.25) becomes 0.5 *
// 540 = 270 and 960 - 0.25 * 960 = 720. Fingers that are not down yield nothing.
TEST(PointerTranslator, FingersGetSmallStableIdsAndPositionsFromNormalisedCoordinates) {
    Expect({
        {Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f), PointerEvent{Kind::Down, 1, {270, 720}}},
        {Finger(SDL_FINGERDOWN, 42, 0.0f, 1.0f), PointerEvent{Kind::Down, 2, {0, 0}}},
        {Finger(SDL_FINGERMOTION, 9001, 1.0f, 0.0f), PointerEvent{Kind::Move, 1, {540, 960}}},
        {Finger(SDL_FINGERUP, 9001, 1.0f, 0.0f), PointerEvent{Kind::Up, 1, {540, 960}}},
        {Finger(SDL_FINGERMOTION, 9001, 0.5f, 0.5f), std::nullopt},
        {Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f), PointerEvent{Kind::Down, 1, {270, 480}}},
        {Finger(SDL_FINGERUP, 42, 0.5f, 0.5f), PointerEvent{Kind::Up, 2, {270, 480}}},
        {Finger(SDL_FINGERUP, 5, 0.5f, 0.5f), std::nullopt},
    });
}

TEST(PointerTranslator, WheelTurnsKeepTheirPreciseAmountAndTheSystemsDirection) {
    Expect({
        {Wheel(0, 1.5f, 10, 20), PointerEvent{Kind::Wheel, 0, {10, 940}, {0, 1.5f}}},
        {Wheel(-0.25f, 0, 540, 960), PointerEvent{Kind::Wheel, 0, {540, 0}, {-0.25f, 0}}},
        // Natural scrolling, as the player set it for every program.
        {Wheel(0, -1, 0, 0, SDL_MOUSEWHEEL_FLIPPED),
         PointerEvent{Kind::Wheel, 0, {0, 960}, {0, -1}}},
    });
}

class PointerDelivery : public testsupport::EngineFixture {};

// Press and release both arrive before a frame runs. The engine spreads them over two frames,
// Began and then Ended, so game code that looks once a frame still sees the click.
TEST_F(PointerDelivery, AClickBetweenTwoFramesReachesTheEngineAsOneTouch) {
    PointerTranslator translator;
    for (const SDL_Event& event :
         {MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200), MouseButton(SDL_MOUSEBUTTONUP, 100, 200)}) {
        // Dereferencing relies on both events translating to a value; an event that yields nothing
        // must not be put in this list.
        PointerTranslator::Deliver(*translator.Translate(event, kWidth, kHeight));
    }
    Frames(1);
    ASSERT_EQ(engine::Input::TouchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Began);
    EXPECT_EQ(engine::Input::GetTouch(0).position, (Vec2{100, 760}));
    Frames(1);
    ASSERT_EQ(engine::Input::TouchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Ended);
}

// The turns add up to 1 + 0.5 = 1.5, while the position is that of the last one, 960 - 260 = 700.
// The frame after that reads zero again, so a turn is not applied twice.
TEST_F(PointerDelivery, WheelTurnsBetweenTwoFramesAddUpInTheNextFrameOnly) {
    PointerTranslator translator;
    for (const SDL_Event& event : {Wheel(0, 1, 100, 200), Wheel(0, 0.5f, 120, 260)}) {
        PointerTranslator::Deliver(*translator.Translate(event, kWidth, kHeight));
    }
    EXPECT_TRUE(engine::Input::AwaitsFrame());
    Frames(1);
    EXPECT_EQ(engine::Input::WheelNotches(), (Vec2{0, 1.5f}));
    EXPECT_EQ(engine::Input::WheelPosition(), (Vec2{120, 700})) << "where the pointer was last";
    EXPECT_FALSE(engine::Input::AwaitsFrame());
    Frames(1);
    EXPECT_EQ(engine::Input::WheelNotches(), (Vec2{0, 0}));
}

}  // namespace
