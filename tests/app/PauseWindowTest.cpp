#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/ShippedChallenge.h"
#include "level/CardController.h"
#include "level/LevelManager.h"
#include "level/TargetCardController.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Bounds.h"

namespace {

using engine::GameObject;
using zintra::LevelManager;

constexpr const char* kPauseButton = "Canvas/Panel Main/Panel Buttons/Pause Button";
constexpr const char* kPauseWindow = "Canvas/Pause Window";
constexpr const char* kResume = "Canvas/Pause Window/Panel/Resume";
constexpr const char* kBlocker = "Canvas/InputBlocker";

class PauseWindowTest : public apptest::ShippedChallenge {
protected:
    // A target level with time enough for many attempts.
    const LevelManager* StartTargetLevel(float levelTime) {
        WriteChallenge("PAUSING", "DEMO_02 Level 2", {{"levelTime", {levelTime}}});
        if (!StartFirstLevel("PAUSING")) {
            return nullptr;
        }
        return LevelManager::Instance();
    }

    // The player may turn a card: the preview is over, nothing covers the
    // table, no attempt is open and the target shows its picture.
    bool TableIsOpen(const LevelManager& level) {
        const GameObject* target = level.SpecialCard();
        const auto* controller =
            target != nullptr ? target->GetComponent<zintra::TargetCardController>() : nullptr;
        return level.previewEnded && level.openCards == 0 && !IsShown(kBlocker) &&
               !IsShown(kPauseWindow) && controller != nullptr && !controller->isClosed;
    }

    // Two face-down cards that do not show the target's picture: a miss.
    std::vector<engine::Vec2> WrongCards(const LevelManager& level) const {
        std::vector<engine::Vec2> centres;
        const std::string wanted = level.deckList.front()->name;
        for (const auto* card :
             level.gameObject().GetComponentsInChildren<zintra::CardController>()) {
            if (centres.size() < 2 && card->isClosed && card->gameObject().name() != wanted) {
                centres.push_back(engine::CanvasBoundsOf(card->gameObject()).Centre());
            }
        }
        return centres;
    }

    // Once the window that a press of pause opens has stopped time, Resume
    // must close it and let time run. Counts whether it stopped time over the
    // active input blocker.
    void ResumeOnceOpen(const std::string& when) {
        // The window opens a quarter second after the press, unless the press
        // was refused.
        RunUntil([this] { return IsShown(kPauseWindow); }, 0.3);
        if (!IsShown(kPauseWindow)) {
            return;
        }
        ASSERT_TRUE(RunUntil([] { return engine::Time::TimeScale() == 0; }, 1)) << when;
        pausedOverBlocker_ += IsShown(kBlocker) ? 1 : 0;
        ++paused_;
        driver.Tap(kResume);
        ASSERT_TRUE(RunUntil([this] { return !IsShown(kPauseWindow); }, 2))
            << "Resume is refused, pause pressed " << when;
        EXPECT_EQ(engine::Time::TimeScale(), 1) << when;
    }

