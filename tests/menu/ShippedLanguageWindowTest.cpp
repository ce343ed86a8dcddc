/*
 * Loads the built Menu scene, opens its language window and checks it against the localization
 * service and the settings store. The constructor registers the game components, binds the store
 * and marks the first run as done, all before the scene loads. One test compares the window's
 * cells with the service's languages. The other taps two controls and follows the change into the
 * labels, the service and the stored code.
 */
#include <gtest/gtest.h>

#include <string>

#include "menu/LanguageScroller.h"
#include "platform/GameObject.h"
#include "platform/localization/Localization.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"
#include "support/EngineFixture.h"
#include "support/GameComponents.h"

namespace {

constexpr const char* kWindow = "Canvas/Language Container";
constexpr const char* kTitle = "Canvas/Language Container/Panel/Title";
constexpr const char* kCells = "Canvas/Language Container/Panel/List/Scroll View/Viewport/Content";

// The shipped menu after its first run, with the language window open.
class ShippedLanguageWindowTest : public testsupport::EngineFixture {
protected:
    // The driver advances the engine through the callback it is given, one frame per call.
    ShippedLanguageWindowTest()
        : EngineFixture({ZINTRA_BUILT_ASSETS}), driver_(Engine(), [this] { Frames(1); }) {
        testsupport::RegisterGameComponents();
        Engine().SetSettings(&store_);
        store_.SetString("_Tutorial", "OK");
        EXPECT_TRUE(Engine().LoadSceneNow("Menu"));
        Frames(2);
        Engine().Find("Canvas")->FindChild("Language Container")->SetActive(true);
        Seconds(1);
    }
    // Members of this class are destroyed before those of the base, so the engine is ended here
    // while the store it points to still exists.
    ~ShippedLanguageWindowTest() override { engine_.reset(); }

    // The path must lead to an object that carries a Text, as neither lookup is checked.
    std::string TextOf(const char* path) {
        return Engine().Find(path)->GetComponent<engine::Text>()->text;
    }

    engine::MemorySettingsStore store_;
    engine::UiDriver driver_;
};

TEST_F(ShippedLanguageWindowTest, EveryLanguageHasACellNamedAsTheServiceNamesIt) {
    const engine::GameObject* cells = Engine().Find(kCells);
    for (const engine::Language& language : Engine().localization().Languages()) {
        EXPECT_NE(cells->FindChild(language.name), nullptr) << language.name;
    }
    // The loop proves only that no language lacks a cell; the count also catches extra cells.
    EXPECT_EQ(cells->ChildCount(), 10);
}

TEST_F(ShippedLanguageWindowTest, TheNextCellSwitchesTheSceneToGermanAndOkKeepsIt) {
    ASSERT_EQ(TextOf(kTitle), "Choose your language");
    EXPECT_TRUE(driver_.Tap("Canvas/Language Container/Panel/Up"));
    Seconds(2);
    EXPECT_EQ(Engine().localization().CurrentName(), "Deutsch (Deutschland)");
    EXPECT_EQ(TextOf(kTitle), "Wähle deine Sprache");
    EXPECT_EQ(TextOf("Canvas/Language Container/Panel/List/Scroll View/Viewport/Content/"
                     "English (United States)/Name"),
              "English (United States)")
        << "the languages' own names stay";

    EXPECT_TRUE(driver_.Tap("Canvas/Language Container/Panel/OK"));
    Seconds(1);
    // The window stores the short code "de" under its own key, not the name that the service
    // reports.
    EXPECT_EQ(store_.GetString(zintra::LanguageScroller::kLanguageCodeKey), "de");
    EXPECT_EQ(Engine().Find(kWindow), nullptr);
}

}  // namespace
