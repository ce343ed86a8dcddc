/*
 * Checks the built island list and the challenge templates it points to. The first two tests go
 * through the engine: pictures must load, and each node's challenge is instantiated and its levels
 * are activated one by one. The last two read the built JSON directly: GeneratedLoader gives a
 * challenge's loader, whose deck references DeckCards follows into further templates. Both skip a
 * node that has no generated loader, so they count what they did check and fail when that count is
 * too low.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Welkap.h"
#include "level/LevelManager.h"
#include "level/ShippedAssetsFixture.h"
#include "platform/Resources.h"
#include "support/IslandList.h"

namespace {

using engine::GameObject;

// The last argument turns parse exceptions off, so a file that is absent or malformed comes back
// as a discarded value. Callers test is_object() instead of catching.
engine::Json BuiltTemplate(const std::string& name) {
    std::ifstream file(std::string(ZINTRA_BUILT_ASSETS) + "/templates/" + name + ".json");
    return engine::Json::parse(file, nullptr, false);
}

// The LevelLoader of a generated challenge; not an object for a hand-written one.
engine::Json GeneratedLoader(const std::string& challenge) {
    const engine::Json document = BuiltTemplate("Islands/Challenges/" + challenge);
    // The loader is found by position, as the first component of the root, so it has to stay first
    // in the generated document.
    return document.is_object() ? document["components"][0] : engine::Json();
}

// A deck's cards as (name, resource) in dealing order.
std::vector<std::pair<std::string, std::string>> DeckCards(const engine::Json& reference) {
    std::vector<std::pair<std::string, std::string>> cards;
    const engine::Json deck = BuiltTemplate(reference["template"].get<std::string>());
    for (const auto& child : deck["children"]) {
        // Only a card's first component is read. One without a "picture" key is taken for a sound
        // card and gives its clip instead.
        const engine::Json& component = child["components"][0];
        cards.emplace_back(child["name"], component.contains("picture") ? component["picture"]
                                                                        : component["clip"]);
    }
    return cards;
}

// "Sprites/Cards/Animals/Dog" -> "Animals".
std::string ThemedDeckOf(const std::string& resource) {
    // For "Sprites/Cards/Animals/Dog" end is 21; the search back from 20 finds the slash at 13,
    // and substr(14, 7) is "Animals".
    const auto end = resource.rfind('/');
    const auto start = resource.rfind('/', end - 1);
    return resource.substr(start + 1, end - start - 1);
}

class IslandChallengesTest : public leveltest::ShippedAssetsFixture {
protected:
    // Welkap::cardType is static and outlives the fixture, so it is emptied here to keep one
    // test's styles out of the next.
    ~IslandChallengesTest() override { zintra::Welkap::cardType.clear(); }
};

// The list holds the ten islands with their chapters, each node with its
// picture, and the island pictures exist.
TEST_F(IslandChallengesTest, TheListHoldsEveryIslandWithItsChaptersAndPictures) {
    const engine::Json list = testsupport::BuiltIslandList();
    ASSERT_TRUE(list.is_object()) << "maps/Islands.json is missing or unreadable";
    // Chapters have a lower bound, islands an exact count. Both maps need the same modes, because
    // at() throws on a mode the second one lacks.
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
            // The count restarts on each island and is raised before use, so the nodes must be
            // listed in order from "Chapter 1" without a gap.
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
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(nodes.empty());
    for (const auto& node : nodes) {
        SCOPED_TRACE(node.name);
        ASSERT_TRUE(Engine().resources().HasTemplate(node.templateName)) << node.templateName;
        GameObject* challenge = Engine().Instantiate(node.templateName);
        ASSERT_NE(challenge, nullptr);
        ASSERT_GT(challenge->ChildCount(), 0);
        if (node.mode == "kids") {
            EXPECT_EQ(challenge->ChildCount(), 1) << "a kids challenge is one level";
        }
        // The loop takes child 0 each time and ends only because the level is destroyed and a
        // frame is run before the children are counted again.
        while (challenge->ChildCount() > 0) {
            GameObject* level = challenge->GetChild(0);
            SCOPED_TRACE(level->name());
            // Activating the level deals it: cardsAreValid is read straight after, with no frame
            // in between.
            level->SetActive(true);
            const auto* manager = level->GetComponent<zintra::LevelManager>();
            ASSERT_NE(manager, nullptr);
            EXPECT_TRUE(manager->cardsAreValid);
            EXPECT_GT(level->GetChild(0)->ChildCount(), 0) << "the layout holds cards";
            Engine().Destroy(level);
            Frames(1);
        }
        Engine().Destroy(challenge);
        Frames(1);
    }
    EXPECT_THAT(log_.errors, testing::IsEmpty());
}

// Chapters of one island that take their first pictures from the same
// themed deck open on different pictures.
TEST_F(IslandChallengesTest, ChaptersOfAnIslandOnOneThemedDeckOpenOnDifferentPictures) {
    // Keyed by island and themed deck, so two islands may open on the same picture, and so may two
    // decks of one island.
    std::map<std::pair<std::string, std::string>, std::set<std::string>> firstPictures;
    int generated = 0;
    for (const auto& node : testsupport::BuiltIslandNodes()) {
        const engine::Json loader = GeneratedLoader(node.templateName);
        if (!loader.is_object()) {
            continue;  // hand-written
        }
        ++generated;
        // Only the first level's deck counts, and of it only the first card dealt.
        const auto cards = DeckCards(loader["deckList"][0]);
        ASSERT_FALSE(cards.empty()) << node.name;
        const auto& [picture, resource] = cards.front();
        auto& opened = firstPictures[std::make_pair(node.island, ThemedDeckOf(resource))];
        EXPECT_TRUE(opened.insert(picture).second)
            << node.name << " opens on " << resource << " as an earlier chapter does";
    }
    // Keeps the test from passing when most loaders can't be read and their nodes are skipped.
    EXPECT_GT(generated, 200);
}

// A level's sound deck and double deck hold its deck's pictures in the same
// order under the same names, each card showing or playing its own picture.
TEST_F(IslandChallengesTest, PartnerDecksKeepTheirPairs) {
    int pairs = 0;
    for (const auto& node : testsupport::BuiltIslandNodes()) {
        const engine::Json loader = GeneratedLoader(node.templateName);
        if (!loader.is_object()) {
            continue;
        }
        // The index i ties the three lists together: entry i of "audioList" and "doubleDeck"
        // belongs to deck i, and null means the level has no such partner.
        for (std::size_t i = 0; i < loader["deckList"].size(); ++i) {
            SCOPED_TRACE(node.name + " level " + std::to_string(i + 1));
            const auto cards = DeckCards(loader["deckList"][i]);
            for (const char* partner : {"audioList", "doubleDeck"}) {
                if (loader[partner][i].is_null()) {
                    continue;
                }
                ++pairs;
                const auto partners = DeckCards(loader[partner][i]);
                // Must stop the test on a mismatch, since the loop below indexes partners by the
                // positions of cards.
                ASSERT_EQ(partners.size(), cards.size()) << partner;
                for (std::size_t card = 0; card < cards.size(); ++card) {
                    EXPECT_EQ(partners[card].first, cards[card].first) << partner;
                    // The slash makes the whole last path segment match: "Dog" accepts ".../Dog"
                    // but not ".../HotDog".
                    EXPECT_TRUE(partners[card].second.ends_with("/" + cards[card].first))
                        << partners[card].second;
                }
            }
        }
    }
    EXPECT_GT(pairs, 0);
}

}  // namespace
