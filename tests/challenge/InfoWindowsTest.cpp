/*
 * Checks the launcher's information windows: which descriptions the level window shows, which
 * values the texts receive, and how the last-chapter window holds a button back. The windows are
 * assembled by hand and kept inactive until their fields are set, because activating them triggers
 * the behaviour being checked. Three sources feed them: the running level, the object selected in
 * the event system, and the player's record with the global state. Text values are checked both by
 * asking a component directly and through localized labels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "challenge/LastChapter.h"
#include "challenge/LauncherFixture.h"
#include "challenge/ShowLevelInfo.h"
#include "challenge/TranslateChallengeInfo.h"
#include "level/LevelManager.h"
#include "level/LevelTypes.h"
#include "platform/animation/Animation.h"
#include "platform/localization/Localization.h"
#include "platform/localization/Localize.h"
#include "platform/reflection/EnumNames.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

using zintra::selectGameType;
using zintra::selectMainType;
using zintra::Welkap;

class InfoWindowsTest : public launchertest::LauncherFixture {
protected:
    // The level-information window with every description, inactive.
    zintra::ShowLevelInfo& LevelInfo() {
        // Inactive from the start, so nothing reacts to being enabled before the handles below are
        // filled.
        engine::GameObject* window = Engine().CreateObject("Level Info");
        window->SetActive(false);
        auto* info = window->AddComponent<zintra::ShowLevelInfo>();
        // Pairs a name with the address of the handle to fill. Each child is named after its
        // field, which lets Shown report the visible fields as plain text.
        const std::map<std::string, engine::Handle<engine::GameObject>*> described{
            {"yesFromStart", &info->yesFromStart},
            {"yesFromInfo", &info->yesFromInfo},
            {"mainTypeClassic", &info->mainTypeClassic},
            {"mainTypeTarget", &info->mainTypeTarget},
            {"mainTypeSound", &info->mainTypeSound},
            {"mainTypeDice", &info->mainTypeDice},
            {"gameTypeClassicM2", &info->gameTypeClassicM2},
            {"gameTypeClassicM3", &info->gameTypeClassicM3},
            {"gameTypeClassicM4", &info->gameTypeClassicM4},
            {"gameTypeTargetM1", &info->gameTypeTargetM1},
            {"gameTypeTargetM2", &info->gameTypeTargetM2},
            {"gameTypeTargetM3", &info->gameTypeTargetM3},
            {"gameTypeTargetM4", &info->gameTypeTargetM4},
            {"gameTypeSoundM1", &info->gameTypeSoundM1},
            {"gameTypeSoundM2", &info->gameTypeSoundM2},
            {"gameTypeSoundM3", &info->gameTypeSoundM3},
            {"gameTypeSoundM4", &info->gameTypeSoundM4},
            {"gameTypeDiceMath", &info->gameTypeDiceMath},
        };
        for (const auto& [name, handle] : described) {
            *handle = Engine().CreateObject(name, window);
        }
        return *info;
    }

    // The names of the window's active descriptions and confirm controls.
    static std::vector<std::string> Shown(const zintra::ShowLevelInfo& info) {
        std::vector<std::string> shown;
        const engine::GameObject& window = info.gameObject();
        for (int i = 0; i < window.ChildCount(); ++i) {
            // Asks for the child's own switch, so the answer does not depend on whether the window
            // itself is open.
            if (window.GetChild(i)->activeSelf()) {
                shown.push_back(window.GetChild(i)->name());
            }
        }
        return shown;
    }

    void RunLevel(selectMainType mainType, selectGameType gameType) {
        // Only one level may run, as it is found through Instance(). The old one is destroyed and
        // a frame passes before the new one is created.
        if (zintra::LevelManager* running = zintra::LevelManager::Instance()) {
            Engine().Destroy(&running->gameObject());
            Frames(1);
        }
        engine::GameObject* object = Engine().CreateObject("Level");
        object->SetActive(false);
        auto* level = object->AddComponent<zintra::LevelManager>();
        // Both types are set while the object is inactive, so the level starts with them already
        // in place.
        level->mainType = mainType;
        level->gameType = gameType;
        object->SetActive(true);
        Frames(1);
    }

    // A label under the parent showing the fixture table's text of that key.
    engine::Text& LocalizedLabel(engine::GameObject& parent, const std::string& key) {
        engine::GameObject* object = Engine().CreateObject(key, &parent);
        object->SetActive(false);
        auto* label = object->AddComponent<engine::Text>();
        // The key is set before the object is switched on, so the label is translated with the
        // right key when it first becomes active.
        object->AddComponent<engine::Localize>()->key = key;
        object->SetActive(true);
        return *label;
    }

    void SelectOpener(const std::string& name) {
        // An empty name clears the selection. Otherwise a bare object of that name is enough,
        // since the window goes by the name of what was pressed.
        engine::EventSystem::Current()->SetSelected(name.empty() ? nullptr
                                                                 : Engine().CreateObject(name));
    }
};

TEST_F(InfoWindowsTest, TheLevelInformationShowsTheRulesOfTheRunningLevel) {
    // matchSize becomes the selectGameType of the same number. The opener is the name of the
    // pressed control, and halted says whether an error about the level is expected.
    struct Case {
        selectMainType mainType;
        int matchSize;
        std::string opener;
        std::vector<std::string> shown;
        bool halted;
    };
    // "Button Start" and "Info Start" lead to the start confirmation and "Button Info" to the
    // other one; "Close" or no selection gives neither. Classic has no description for a match
    // size of 1, so that row shows only the main type and logs an error. Dice shows its one
    // description whatever the match size.
    const Case cases[] = {
        {selectMainType::TargetZintra,
         3,
         "Button Start",
         {"mainTypeTarget", "gameTypeTargetM3", "yesFromStart"},
         false},
        {selectMainType::ClassicZintra, 1, "Button Info", {"mainTypeClassic", "yesFromInfo"}, true},
        {selectMainType::ClassicZintra, 4, "", {"mainTypeClassic", "gameTypeClassicM4"}, false},
        {selectMainType::SoundZintra, 1, "Close", {"mainTypeSound", "gameTypeSoundM1"}, false},
        {selectMainType::DiceMath,
         2,
         "Info Start",
         {"mainTypeDice", "gameTypeDiceMath", "yesFromStart"},
         false},
    };
    zintra::ShowLevelInfo& info = LevelInfo();
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.mainType) + " " + std::to_string(c.matchSize) + " " +
                     c.opener);
        // Without this, the error of the halted row would still be in the log when the next row
        // expects none.
        log_.errors.clear();
        RunLevel(c.mainType, static_cast<selectGameType>(c.matchSize));
        SelectOpener(c.opener);
        // The level and the opener are ready by now, because the window chooses its descriptions
        // when it is activated.
        info.gameObject().SetActive(true);
        std::vector<std::string> expected = c.shown;
        std::vector<std::string> shown = Shown(info);
        // Both lists are sorted because only the set of visible names matters, not the order of
        // the children.
        std::sort(expected.begin(), expected.end());
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(log_.HasError("Zintra Halted..."), c.halted);
        // Closed after each row, so that the next activation makes a fresh choice.
        info.gameObject().SetActive(false);
    }
    Welkap::secondStarScore = 95;
    EXPECT_EQ(info.ParameterValue("STARSCORE"), "95");
    // A name the window does not know gives no value at all, which differs from an empty text.
    EXPECT_EQ(info.ParameterValue("BESTSCORE"), std::nullopt);
}

TEST_F(InfoWindowsTest, TheChallengeInfoAnswersFromTheActiveChallengesRecord) {
    Player().playerName = "Anna";
    Player().activeChallenge = "Bat Island - Chapter 2";
    // Each call counts one visit, so calling twice gives the 2 expected for TOTALVISITS.
    Player().AddChallengeData();
    Player().AddChallengeData();
    Player().SetChallengeScore(140);
    Player().SetSuccess(88);
    engine::GameObject* object = Engine().CreateObject("Texts");
    const auto* texts = object->AddComponent<zintra::TranslateChallengeInfo>();
    struct Case {
        std::string challenge;
        std::string name;
        std::optional<std::string> value;
    };
    // Names are matched with their case, so "bestscore" has no value, and STARSCORE is left to the
    // level window. A challenge without a record still answers "0" instead of nothing.
    const Case cases[] = {
        {"Bat Island - Chapter 2", "BESTSCORE", "140"},
        {"Bat Island - Chapter 2", "TOTALVISITS", "2"},
        {"Bat Island - Chapter 2", "SUCCESS", "88"},
        {"Bat Island - Chapter 2", "PLAYERNAME", "Anna"},
        {"Bat Island - Chapter 2", "STARSCORE", std::nullopt},
        {"Bat Island - Chapter 2", "bestscore", std::nullopt},
        {"Never Played - Chapter 1", "BESTSCORE", "0"},
        {"Never Played - Chapter 1", "TOTALVISITS", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.challenge + " " + c.name);
        // Only the global name changes between rows. The player's own activeChallenge stays at
        // Chapter 2, so the zeros prove that the global one is used.
        Welkap::activeChallenge = c.challenge;
        EXPECT_EQ(texts->ParameterValue(c.name), c.value);
    }
}

TEST_F(InfoWindowsTest, TheLevelInformationsTextsShowTheSecondStarThresholdWhileItIsOpen) {
    Welkap::secondStarScore = 95;
    RunLevel(selectMainType::ClassicZintra, selectGameType::Match2);
    zintra::ShowLevelInfo& info = LevelInfo();
    // The label hangs under a separate object, not under the window, so it can get the value only
    // while the window offers it to texts elsewhere.
    engine::Text& label = LocalizedLabel(*Engine().CreateObject("Texts"), "StarScore");
    // With nobody to answer, the placeholder stays in the text as written.
    EXPECT_EQ(label.text, "{STARSCORE} points for two stars");

    info.gameObject().SetActive(true);
    // Opening the window is enough to refresh the label; the test asks for no new translation
    // here.
    EXPECT_EQ(label.text, "95 points for two stars");

    info.gameObject().SetActive(false);
    // A new threshold shows that the closed window no longer answers: neither 95 nor 120 may
    // appear after the texts are translated again.
    Welkap::secondStarScore = 120;
    Engine().localization().RelocalizeAll();
    EXPECT_EQ(label.text, "{STARSCORE} points for two stars");
}

TEST_F(InfoWindowsTest, TextsUnderTheChallengeInfoShowTheActiveChallengesResults) {
    Player().playerName = "Anna";
    Player().activeChallenge = "Bat Island - Chapter 2";
    Player().AddChallengeData();
    Player().SetChallengeScore(140);
    Player().SetSuccess(88);
    Welkap::activeChallenge = "Bat Island - Chapter 2";
    engine::GameObject* window = Engine().CreateObject("Chapter Window");
    window->SetActive(false);
    window->AddComponent<zintra::TranslateChallengeInfo>();
    // Here the label is a child of the window that holds the component, and it is created before
    // the window opens.
    engine::Text& label = LocalizedLabel(*window, "Results");

    window->SetActive(true);
    // One AddChallengeData call gives the single visit.
    EXPECT_EQ(label.text, "Anna: best 140, 1 visits, 88% found");
    ASSERT_TRUE(Engine().localization().SetCurrentLanguage("Deutsch (Deutschland)"));
    // The labels are translated again explicitly after the language change; the same values must
    // then appear in the German sentence.
    Engine().localization().RelocalizeAll();
    EXPECT_EQ(label.text, "Anna: Bestwert 140, 1 Besuche, 88 % gefunden");
}

TEST_F(InfoWindowsTest, TheLastChapterWindowBlocksTheSettingsButtonWhileOpen) {
    auto* settings = Engine().Find("Canvas/Button Settings")->GetComponent<engine::Button>();
    engine::GameObject* window = Engine().CreateObject("Last Chapter");
    window->SetActive(false);
    engine::GameObject* panel = Engine().CreateObject("Panel", window);
    panel->AddComponent<engine::Animation>();
    auto* lastChapter = window->AddComponent<zintra::LastChapter>();
    // Set before the window is activated, because opening it is what blocks the button.
    lastChapter->buttonSettings = &settings->gameObject();
    window->SetActive(true);
    EXPECT_FALSE(settings->interactable);
    lastChapter->CloseWindow();
    // Half a second lets the closing finish before the states are read.
    Seconds(0.5);
    EXPECT_FALSE(window->activeSelf());
    // The panel's own switch is checked too; with the window off it would be invisible either way.
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(settings->interactable);
}

}  // namespace
