#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "platform/Engine.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/ui/UiDriver.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using engine::Json;

constexpr double kFrameSeconds = 1.0 / 60.0;

Json ShippedMenu() {
    std::ifstream in(fs::path(ZINTRA_BUILT_ASSETS) / "scenes" / "Menu.json");
    return Json::parse(in);
}

// The component entry of that type, wherever it sits in the scene's tree.
Json* ComponentOf(Json& object, const std::string& type) {
    if (object.contains("components")) {
        for (Json& component : object["components"]) {
            if (component.value("type", "") == type) {
                return &component;
            }
        }
    }
    if (object.contains("children")) {
        for (Json& child : object["children"]) {
            if (Json* found = ComponentOf(child, type)) {
                return found;
            }
        }
    }
    return nullptr;
}

Json* ComponentIn(Json& scene, const std::string& type) {
    for (Json& object : scene["objects"]) {
        if (Json* found = ComponentOf(object, type)) {
            return found;
        }
    }
    return nullptr;
}

// A first start on the scene in `root`, answered the way a player answers it
// (OK, the help pages to the last, close), then the settings column and the side
// menu each opened once. Answers the stored "_Tutorial" at the end.
std::string StartOnce(const fs::path& root) {
    engine::MemorySettingsStore settings;
    engine::Engine engine({{root, ZINTRA_BUILT_ASSETS}});
    engine.SetSettings(&settings);
    if (!engine.LoadSceneNow("Menu")) {
        return "no scene";
    }
    engine::UiDriver driver(engine, [&engine] { engine.RunFrame(kFrameSeconds); });
    const auto run = [&engine](int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.RunFrame(kFrameSeconds);
        }
    };
    run(60);
    driver.Tap("Canvas/Language Container/Panel/OK");
    run(40);
    for (int page = 0; page < 10; ++page) {
        driver.Tap("Canvas/Help Container/Panel/Next");
        run(3);
    }
    driver.Tap("Canvas/Help Container/Panel/Close");
    run(60);
    driver.Tap("Canvas/Button Settings");
    run(60);
    driver.Swipe({100, 1300}, {1300, 1300}, 0.3);
    run(30);
    return settings.GetString("_Tutorial");
}

class RetypedShellTest : public testing::TestWithParam<const char*> {
protected:
    RetypedShellTest() { zintra::RegisterAllComponents(); }
    test_support::TempDirectory directory;
};

// Each field of a shell component given a value of another kind (or the
// empty reference) is an error line or a default; the first run and the
// menus still run without an exception escaping a frame.
TEST_P(RetypedShellTest, EveryFieldOfAnotherKindLeavesTheMenuRunning) {
    const Json shipped = ShippedMenu();
    {
        testsupport::LogCapture quiet;
        EXPECT_EQ(StartOnce(ZINTRA_BUILT_ASSETS), "OK") << "the shipped scene passes the first run";
    }
    Json probe = shipped;
    Json* component = ComponentIn(probe, GetParam());
    ASSERT_NE(component, nullptr) << GetParam();
    const Json replacements[] = {7, "x", nullptr, Json::array(), Json::object()};
    for (const auto& [field, value] : component->items()) {
        if (field == "type") {
            continue;
        }
        for (const Json& replacement : replacements) {
            if (value.type() == replacement.type()) {
                continue;
            }
            Json variant = shipped;
            (*ComponentIn(variant, GetParam()))[field] = replacement;
            fs::create_directories(directory.Path() / "scenes");
            std::ofstream(directory.Path() / "scenes" / "Menu.json") << variant.dump();
            testsupport::LogCapture log;
            EXPECT_NO_THROW(StartOnce(directory.Path())) << field << " = " << replacement.dump();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shell, RetypedShellTest,
                         testing::Values("SettingsManager", "ShowHideButtons", "SwipeDetector",
                                         "LanguageScroller", "ZintraHints",
                                         "HandlePrivacyConsent"));

}  // namespace
