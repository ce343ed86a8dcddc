#include <gtest/gtest.h>

#include <string>

#include "challenge/ChallengeStart.h"
#include "challenge/Challenger.h"
#include "challenge/HandleMaps.h"
#include "core/ZintraInfo.h"
#include "platform/Engine.h"
#include "platform/audio/AudioDevice.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiDriver.h"
#include "support/EngineFixture.h"
#include "support/GameComponents.h"

namespace {

using zintra::Challenger;
using zintra::ZintraInfo;

constexpr const char* kContent = "Canvas/Panel Main/Scroll View/Viewport/Content";
constexpr const char* kPopUp = "Canvas/Challenge Container/Window";

// The island name occurs twice, as the parent object and within the node's own name: ("Hare
// Island", 4) gives a path ending in "/Hare Island/Challenges/Hare Island - Chapter 4".
std::string NodePath(const std::string& island, int chapter) {
    return std::string(kContent) + "/" + island + "/Challenges/" + island + " - Chapter " +
           std::to_string(chapter);
}

// The shipped menu scene over the built assets, driven through its controls.
class ShippedMapTest : public testsupport::EngineFixture {
protected:
    ShippedMapTest() : EngineFixture({ZINTRA_BUILT_ASSETS}) {
        testsupport::RegisterGameComponents();
        Engine().SetSettings(&store_);
        store_.SetString("_Tutorial", "OK");
    }
    ~ShippedMapTest() override { engine_.reset(); }

    void OpenMenu() {
        ASSERT_TRUE(Engine().LoadSceneNow("Menu"));
        Seconds(2);
    }
    // Stores a record of each of the island's first chapters, with stars.
    void Played(const std::string& island, int chapters, int stars = 3) {
        // Builds the JSON array by hand, with a comma before each record but the first. Two
        // chapters of "Hare Island" give records for "Hare Island - Chapter 1" and "Hare Island -
        // Chapter 2", each with the given stars and one visit. It replaces whatever slot 1 held
        // and makes that slot active, so it must run before the menu is loaded.
        std::string records;
        for (int chapter = 1; chapter <= chapters; ++chapter) {
            records += std::string(records.empty() ? "" : ",") + R"({"alias": ")" + island +
                       " - Chapter " + std::to_string(chapter) + R"(", "stars": )" +
                       std::to_string(stars) + R"(, "visits": 1})";
        }
        store_.SetString("_Player1", R"({"playerName": "Ann", "challenges": [)" + records + "]}");
        store_.SetString("_ActivePlayer", "_Player1");
    }
    Challenger& Node(const std::string& island, int chapter) {
        engine::GameObject* node = Engine().Find(NodePath(island, chapter));
        EXPECT_NE(node, nullptr) << NodePath(island, chapter);
        return *node->GetComponent<Challenger>();
    }
    std::string Label(const std::string& path) {
        const engine::GameObject* object = Engine().Find(path);
        const auto* text =
            object != nullptr ? object->GetComponentInChildren<engine::Text>() : nullptr;
        return text != nullptr ? text->text : "<none>";
    }
    // The callback keeps a pointer to the fixture, so the driver may be used only while the test
    // object lives.
    engine::UiDriver Driver() {
        return engine::UiDriver(Engine(), [this] { Frames(1); });
    }

    engine::MemorySettingsStore store_;
};

TEST_F(ShippedMapTest, TheMapNumbersEveryIslandAndOpensOnTheFirstWithoutAnError) {
    OpenMenu();
    // The streamed message is evaluated only when the check fails, and then the list has a first
    // element to show.
    EXPECT_TRUE(log_.errors.empty()) << log_.errors.front();
    EXPECT_TRUE(log_.HasDebug("Total Chapters: 210"));
    EXPECT_TRUE(log_.HasDebug("Total Chapters: 45"));
    // Numbers run on from island to island: Parrot Island begins at 31 because 30 nodes come
    // before it, and the last label, 210, equals the logged total.
    EXPECT_EQ(Label(NodePath("Hare Island", 1)), "1");
    EXPECT_EQ(Label(NodePath("Parrot Island", 1)), "31");
    EXPECT_EQ(Label(NodePath("Holland at Sea", 30)), "210");
    EXPECT_TRUE(Node("Hare Island", 1).unlocked);
    EXPECT_FALSE(Node("Hare Island", 2).unlocked);
    EXPECT_EQ(Engine().Find(std::string(kContent) + "/Whale Island"), nullptr)
        << "the kids islands stay hidden on the adults map";
    EXPECT_EQ(zintra::NodeNameForTemplate("HORSE_01"), "Swimming Horse - Chapter 1");
}

