/*
 * Checks the built language tables against each other and against the scenes, working on the JSON
 * files alone without starting an engine. The first code in languages.json is the reference: other
 * tables must have its keys and its parameters, and the scenes must carry its texts. The tests
 * share no state and may run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/reflection/Json.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = ZINTRA_BUILT_ASSETS;

engine::Json Read(const fs::path& file) {
    std::ifstream in(file);
    return engine::Json::parse(in);
}

// Leaves out entries whose value is not a string, so callers compare the size of "texts" as well
// to notice those.
std::set<std::string> Keys(const engine::Json& table) {
    std::set<std::string> keys;
    for (const auto& [key, text] : table["texts"].items()) {
        if (text.is_string()) {
            keys.insert(key);
        }
    }
    return keys;
}

// Every localized label and drop-down option of an object tree: its key and
// the text the scene gives it.
void CollectSceneKeys(const engine::Json& object, std::map<std::string, std::string>& keys) {
    // These two carry a value from one component to a later one of the same object, so Text has to
    // precede Localize, and Dropdown has to precede LocalizeOptions, in the component list.
    std::string sceneText;
    std::vector<std::string> options;
    for (const auto& component : object.value("components", engine::Json::array())) {
        if (component.value("type", "") == "Text") {
            sceneText = component.value("text", "");
        }
        if (component.value("type", "") == "Localize") {
            // The map keeps the first text seen for a key; a later label with the same key does
            // not replace it.
            keys.emplace(component.value("key", ""), sceneText);
        }
        if (component.value("type", "") == "Dropdown") {
            options = component.value("options", std::vector<std::string>{});
        }
        if (component.value("type", "") == "LocalizeOptions") {
            const auto optionKeys = component.value("keys", std::vector<std::string>{});
            for (std::size_t i = 0; i < optionKeys.size(); ++i) {
                // Keys and options pair by position. With three keys and two options the third
                // gets "(no option)", which then fails the comparison with the table and points to
                // the gap.
                keys.emplace(optionKeys[i], i < options.size() ? options[i] : "(no option)");
            }
        }
    }
    for (const auto& child : object.value("children", engine::Json::array())) {
        CollectSceneKeys(child, keys);
    }
}

TEST(ShippedTranslationsTest, EveryLanguageHasExactlyTheKeysOfTheFirst) {
    const engine::Json list = Read(kAssets / "languages.json");
    const std::vector<std::string> codes = list["languages"];
    ASSERT_FALSE(codes.empty());
    const std::set<std::string> reference =
        Keys(Read(kAssets / "localization" / (codes.front() + ".json")));
    std::set<std::string> names;
    for (const std::string& code : codes) {
        SCOPED_TRACE(code);
        const engine::Json table = Read(kAssets / "localization" / (code + ".json"));
        EXPECT_EQ(table["code"], code);
        // insert answers false for a name already taken, so two languages cannot share one display
        // name.
        EXPECT_TRUE(names.insert(table["name"].get<std::string>()).second);
        EXPECT_EQ(Keys(table), reference);
        // An extra key with a number as its value is invisible to Keys, but it still raises this
        // count above the reference.
        EXPECT_EQ(table["texts"].size(), reference.size()) << "a text that is not a string";
    }
    // The folder holds language files only, each of them listed: one the list
    // leaves out would never be shown.
    const std::set<std::string> shape = {"code", "name", "texts"};
    for (const auto& entry : fs::directory_iterator(kAssets / "localization")) {
        SCOPED_TRACE(entry.path().string());
        const std::string stem = entry.path().stem().string();
        // The file name without its extension has to be a listed code, so a stray file of another
        // kind fails here too.
        EXPECT_NE(std::find(codes.begin(), codes.end(), stem), codes.end());
        const engine::Json file = Read(entry.path());
        std::set<std::string> topLevel;
        for (const auto& [key, value] : file.items()) {
            topLevel.insert(key);
        }
        // Set equality rejects a missing top-level entry as well as an unknown one.
        EXPECT_EQ(topLevel, shape);
    }
}

// The scenes' own texts are the first language's, so they read the same
// before any table is loaded and without one.
// The names in braces of a text, "{PLAYERNAME}", in order.
std::vector<std::string> ParameterNames(const std::string& text) {
    std::vector<std::string> names;
    // "{HITS} of {STAGES}" gives HITS and STAGES. The search goes on one character after each
    // opening brace, and a brace that is never closed adds nothing.
    for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const auto close = text.find('}', open);
        if (close != std::string::npos) {
            names.push_back(text.substr(open + 1, close - open - 1));
        }
    }
    // Sorting lets a translation put its parameters in another order. Repeated names stay, so
    // using one twice instead of once is a difference.
    std::sort(names.begin(), names.end());
    return names;
}

// A translated parameter would never be filled in.
TEST(ShippedTranslationsTest, EveryTextKeepsTheParametersOfTheFirstLanguage) {
    const std::vector<std::string> codes = Read(kAssets / "languages.json")["languages"];
    const engine::Json reference =
        Read(kAssets / "localization" / (codes.front() + ".json"))["texts"];
    for (const std::string& code : codes) {
        const engine::Json texts = Read(kAssets / "localization" / (code + ".json"))["texts"];
        for (const auto& [key, text] : reference.items()) {
            // A key the translation lacks reads as an empty text and fails only if the reference
            // has parameters; the comparison of key sets covers the rest.
            EXPECT_EQ(ParameterNames(texts.value(key, "")), ParameterNames(text))
                << code << " " << key;
        }
    }
}

TEST(ShippedTranslationsTest, EveryKeyOfTheScenesHasTheScenesTextInTheFirstLanguage) {
    const engine::Json list = Read(kAssets / "languages.json");
    const engine::Json texts = Read(kAssets / "localization" /
                                    (list["languages"][0].get<std::string>() + ".json"))["texts"];
    for (const char* scene : {"Menu", "Challenge"}) {
        SCOPED_TRACE(scene);
        std::map<std::string, std::string> keys;
        const engine::Json data = Read(kAssets / "scenes" / (std::string(scene) + ".json"));
        for (const auto& object : data["objects"]) {
            CollectSceneKeys(object, keys);
        }
        // Without this, a scene whose layout no longer matches the collector would pass with
        // nothing compared.
        EXPECT_FALSE(keys.empty());
        for (const auto& [key, sceneText] : keys) {
            // The fallback "(no text)" makes a key absent from the table fail even where the
            // scene's own text is empty.
            EXPECT_EQ(texts.value(key, "(no text)"), sceneText) << key;
        }
    }
}

}  // namespace
