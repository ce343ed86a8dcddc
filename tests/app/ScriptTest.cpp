/*
 * Feeds script text to the parser and checks each command's values, then runs short scripts on a
 * live engine to see what they change. ParseScript turns text into either a list of commands or an
 * error naming the line, and RunScript plays the list, answering 0 on success. The parser tests
 * need no engine; the wheel and mute tests use a fixture holding a scrollable view. A parsed
 * script has to be checked with ok() before its commands are used, since a failed parse leaves
 * that list empty.
 */
#include <gtest/gtest.h>

#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "platform/audio/AudioDevice.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiFixture.h"

namespace {

using namespace zintra;

TEST(ScriptTest, ReadsEveryCommand) {
    const auto parsed = ParseScript(
        "# start the level\n"
        "tap Canvas/Panel Main/Start Button\n"
        "\n"
        "touch 720 1280\n"
        "swipe 100 200 900 200 0.5\n"
        "hold Canvas/Lock 2.5\n"
        "wheel Canvas/Map/Scroll View -1.5\n"
        "type Zoë  the 2nd\n"
        "enter\n"
        "mute\n"
        "key F11\n"
        "wait 1.5\n"
        "frames 30\n"
        "screenshot shots/level one.png\n"
        "quit\n");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    // The script has fifteen lines; the remark and the blank one yield no command, so 13 remain
    // and the indices below count commands, not lines.
    ASSERT_EQ(parsed.commands.size(), 13u);
    EXPECT_EQ(std::get<script::Tap>(parsed.commands[0]).path, "Canvas/Panel Main/Start Button");
    EXPECT_EQ(std::get<script::Touch>(parsed.commands[1]).y, 1280);
    // Halves such as 0.5, 2.5 and 1.5 have an exact binary form, so the seconds and notches can be
    // compared without a tolerance.
    EXPECT_EQ(std::get<script::Swipe>(parsed.commands[2]).seconds, 0.5f);
    EXPECT_EQ(std::get<script::Hold>(parsed.commands[3]).path, "Canvas/Lock");
    EXPECT_EQ(std::get<script::Hold>(parsed.commands[3]).seconds, 2.5f);
    EXPECT_EQ(std::get<script::Wheel>(parsed.commands[4]).path, "Canvas/Map/Scroll View");
    EXPECT_EQ(std::get<script::Wheel>(parsed.commands[4]).notches, -1.5f);
    // The doubled blank and the non-ASCII letter must survive: the text to type is the rest of the
    // line as it stands, not words joined again.
    EXPECT_EQ(std::get<script::Type>(parsed.commands[5]).text, "Zoë  the 2nd");
    EXPECT_TRUE(std::holds_alternative<script::Enter>(parsed.commands[6]));
    EXPECT_TRUE(std::holds_alternative<script::Mute>(parsed.commands[7]));
    EXPECT_EQ(std::get<script::Key>(parsed.commands[8]).key, engine::Key::F11);
    EXPECT_EQ(std::get<script::Wait>(parsed.commands[9]).seconds, 1.5f);
    EXPECT_EQ(std::get<script::Frames>(parsed.commands[10]).count, 30);
    EXPECT_EQ(std::get<script::Screenshot>(parsed.commands[11]).file, "shots/level one.png");
    EXPECT_TRUE(std::holds_alternative<script::Quit>(parsed.commands[12]));
}

TEST(ScriptTest, AnUnreadableLineIsNamedByItsNumber) {
    // Besides missing or surplus words, the cases hold numbers that a stream or strtof might
    // accept but a script may not: nan, inf, and 1e39, which lies beyond the largest float of
    // about 3.4e38.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"wait 1\njump 3\n", "script line 2: unknown command 'jump'"},
        {"touch 1\n", "script line 1"},
        {"frames -2\n", "script line 1"},
        {"wait soon\n", "script line 1"},
        {"hold Canvas/Lock\n", "script line 1"},
        {"tap\n", "script line 1"},
        {"quit now\n", "script line 1"},
        {"wait 1\ntouch nan 5\n", "script line 2"},
        {"swipe 0 0 inf 1 0.5\n", "script line 1"},
        {"swipe 0 0 1 1 nan\n", "script line 1"},
        {"wait inf\n", "script line 1"},
        {"hold Canvas/Lock -nan\n", "script line 1"},
        {"touch 1e39 0\n", "script line 1"},
        {"wheel Canvas/Map\n", "script line 1"},
        {"wheel 2\n", "script line 1"},
        {"wheel Canvas/Map nan\n", "script line 1"},
        {"type\n", "script line 1"},
        {"enter now\n", "script line 1"},
        {"mute on\n", "script line 1"},
        {"key\n", "script line 1"},
        {"key Tab\n", "script line 1"},
        {"key Up Down\n", "script line 1"},
    };
    for (const auto& [text, where] : cases) {
        const auto parsed = ParseScript(text);
        EXPECT_FALSE(parsed.ok()) << text;
        // Only part of the message is compared, so the wording after the line number may change
        // freely, except for the unknown command.
        EXPECT_NE(parsed.error.find(where), std::string::npos) << parsed.error;
        // Nothing is kept of a script that fails part way: "wait 1" before "jump 3" is readable,
        // yet it must not be left to run.
        EXPECT_TRUE(parsed.commands.empty());
    }
}

// A masked view over content three views tall, its top shown.
class ScriptWheelTest : public uitest::UiFixture {
protected:
    ScriptWheelTest() {
        engine::GameObject* view = Box("Scroll View", {720, 1280}, {1000, 1000});
        view->AddComponent<engine::Mask>();
        content_ = Engine().CreateObject("Content", view);
        engine::RectTransform& rect = content_->rect();
        // Anchored and pivoted at the top middle, the content shows its top at position 0, and its
        // y grows as the view scrolls down.
        rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 1};
        rect.size = {1000, 3000};
        content_->AddComponent<engine::Image>();
        view->AddComponent<engine::ScrollView>()->content = content_;
        Frames(1);
    }

    engine::GameObject* content_ = nullptr;
};

TEST_F(ScriptWheelTest, AWheelLineTurnsTheWheelOverTheObject) {
    const auto script = ParseScript("wheel Canvas/Scroll View -2\nwait 1\n");
    ASSERT_TRUE(script.ok()) << script.error;
    EXPECT_EQ(RunScript(Engine(), script), 0);
    // The content can travel 3000 - 1000 = 2000 units, so the expected 640 is not cut short by the
    // end of the scroll range.
    EXPECT_NEAR(content_->rect().position.y, 2 * 320, 0.01f) << "two notches down the content";
}

TEST_F(ScriptWheelTest, AMuteLineFlipsTheMuteSwitchAndStoresIt) {
    engine::MemorySettingsStore store;
    Engine().SetSettings(&store);
    EXPECT_EQ(RunScript(Engine(), ParseScript("mute\n")), 0);
    EXPECT_TRUE(Engine().audio().muted());
    EXPECT_EQ(store.GetInt("_Muted"), 1);
    // A second run of the same line has to undo the first, which shows that it toggles rather than
    // sets.
    EXPECT_EQ(RunScript(Engine(), ParseScript("mute\n")), 0);
    EXPECT_FALSE(Engine().audio().muted());
    // The store is local to this test and dies before the fixture's engine, so it is detached
    // first.
    Engine().SetSettings(nullptr);
}

}  // namespace