TEST_F(ShippedMapTest, TheNextNodeUnlocksWithItsAnimationAndItsPopUpOffersPlay) {
    Played("Hare Island", 3);
    ASSERT_TRUE(Engine().LoadSceneNow("Menu"));
    Frames(1);
    EXPECT_EQ(ZintraInfo::instance->firstAdultsChallenge, "Hare Island - Chapter 4");
    EXPECT_FALSE(Node("Hare Island", 4).unlocked) << "the animation waits 1.5 s";
    Seconds(1.2);
    EXPECT_FALSE(Node("Hare Island", 4).unlocked);

    Seconds(2);
    EXPECT_TRUE(Node("Hare Island", 4).unlocked);
    EXPECT_FALSE(Node("Hare Island", 5).unlocked);
    const auto* audio = dynamic_cast<const engine::SilentAudioDevice*>(&Engine().audio());
    ASSERT_NE(audio, nullptr);
    ASSERT_FALSE(audio->played().empty());
    EXPECT_EQ(audio->played().back().path, "Sounds/Unlock") << "the node chimes as it unlocks";
    engine::UiDriver driver = Driver();
    ASSERT_TRUE(driver.Tap(NodePath("Hare Island", 5)));
    Seconds(0.5);
    EXPECT_NE(Engine().Find(std::string(kPopUp) + "/Locked"), nullptr);
    EXPECT_EQ(Engine().Find(std::string(kPopUp) + "/Unlocked"), nullptr);

    ASSERT_TRUE(driver.Tap(std::string(kPopUp) + "/Close"));
    Seconds(1);
    ASSERT_TRUE(driver.Tap(NodePath("Hare Island", 4)));
    Seconds(0.5);
    EXPECT_EQ(Label(std::string(kPopUp) + "/Title"), "Hare Island - Chapter 4");
    ASSERT_TRUE(driver.Tap(std::string(kPopUp) + "/Unlocked/Play"));
    Seconds(0.5);
    EXPECT_EQ(Engine().LoadedSceneName(), "Challenge");
    EXPECT_EQ(ZintraInfo::instance->realChallenge, "HARE_04");
}

// A slot reset through the windows while player 1 plays: the return from a
// challenge deletes slot 2 and keeps player 1's result and slot 3 as they were.
TEST_F(ShippedMapTest, AResetSlotStartsAgainAtTheNextMenuLoadAndTheOthersKeepTheirs) {
    store_.SetString("_Player2",
                     R"({"playerName": "Bo", "challenges": [{"alias": "X", "stars": 1}]})");
    store_.SetString("_Player3", R"({"playerName": "Cy", "gameMode": "kids"})");
    OpenMenu();
    const std::string third = store_.GetString("_Player3");
    engine::UiDriver driver = Driver();
    ASSERT_TRUE(driver.Tap("Canvas/Button Settings"));
    Seconds(2);
    ASSERT_TRUE(driver.Tap("Canvas/Settings Panel/Players"));
    Seconds(0.5);
    ASSERT_TRUE(driver.Tap("Canvas/Accounts Container/Panel/Reset"));
    Seconds(0.5);
    ASSERT_TRUE(driver.Tap("Canvas/Reset Container/Panel/Player 2"));
    ASSERT_TRUE(driver.Tap("Canvas/Reset Container/Panel/Reset"));
    Seconds(1);
    EXPECT_TRUE(store_.Has("_DeletePlayer2"));
    ASSERT_TRUE(driver.Tap("Canvas/Accounts Container/Panel/OK"));
    Seconds(1);
    ASSERT_TRUE(driver.Tap("Canvas/Settings Panel/Fold Area"));
    Seconds(2);

    ASSERT_TRUE(driver.Tap(NodePath("Hare Island", 1)));
    Seconds(0.5);
    ASSERT_TRUE(driver.Tap(std::string(kPopUp) + "/Unlocked/Play"));
    Seconds(0.5);
    ASSERT_EQ(Engine().LoadedSceneName(), "Challenge");
    ZintraInfo::instance->SetChallengeStars(2);  // as a finished challenge leaves it
    ASSERT_TRUE(Engine().LoadSceneNow("Menu"));
    Seconds(2);

    EXPECT_FALSE(store_.Has("_DeletePlayer2"));
    EXPECT_EQ(store_.GetString("_ActivePlayer"), "_Player2");
    EXPECT_NE(store_.GetString("_Player2").find(R"("playerName": "Player 2")"), std::string::npos);
    EXPECT_EQ(store_.GetString("_Player2").find(R"("X")"), std::string::npos);
    EXPECT_NE(store_.GetString("_Player1").find(R"("Hare Island - Chapter 1")"), std::string::npos);
    EXPECT_EQ(store_.GetString("_Player3"), third);
}

