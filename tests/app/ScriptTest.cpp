#include <gtest/gtest.h>

#include "app/Script.h"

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
        "wait 1.5\n"
        "frames 30\n"
        "screenshot shots/level one.png\n"
        "quit\n");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    ASSERT_EQ(parsed.commands.size(), 8u);
    EXPECT_EQ(std::get<script::Tap>(parsed.commands[0]).path, "Canvas/Panel Main/Start Button");
    EXPECT_EQ(std::get<script::Touch>(parsed.commands[1]).y, 1280);
    EXPECT_EQ(std::get<script::Swipe>(parsed.commands[2]).seconds, 0.5f);
    EXPECT_EQ(std::get<script::Hold>(parsed.commands[3]).path, "Canvas/Lock");
    EXPECT_EQ(std::get<script::Hold>(parsed.commands[3]).seconds, 2.5f);
    EXPECT_EQ(std::get<script::Wait>(parsed.commands[4]).seconds, 1.5f);
    EXPECT_EQ(std::get<script::Frames>(parsed.commands[5]).count, 30);
    EXPECT_EQ(std::get<script::Screenshot>(parsed.commands[6]).file, "shots/level one.png");
    EXPECT_TRUE(std::holds_alternative<script::Quit>(parsed.commands[7]));
}

TEST(ScriptTest, AnUnreadableLineIsNamedByItsNumber) {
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
    };
    for (const auto& [text, where] : cases) {
        const auto parsed = ParseScript(text);
        EXPECT_FALSE(parsed.ok()) << text;
        EXPECT_NE(parsed.error.find(where), std::string::npos) << parsed.error;
        EXPECT_TRUE(parsed.commands.empty());
    }
}

}  // namespace
