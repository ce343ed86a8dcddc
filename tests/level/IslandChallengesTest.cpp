/*
 * Checks the built island list and the challenges it refers to. The first test reads the list as
 * Json and verifies the number of islands, the chapter names and the pictures. The second takes
 * the same list as flat nodes, instantiates the template of each and activates its levels one
 * after another, so a node that cannot be played shows up under its own name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/Welkap.h"
#include "level/LevelManager.h"
#include "level/ShippedAssetsFixture.h"
#include "platform/Resources.h"
#include "support/IslandList.h"

namespace {

using engine::GameObject;

class IslandChallengesTest : public leveltest::ShippedAssetsFixture {
protected:
    // Empties the static card types, which would otherwise carry over into later tests.
    ~IslandChallengesTest() override { zintra::Welkap::cardType.clear(); }
};

// The list holds the ten islands with their chapters, each node with its
// picture, and the island pictures exist.
TEST_F(IslandChallengesTest, TheListHoldsEveryIslandWithItsChaptersAndPictures) {
    const engine::Json list = testsupport::BuiltIslandList();
    ASSERT_TRUE(list.is_object()) << "maps/Islands.json is missing or unreadable";
    // Chapters are a lower bound for each island, while the island counts below are exact: 7 and 3
    // make the ten islands. Both maps need the same keys, since at() throws for a mode it does not
    // know.
    const std::map<std::string, std::size_t> fewestChapters{{"adults", 30}, {"kids", 15}};
    const std::map<std::string, std::size_t> islandsPerMode{{"adults", 7}, {"kids", 3}};
    for (const auto& [mode, chapters] : fewestChapters) {
        SCOPED_TRACE(mode);
        const engine::Json& islands = list["modes"][mode];
        ASSERT_EQ(islands.size(), islandsPerMode.at(mode));
        for (const auto& island : islands) {
            SCOPED_TRACE(island["island"].get<std::string>());
            EXPECT_GE(island["nodes"].size(), chapters);
            EXPECT_NE(Engine().resources().LoadPicture(island["picture"].get<std::string>()),
                      nullptr);
            // Starts again for each island and is raised before use, so the first node must be
            // "Chapter 1" and the numbers may have no gaps or swaps.
            int chapter = 0;
            for (const auto& node : island["nodes"]) {
                EXPECT_EQ(node["name"], island["island"].get<std::string>() + " - Chapter " +
                                            std::to_string(++chapter));
                EXPECT_FALSE(node["availableSoon"].get<bool>());
            }
        }
    }
    for (const auto& node : testsupport::BuiltIslandNodes()) {
        EXPECT_NE(Engine().resources().LoadPicture(node.preview), nullptr) << node.name;
    }
    EXPECT_THAT(log_.errors, testing::IsEmpty());
}

// Every node's template loads, and every level in it is valid: its layout is
// known and its deck large enough, so it deals; a kids challenge is one level.
TEST_F(IslandChallengesTest, EveryNodeTemplateLoadsAndEveryLevelDeals) {
    const auto nodes = testsupport::BuiltIslandNodes();
    // Without this check an empty list would pass, as the loop would have nothing to do.
    ASSERT_FALSE(nodes.empty());
    for (const auto& node : nodes) {
        SCOPED_TRACE(node.name);
        ASSERT_TRUE(Engine().resources().HasTemplate(node.templateName)) << node.templateName;
        GameObject* challenge = Engine().Instantiate(node.templateName);
        ASSERT_NE(challenge, nullptr);
        ASSERT_GT(challenge->ChildCount(), 0);
        // Counted before the loop below, which destroys the levels as it goes.
        if (node.mode == "kids") {
            EXPECT_EQ(challenge->ChildCount(), 1) << "a kids challenge is one level";
        }
        // The next child 0 appears once the frame has carried out the destruction, so Destroy and
        // Frames(1) belong together. One level at a time also keeps a second controller from
        // meeting a live one.
        while (challenge->ChildCount() > 0) {
            GameObject* level = challenge->GetChild(0);
            SCOPED_TRACE(level->name());
            level->SetActive(true);
            const auto* manager = level->GetComponent<zintra::LevelManager>();
            ASSERT_NE(manager, nullptr);
            // Does not stop the test, so one run reports every invalid level.
            EXPECT_TRUE(manager->cardsAreValid);
            EXPECT_GT(level->GetChild(0)->ChildCount(), 0) << "the layout holds cards";
            Engine().Destroy(level);
            Frames(1);
        }
        Engine().Destroy(challenge);
        Frames(1);
    }
    // Looked at once, after all nodes, so an error logged by any of them fails the test.
    EXPECT_THAT(log_.errors, testing::IsEmpty());
}

}  // namespace
