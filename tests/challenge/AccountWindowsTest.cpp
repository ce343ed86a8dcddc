/*
 * Tests the player totals, the reset window and the accounts window of the launcher. The windows
 * are built in code with just the widgets they use, wired while inactive and then activated, and
 * their effects are read from labels, the current player, the settings store and a recording map
 * builder. The fixtures build on each other: AccountSettingsTest adds the accounts window to the
 * helpers of AccountWindowsTest. Slot records are stored under keys such as "_Player1", and
 * "_ActivePlayer" names the one in use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "challenge/AccountSettings.h"
#include "challenge/LauncherFixture.h"
#include "challenge/PlayerInfo.h"
#include "challenge/PlayerTotals.h"
#include "challenge/ResetZintra.h"
#include "platform/Utf8Cut.h"
#include "platform/localization/Localization.h"
#include "platform/localization/Localize.h"
#include "platform/reflection/TypeDescription.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace {

using zintra::ChallengesInfo;
using zintra::Welkap;

// The map builder's operations that the accounts window calls, recorded.
class MapBuilderStandIn : public engine::Component {
public:
    // Holds the operation names in the order they were called, so tests can check the sequence as
    // well as the calls.
    std::vector<std::string> calls;

    static void Describe(engine::TypeDescription<MapBuilderStandIn>& d) {
        // The window is given only a GameObject as its map builder, so the operations are
        // registered under names; these must stay equal to the names the window uses.
        d.Operation("UpdateValue", &MapBuilderStandIn::UpdateValue)
            .Operation("ActivateLevels", &MapBuilderStandIn::ActivateLevels)
            .Operation("ResetMap", &MapBuilderStandIn::ResetMap);
    }
    void UpdateValue() { calls.emplace_back("UpdateValue"); }
    void ActivateLevels() { calls.emplace_back("ActivateLevels"); }
    void ResetMap() { calls.emplace_back("ResetMap"); }
};

ChallengesInfo Record(const std::string& alias, int score, int stars, int success, int visits) {
    ChallengesInfo record;
    record.alias = alias;
    record.score = score;
    record.stars = stars;
    record.success = success;
    record.visits = visits;
    return record;
}

TEST(PlayerTotalsTest, SumsTheRecordsOfTheModesSections) {
    const std::vector<ChallengesInfo> records{
        Record("Bat Island - Chapter 1", 120, 3, 90, 2),
        Record("Bat Island - Chapter 2", 60, 1, 71, 1),
        Record("Whale Island - Chapter 1", 500, 3, 100, 9),
        Record("No Island Anywhere - Chapter 3", 700, 3, 100, 4),
    };
    struct Case {
        std::string what;
        std::vector<std::string> sections;
        std::int64_t chapters, score;
        std::string stars, success;
        std::int64_t attempts;
    };
    // A section matches a record whose alias contains it. "Bat Island" takes two records: score
    // 120 + 60 = 180, stars 4 of 2 * 3, success (90 + 71) / 2 = 80.5 shown as 80%, attempts 2 + 1
    // = 3. Adding "Chapter 2" counts the second record again: score 240, stars 5 of 9, success 232
    // / 3 shown as 77%, attempts 4. Without a match there is no average, so success reads "---".
    const Case cases[] = {
        {"one section", {"Bat Island"}, 2, 180, "4/6", "80%", 3},
        {"a record matching two sections counts twice",
         {"Bat Island", "Chapter 2"},
         3,
         240,
         "5/9",
         "77%",
         4},
        {"no sections", {}, 0, 0, "0/0", "---", 0},
        {"an empty section name matches nothing", {""}, 0, 0, "0/0", "---", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const zintra::PlayerTotals totals = zintra::SumPlayerTotals(records, c.sections);
        EXPECT_EQ(totals.chapters, c.chapters);
        EXPECT_EQ(totals.score, c.score);
        EXPECT_EQ(totals.StarsLine(), c.stars);
        EXPECT_EQ(totals.SuccessLine(), c.success);
        EXPECT_EQ(totals.attempts, c.attempts);
    }
}

class AccountWindowsTest : public launchertest::LauncherFixture {
protected:
    engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
        return Engine().CreateObject(name, &parent);
    }
    template <class T>
    T* Widget(engine::GameObject& parent, const std::string& name) {
        return Child(parent, name)->AddComponent<T>();
    }

    // The totals window over two adults sections and one kids section.
    zintra::PlayerInfo& OpenTotals() {
        engine::GameObject* window = Engine().CreateObject("Player Info");
        // The window stays inactive until its handles are set, so that activating it at the end
        // finds them all filled.
        window->SetActive(false);
        auto* info = window->AddComponent<zintra::PlayerInfo>();
        info->playerName = Widget<engine::Text>(*window, "Name");
        info->totalChapters = Widget<engine::Text>(*window, "Chapters");
        info->totalScore = Widget<engine::Text>(*window, "Score");
        info->totalStars = Widget<engine::Text>(*window, "Stars");
        info->totalSuccess = Widget<engine::Text>(*window, "Success");
        info->totalAttempts = Widget<engine::Text>(*window, "Attempts");
        info->buttonSettings = Engine().Find("Canvas/Button Settings");
        info->islandInfo = Engine().Find("Canvas/Island Info");
        // The names of these objects serve as the section names, so they must match the start of
        // the aliases in the test's records.
        info->mapsForAdults = {Engine().CreateObject("Bat Island"),
                               Engine().CreateObject("Parrot Island")};
        info->mapsForKids = {Engine().CreateObject("Whale Island")};
        window->SetActive(true);
        return *info;
    }

    static const std::string& Shown(const engine::Handle<engine::Text>& label) {
        return label->text;
    }
};

TEST_F(AccountWindowsTest, TheTotalsWindowShowsTheModesSumsAndTheTesterOnlyWhenThereIsOne) {
    Player().challenges = {Record("Bat Island - Chapter 1", 120, 3, 90, 2),
                           Record("Bat Island - Chapter 2", 60, 1, 71, 1),
                           Record("Whale Island - Chapter 1", 30, 1, 50, 1)};
    struct Case {
        std::string what;
        std::string mode;
        std::string name;
        std::string cheater;
        std::string shownName;
        std::string chapters;
        std::string success;
    };
    const std::string longName(60, 'n');
    // Adults mode sums the two Bat Island records, kids mode the single Whale Island one, and a
    // mode that is neither finds no sections at all. The tester's label appears only when the
    // player's name equals cheater, except that the word "null" stands for no tester even if a
    // player has that name. The long name must stay last, because the check after the loop reads
    // it back.
    const Case cases[] = {
        {"adults", "adults", "Anna", "null", "Anna", "2", "80%"},
        {"kids", "kids", "Anna", "null", "Anna", "1", "50%"},
        {"another mode", "teens", "Anna", "null", "Anna", "0", "---"},
        {"the tester", "adults", "Anna", "Anna", "Welkap Playing", "2", "80%"},
        {"\"null\" names no tester", "adults", "null", "null", "null", "2", "80%"},
        {"a long name is cut", "adults", longName, "null", engine::CutWithEllipsis(longName, 24),
         "2", "80%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player().gameMode = c.mode;
        Player().playerName = c.name;
        Welkap::cheater = c.cheater;
        zintra::PlayerInfo& info = OpenTotals();
        EXPECT_EQ(Shown(info.playerName), c.shownName);
        EXPECT_EQ(Shown(info.totalChapters), c.chapters);
        EXPECT_EQ(Shown(info.totalSuccess), c.success);
        EXPECT_EQ(info.islandsAdults, (std::vector<std::string>{"Bat Island", "Parrot Island"}));
        // The settings button is disabled while the totals window is open and must work again once
        // it has closed.
        EXPECT_FALSE(
            Engine().Find("Canvas/Button Settings")->GetComponent<engine::Button>()->interactable);
        info.CloseWindow();
        // Gives the window time to close; it has to be inactive by the end of this half second.
        Seconds(0.5);
        EXPECT_FALSE(info.gameObject().activeSelf());
        EXPECT_TRUE(
            Engine().Find("Canvas/Button Settings")->GetComponent<engine::Button>()->interactable);
    }
    // Only the label is cut to 24; the player's own name keeps all 60 letters.
    EXPECT_EQ(Player().playerName, longName);
    // cheater is static and outlives the fixture, so a value left here would reach later tests.
    Welkap::cheater.clear();
}

TEST_F(AccountWindowsTest, ResetMarksExactlyTheToggledSlotsAndCancelWithdrawsThem) {
    // Kept to prove that Reset only marks a slot and leaves its record as it was.
    const std::string slotTwo = store.GetString("_Player2");
    engine::GameObject* window = Engine().CreateObject("Reset");
    auto* reset = window->AddComponent<zintra::ResetZintra>();
    auto* second = Widget<engine::Toggle>(*window, "Player 2");
    reset->player1 = Widget<engine::Toggle>(*window, "Player 1");
    reset->player2 = second;
    reset->player3 = Widget<engine::Toggle>(*window, "Player 3");
    // Marks left from before on slots that are not toggled: Reset must withdraw them, not just add
    // the mark for slot 2.
    store.SetString("_DeletePlayer1", "");
    store.SetString("_DeletePlayer3", "");
    second->isOn = true;

    reset->Reset();
    // A mark is the presence of the key, with an empty value, so the tests ask Has and not just
    // for the value.
    EXPECT_FALSE(store.Has("_DeletePlayer1"));
    EXPECT_TRUE(store.Has("_DeletePlayer2"));
    EXPECT_EQ(store.GetString("_DeletePlayer2"), "");
    EXPECT_FALSE(store.Has("_DeletePlayer3"));
    EXPECT_EQ(store.GetString("_Player2"), slotTwo);
    Seconds(0.5);
    EXPECT_FALSE(window->activeSelf());

    // Reset has closed the window, so it is opened again for Cancel, which must withdraw the mark
    // that Reset set on slot 2.
    window->SetActive(true);
    reset->Cancel();
    for (const char* mark : {"_DeletePlayer1", "_DeletePlayer2", "_DeletePlayer3"}) {
        EXPECT_FALSE(store.Has(mark)) << mark;
    }
}

class AccountSettingsTest : public AccountWindowsTest {
protected:
    AccountSettingsTest() {
        engine::GameObject* builder = Engine().CreateObject("Map Builder");
        builder_ = builder->AddComponent<MapBuilderStandIn>();
        selector_ = Widget<engine::Dropdown>(*builder, "Mode");
        // The order matters: the tests expect index 0 for the "adults" mode and 1 for "kids".
        selector_->options = {"Adults", "Kids"};

        window_ = Engine().CreateObject("Accounts");
        // Left inactive here, so each test can store its slots before activating the window, which
        // then shows the active one.
        window_->SetActive(false);
        accounts_ = window_->AddComponent<zintra::AccountSettings>();
        // The loop goes over the addresses of the handles, so it fills the window's own fields and
        // not copies.
        for (auto* panel : {&accounts_->panel1, &accounts_->panel2, &accounts_->panel3}) {
            *panel = Child(*window_, "Panel");
            (*panel)->AddComponent<engine::Image>();
        }
        accounts_->playerName = Widget<engine::InputField>(*window_, "Name Entry");
        accounts_->info = Child(*window_, "Info");
        accounts_->buttonInfoOff = Child(*window_, "Info Off");
        accounts_->buttonInfoOn = Child(*window_, "Info On");
        accounts_->buttonSettingsOff = Child(*window_, "Settings Off");
        accounts_->buttonSettingsOn = Child(*window_, "Settings On");
        accounts_->mapBuilder = builder;
        accounts_->modeSelector = selector_;
    }

    engine::Color32 Tint(const engine::Handle<engine::GameObject>& panel) {
        return panel->GetComponent<engine::Image>()->color;
    }
    // A slot's record as stored, with a name and mode of its own.
    void StoreSlot(const std::string& key, const std::string& name, const std::string& mode) {
        // SavePlayerData takes no key, so the slot is made active first. It stays active
        // afterwards: the last slot a test stores is the one the window opens with.
        store.SetString("_ActivePlayer", key);
        Player().LoadPlayerData(key);
        Player().playerName = name;
        Player().gameMode = mode;
        Player().SavePlayerData();
    }

    MapBuilderStandIn* builder_ = nullptr;
    engine::Dropdown* selector_ = nullptr;
    engine::GameObject* window_ = nullptr;
    zintra::AccountSettings* accounts_ = nullptr;
};

TEST_F(AccountSettingsTest, SelectingASlotMarksItLoadsItAndSetsTheModeSelector) {
    // Player 1 is stored last and is therefore the active slot when the window opens.
    StoreSlot("_Player2", "Kid", "kids");
    StoreSlot("_Player1", "Grown-up", "adults");
    window_->SetActive(true);
    EXPECT_EQ(Tint(accounts_->panel1), accounts_->BorderOn);
    EXPECT_EQ(selector_->value, 0);

    // A change that was never saved must be lost on switching, not written to the slot being left;
    // the stored name of player 1 is checked below.
    Player().playerName = "unsaved";
    accounts_->SelectPlayer("_Player2");
    EXPECT_EQ(Tint(accounts_->panel1), accounts_->BorderOff);
    EXPECT_EQ(Tint(accounts_->panel2), accounts_->BorderOn);
    EXPECT_EQ(Tint(accounts_->panel3), accounts_->BorderOff);
    EXPECT_EQ(store.GetString("_ActivePlayer"), "_Player2");
    EXPECT_EQ(Player().playerName, "Kid");
    EXPECT_EQ(selector_->value, 1);
    // Reads the record itself, since Player() now holds the other slot.
    EXPECT_EQ(engine::Json::parse(store.GetString("_Player1"))["playerName"], "Grown-up");
    EXPECT_EQ(accounts_->ParameterValue("PLAYERNAME"), "Kid");
    // A parameter the window does not know gives nullopt rather than an empty text, so the two
    // cases can be told apart.
    EXPECT_EQ(accounts_->ParameterValue("STARSCORE"), std::nullopt);
}

TEST_F(AccountSettingsTest, TextsShowTheSelectedPlayersNameInThePlayersLanguage) {
    StoreSlot("_Player2", "Kid", "kids");
    // Player 2 is still the active slot, so the language is saved in that record only; the next
    // StoreSlot loads player 1 in its place.
    Player().language = "Deutsch (Deutschland)";
    Player().SavePlayerData();
    StoreSlot("_Player1", "Grown-up", "adults");
    engine::GameObject* object = Engine().CreateObject("Greeting", window_);
    const auto* label = object->AddComponent<engine::Text>();
    object->AddComponent<engine::Localize>()->key = "Greeting";

    window_->SetActive(true);
    EXPECT_EQ(label->text, "Hello, Grown-up!");
    // Selecting the slot must refresh the label for both the new name and the new language, with
    // the window still open.
    accounts_->SelectPlayer("_Player2");
    EXPECT_EQ(label->text, "Hallo, Kid!");
    EXPECT_EQ(store.GetString("Ixo Language"), "Deutsch (Deutschland)");

    // A record without a language keeps the current one.
    accounts_->SelectPlayer("_Player1");
    EXPECT_EQ(label->text, "Hallo, Grown-up!");

    // Saving a new name must refresh the label too, without selecting the slot again.
    accounts_->ChangeName();
    accounts_->playerName->SetText("Grown-up Two");
    accounts_->SavePlayerName();
    EXPECT_EQ(label->text, "Hallo, Grown-up Two!");
}

TEST_F(AccountSettingsTest, ANameOfAnyLengthOrScriptIsStoredWholeAndAnEmptyOneChangesNothing) {
    window_->SetActive(true);
    const std::string longName(500, 'x');
    // Multi-byte UTF-8, nothing but spaces, and 500 letters: each must be stored byte for byte,
    // neither trimmed nor cut. The long name comes last because the checks after the loop rely on
    // it.
    const std::string names[] = {"\xF0\x9F\x90\xB1 Cat", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", "   ",
                                 longName};
    for (const std::string& name : names) {
        // Cuts the trace to 12 bytes, which keeps the failure output short for the long name.
        SCOPED_TRACE(name.substr(0, 12));
        // ChangeName shows the entry field and gives it the focus, and SavePlayerName hides it
        // again, so the two are called as a pair around the typing.
        accounts_->ChangeName();
        EXPECT_TRUE(accounts_->playerName->gameObject().activeSelf());
        EXPECT_TRUE(accounts_->playerName->IsFocused());
        accounts_->playerName->SetText(name);
        accounts_->SavePlayerName();
        EXPECT_FALSE(accounts_->playerName->gameObject().activeSelf());
        EXPECT_EQ(Player().playerName, name);
        EXPECT_EQ(engine::Json::parse(store.GetString("_Player1"))["playerName"], name);
    }
    // The shortened form is made only for display, while the record above holds the full name.
    EXPECT_EQ(accounts_->ParameterValue("PLAYERNAME"), engine::CutWithEllipsis(longName, 24));

    accounts_->ChangeName();
    accounts_->SavePlayerName();
    EXPECT_EQ(Player().playerName, longName);
}

TEST_F(AccountSettingsTest, TheModeSelectorAndConfirmGoToTheMapBuilder) {
    // Cleared on the shared instance first, so that finding it true at the end shows that
    // confirming set it.
    zintra::AdManager::instance->accoutSwapped = false;
    window_->SetActive(true);
    // Drops whatever opening the window may have recorded, so only the calls made from here on are
    // compared.
    builder_->calls.clear();
    accounts_->ValueChanged();
    EXPECT_EQ(builder_->calls, (std::vector<std::string>{"UpdateValue"}));
    accounts_->OK();
    // One frame after confirming, nothing new may have reached the builder. ActivateLevels and
    // ResetMap follow later, in that order, within the half second below.
    Frames(1);
    EXPECT_EQ(builder_->calls.size(), 1U);
    Seconds(0.5);
    EXPECT_EQ(builder_->calls,
              (std::vector<std::string>{"UpdateValue", "ActivateLevels", "ResetMap"}));
    EXPECT_TRUE(zintra::AdManager::instance->accoutSwapped);
    EXPECT_FALSE(window_->activeSelf());
}

}  // namespace