TEST_F(ShippedMapTest, TheAccountsWindowSwitchesToTheKidsMap) {
    OpenMenu();
    engine::UiDriver driver = Driver();
    ASSERT_TRUE(driver.Tap("Canvas/Button Settings"));
    Seconds(2);
    ASSERT_TRUE(driver.Tap("Canvas/Settings Panel/Players"));
    Seconds(0.5);
    ASSERT_TRUE(driver.Tap("Canvas/Accounts Container/Panel/Mode/Selector"));
    ASSERT_TRUE(driver.Tap("Dropdown List/Item 1: Kids"));
    ASSERT_TRUE(driver.Tap("Canvas/Accounts Container/Panel/OK"));
    Seconds(1);

    EXPECT_EQ(ZintraInfo::instance->gameMode, "kids");
    EXPECT_EQ(Engine().Find(std::string(kContent) + "/Hare Island"), nullptr);
    EXPECT_TRUE(Node("Whale Island", 1).unlocked);
    EXPECT_EQ(Label(NodePath("Scallop Island", 15)), "45");
    EXPECT_TRUE(log_.errors.empty()) << log_.errors.front();
}

// Names as players type them: kept whole in the record, cut where shown.
TEST_F(ShippedMapTest, ANameOfAnyLengthOrScriptIsStoredWholeAndShownWithinItsBox) {
    OpenMenu();
    engine::UiDriver driver = Driver();
    ASSERT_TRUE(driver.Tap("Canvas/Button Settings"));
    Seconds(2);
    ASSERT_TRUE(driver.Tap("Canvas/Settings Panel/Players"));
    Seconds(0.5);
    const std::string longName(500, 'W');
    for (const std::string& name :
         {std::string("Zoë 🦊🐙"), std::string("שלום עולם"), longName, std::string("   ")}) {
        SCOPED_TRACE(name.substr(0, 20));
        ASSERT_TRUE(driver.Tap("Canvas/Accounts Container/Panel/Rename"));
        engine::TextInput::Type(name);
        engine::TextInput::Submit();
        Frames(2);
        EXPECT_EQ(ZintraInfo::instance->playerName, name);
        EXPECT_NE(store_.GetString("_Player1").find(name), std::string::npos);
        const std::string shown = Label("Canvas/Accounts Container/Panel/Active Name");
        EXPECT_EQ(shown, name.size() > 30 ? shown : name);
        EXPECT_LT(shown.size(), 40U) << "a long name is cut";
    }
    EXPECT_TRUE(log_.errors.empty()) << log_.errors.front();
}

TEST_F(ShippedMapTest, ARecordOfAChallengeNoIslandHoldsIsKeptAndIgnored) {
    store_.SetString("_Player1", R"({"playerName": "Ann", "challenges": [
        {"alias": "Atlantis - Chapter 9", "score": 500, "stars": 3, "visits": 4},
        {"alias": "Hare Island - Chapter 1", "score": 80, "stars": 2, "visits": 1}]})");
    store_.SetString("_ActivePlayer", "_Player1");
    OpenMenu();
    engine::UiDriver driver = Driver();
    ASSERT_TRUE(driver.Tap("Canvas/Button Player Info"));
    Seconds(0.5);
    // Counting the unknown record would give 2 chapters and a score of 580 instead of 1 and 80.
    EXPECT_EQ(Label("Canvas/Player Info Container/Panel/Chapters Row/Chapters"), "1");
    EXPECT_EQ(Label("Canvas/Player Info Container/Panel/Score Row/Score"), "80");
    EXPECT_NE(store_.GetString("_Player1").find("Atlantis - Chapter 9"), std::string::npos)
        << "the map's save keeps it";
    EXPECT_EQ(ZintraInfo::instance->firstAdultsChallenge, "Hare Island - Chapter 2");
    EXPECT_TRUE(log_.errors.empty()) << log_.errors.front();
}

// A node whose preview picture could not be loaded: its pop-up still opens,
// without a picture, and the challenge starts.
TEST_F(ShippedMapTest, ANodeWithoutItsPreviewStillOpensAndStarts) {
    OpenMenu();
    // The picture is removed after the menu has set up the node and before the tap, so the pop-up
    // is opened with a null preview.
    Node("Hare Island", 1).previewChallenge = nullptr;
    engine::UiDriver driver = Driver();
    ASSERT_TRUE(driver.Tap(NodePath("Hare Island", 1)));
    Seconds(0.5);
    ASSERT_NE(Engine().Find(std::string(kPopUp) + "/Unlocked/Preview"), nullptr);
    ASSERT_TRUE(driver.Tap(std::string(kPopUp) + "/Unlocked/Play"));
    Seconds(0.5);
    EXPECT_EQ(Engine().LoadedSceneName(), "Challenge");
}

}  // namespace