    int paused_ = 0;
    int pausedOverBlocker_ = 0;
};

// Pause is pressed at every frame around a missed attempt: in the quarter
// second before the attempt completes, through its closing and the target's
// turn-up, until the table is open again. Each time the window stops time it
// takes Resume, the interrupted sequence finishes, and at the end the level is
// played to its result.
TEST_F(PauseWindowTest, PauseAtEveryFrameOfAnAttemptsClosingStillResumes) {
    const LevelManager* level = StartTargetLevel(900);
    ASSERT_NE(level, nullptr);
    // The table opens again once an attempt has closed and the target has
    // turned up; the first time, after the preview.
    const auto playOn = [&](const std::string& when) {
        ASSERT_TRUE(RunUntil([&] { return TableIsOpen(*level); }, 10))
            << "play does not go on after pause pressed " << when;
    };
    // The window opens 15 frames after the press: the attempt completes
    // before it.
    for (int lead = 12; lead >= 0; --lead) {
        const std::string when = std::to_string(lead) + " frames before the attempt completes";
        ASSERT_NO_FATAL_FAILURE(playOn(when));
        const auto cards = WrongCards(*level);
        ASSERT_EQ(cards.size(), 2u);
        driver.TouchAt(cards[0].x, cards[0].y);
        driver.Tap(kPauseButton);
        Frames(lead);
        driver.TouchAt(cards[1].x, cards[1].y);
        ASSERT_TRUE(IsShown(kBlocker)) << "the attempt closes, pause pressed " << when;
        ASSERT_NO_FATAL_FAILURE(ResumeOnceOpen(when));
    }
    for (int lag = 0;; ++lag) {
        const std::string when = std::to_string(lag) + " frames after the attempt completed";
        ASSERT_LT(lag, 300) << "the attempt never closes";
        ASSERT_NO_FATAL_FAILURE(playOn(when));
        const auto cards = WrongCards(*level);
        ASSERT_EQ(cards.size(), 2u);
        driver.TouchAt(cards[0].x, cards[0].y);
        driver.TouchAt(cards[1].x, cards[1].y);
        Frames(lag);
        const bool closingOver = TableIsOpen(*level);
        driver.Tap(kPauseButton);
        ASSERT_NO_FATAL_FAILURE(ResumeOnceOpen(when));
        if (closingOver) {
            break;
        }
    }
    EXPECT_GT(pausedOverBlocker_, 0) << "no press reached the window over the input blocker";
    EXPECT_GT(paused_, pausedOverBlocker_) << "no press paused between the sequences";

    testing::internal::CaptureStdout();
    const int exitCode = zintra::Autoplay(Engine(), 0).Run(60LL * 60 * 5);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(exitCode, 0);
    EXPECT_NE(printed.find("result: challenge="), std::string::npos) << printed;
}

// Resume pressed before the window has finished opening: time never stops.
TEST_F(PauseWindowTest, ResumePressedWhileTheWindowOpensLetsTimeRun) {
    const LevelManager* level = StartTargetLevel(900);
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(RunUntil([&] { return TableIsOpen(*level); }, 10));
    driver.Tap(kPauseButton);
    ASSERT_TRUE(RunUntil([this] { return IsShown(kPauseWindow); }, 1));
    Frames(8);
    ASSERT_EQ(engine::Time::TimeScale(), 1) << "time stops once the window has opened";
    driver.Tap(kResume);
    EXPECT_TRUE(RunUntil([this] { return !IsShown(kPauseWindow); }, 2));
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

struct ModalWindow {
    const char* name;
    float levelTime;
    // The control that opens the window; none when the clock opens it.
    const char* opener;
    const char* window;
    // A control that closes it.
    const char* button;
};

void PrintTo(const ModalWindow& window, std::ostream* out) {
    *out << window.name;
}

class ModalWindowTest : public PauseWindowTest, public testing::WithParamInterface<ModalWindow> {};

// Whatever sequence has switched the input blocker on, an open window takes
// its taps.
TEST_P(ModalWindowTest, TakesTapsOverTheActiveInputBlocker) {
    const ModalWindow& modal = GetParam();
    const LevelManager* level = StartTargetLevel(modal.levelTime);
    ASSERT_NE(level, nullptr);
    if (modal.opener != nullptr) {
        ASSERT_TRUE(RunUntil([&] { return TableIsOpen(*level); }, 10));
        ASSERT_TRUE(driver.Tap(modal.opener));
    }
    ASSERT_TRUE(RunUntil([&] { return IsShown(modal.window); }, 15));
    Engine().Find("Canvas")->FindChild("InputBlocker")->SetActive(true);
    Seconds(1);
    ASSERT_TRUE(driver.Tap(modal.button));
    EXPECT_TRUE(RunUntil([&] { return !IsShown(modal.window); }, 2)) << "the tap was refused";
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ModalWindowTest,
    testing::Values(ModalWindow{"Pause", 900, kPauseButton, kPauseWindow, kResume},
                    ModalWindow{"Leave", 900, "Canvas/Panel Main/Panel Buttons/Leave Button",
                                "Canvas/Leave Window", "Canvas/Leave Window/Panel/No"},
                    ModalWindow{"TimesUp", 2, nullptr, "Canvas/Times Up",
                                "Canvas/Times Up/Panel/Back To Map"}),
    [](const testing::TestParamInfo<ModalWindow>& info) { return std::string(info.param.name); });

}  // namespace
