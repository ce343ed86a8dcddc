/*
 * Measures the shipped texts with the real font, in each language, to find those that leave their
 * label's box, are broken inside a word or need a glyph the font lacks. Two tests load a scene,
 * switch the language and pass each text through CheckFit; one covers the texts keyed in the
 * scenes, the other those the game composes in code. The glyph test reads the language files
 * directly. Findings gather in a list and are reported together, so one run shows them all.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/RenderedTextSizes.h"
#include "challenge/ChallengeCaption.h"
#include "challenge/ShownPlayerName.h"
#include "platform/localization/KeyedText.h"
#include "platform/localization/Localization.h"
#include "platform/localization/Localize.h"
#include "platform/localization/LocalizeOptions.h"
#include "platform/reflection/Json.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RectGeometry.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/GameComponents.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;

// Values as long as a player plausibly sees them: the longest name a label
// shows, and the largest numbers a record holds.
const engine::ParameterValues kMeasuringValues = {
    {"PLAYERNAME", zintra::ShownPlayerName("Maximiliane Wolkenstein-Brandt")},
    {"BESTSCORE", "99999"},
    {"TOTALVISITS", "9999"},
    {"SUCCESS", "100"},
    {"VERSION", "10.10.100"},
};

// A text the game builds from a keyed format, at its longest, and its label.
struct BuiltText {
    std::string scene;
    std::string path;
    // A function rather than a finished string, because the text has to be built anew after each
    // switch of language.
    std::function<std::string()> text;
};

// Built by the game's own caption function, so a change to its format is measured too. The table
// asks for it with one level left and with none.
std::string LongestCaption(int levelsLeft) {
    return zintra::ChallengeCaption("Seagull Island - Chapter 30", 5, levelsLeft);
}

std::string DummyVideo(const char* key) {
    return engine::KeyedText(key, "", {{"ADSPROVIDER", "AdMob"}});
}

// One label may appear several times, once for each text it can show. A new text composed in code
// needs an entry here to be measured, as the scan of keyed labels does not see it.
const std::vector<BuiltText> kBuiltTexts = {
    {"Challenge", "Canvas/Panel Level Completed/Title",
     [] {
         return engine::KeyedText("LevelCompleted.Stage", "", {{"STAGE", "5"}, {"STAGES", "5"}});
     }},
    {"Challenge", "Canvas/Panel Level Completed/Hits",
     [] {
         return engine::KeyedText("LevelCompleted.Hits", "", {{"HITS", "99"}});
     }},
    {"Challenge", "Canvas/Panel Level Completed/Misses",
     [] {
         return engine::KeyedText("LevelCompleted.Misses", "", {{"MISSES", "99"}});
     }},
    {"Challenge", "Canvas/Clock/Caption Panel/Caption", [] { return LongestCaption(1); }},
    {"Challenge", "Canvas/Clock/Caption Panel/Caption", [] { return LongestCaption(0); }},
    {"Challenge", "Canvas/Level Info Container/Window/Chapter", [] { return LongestCaption(1); }},
    {"Menu", "Canvas/Dummy Ad Container/Panel/Message",
     [] { return DummyVideo("DummyAd.Playing"); }},
    {"Menu", "Canvas/Dummy Ad Container/Panel/Message",
     [] { return DummyVideo("DummyAd.Completed"); }},
    {"Menu", "Canvas/Dummy Ad Container/Panel/Message",
     [] { return DummyVideo("DummyAd.Skipped"); }},
    {"Menu", "Canvas/About Container/Panel/Volume/Level",
     [] { return engine::KeyedText("About.Muted", "", {}); }},
    {"Menu", "Canvas/About Container/Panel/Volume/Level", [] { return std::string("100 %"); }},
};

// A keyed text's place: the label that shows it and the key it shows.
struct KeyedLabel {
    // Null when the keyed component has no text to show it; CheckScene reports that instead of
    // measuring. The label belongs to the loaded scene and must not be kept past the next load.
    const engine::Text* label;
    std::string key;
};

std::string PathOf(const GameObject& object) {
    std::string path = object.name();
    // Stops below the topmost object, whose name is left out: a title in a panel of the canvas
    // gives "Canvas/Panel/Title", the form the scene paths above use.
    for (const GameObject* up = object.parent(); up != nullptr && up->parent() != nullptr;
         up = up->parent()) {
        path = up->name() + "/" + path;
    }
    return path;
}

// Every label of the scene with a key, and each drop-down option in the
// caption that shows it.
std::vector<KeyedLabel> KeyedLabels(const GameObject& root) {
    std::vector<KeyedLabel> labels;
    for (const auto* localize : root.GetComponentsInChildren<engine::Localize>()) {
        labels.push_back({localize->gameObject().GetComponent<engine::Text>(), localize->key});
    }
    for (const auto* options : root.GetComponentsInChildren<engine::LocalizeOptions>()) {
        const auto* dropdown = options->gameObject().GetComponent<engine::Dropdown>();
        // A drop-down shows its chosen option in the caption, so each option is measured there,
        // not in the opened list.
        const engine::Text* caption = dropdown != nullptr ? dropdown->caption.Get() : nullptr;
        for (const std::string& key : options->keys) {
            labels.push_back({caption, key});
        }
    }
    return labels;
}

// Window pixels per own unit when the canvas is drawn at its reference size.
engine::Vec2 ReferencePixels(const engine::Placement& placement) {
    // The length of each transformed axis, not a single matrix entry, so a rotation does not
    // matter: a quarter turn at half size has a = 0 and b = 0.5 and still gives 0.5.
    return {std::hypot(placement.toCanvas.a, placement.toCanvas.b),
            std::hypot(placement.toCanvas.c, placement.toCanvas.d)};
}

// The pieces the wrapping may not break: those between blanks and line feeds.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    // The added blank ends the last word, which would otherwise never be stored. "Level 5\nDone"
    // gives Level, 5 and Done.
    for (const char character : text + ' ') {
        if (character == ' ' || character == '\n') {
            // Doubled blanks and line feeds would otherwise yield empty words.
            if (!word.empty()) {
                words.push_back(word);
            }
            word.clear();
        } else {
            word += character;
        }
    }
    return words;
}

std::string Hex(char32_t character) {
    char buffer[16];
    // Pads to at least four digits, so é becomes U+00E9. The longest result, eight digits after
    // the prefix, still fits the buffer.
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(character));
    return buffer;
}

engine::Json Read(const fs::path& file) {
    std::ifstream in(file);
    return engine::Json::parse(in);
}

// The shipped scenes over the built assets, in every shipped language.
class TextFitTest : public testsupport::EngineFixture {
protected:
    TextFitTest() : EngineFixture({ZINTRA_BUILT_ASSETS}) {
        testsupport::RegisterGameComponents();
        store_.SetString("_Tutorial", "OK");
        Engine().SetSettings(&store_);
    }
    // The store is a member of this class and would be destroyed before the base's engine, so the
    // engine is ended here first.
    ~TextFitTest() override { engine_.reset(); }

    // One line for each text of the loaded scene that leaves its box, or
    // whose label is missing, in the given language.
    void CheckScene(const std::string& scene, const engine::Language& language,
                    std::vector<std::string>& misfits) {
        for (const KeyedLabel& keyed : KeyedLabels(Engine().SceneRoot())) {
            const std::string where = scene + ": " + keyed.key + " [" + language.code + "] ";
            if (keyed.label == nullptr) {
                misfits.push_back(where + "has no label to measure");
                continue;
            }
            const std::string place = PathOf(keyed.label->gameObject());
            // Looks the key up in the current language, which the caller must have set to
            // `language`; that argument only names it in the report.
            const auto text = Engine().localization().Text(keyed.key, kMeasuringValues);
            if (!text) {
                misfits.push_back(where + place + ": no language has the key");
                continue;
            }
            // A brace left after filling in the values means that kMeasuringValues lacks a name.
            // The text is still measured, so a misfit shows up in the same run.
            if (text->find('{') != std::string::npos) {
                misfits.push_back(where + place + ": a parameter without a measuring value");
            }
            CheckFit(*keyed.label, *text, where + place, misfits);
        }
    }

    void CheckFit(const engine::Text& label, const std::string& text, const std::string& where,
                  std::vector<std::string>& misfits) {
        const engine::Placement placement = engine::PlacementOf(label.gameObject());
        const engine::Vec2 pixels = ReferencePixels(placement);
        // Takes font and wrapping from the label itself, so the measurement follows the scene's
        // settings; only the text is exchanged.
        engine::sdl::TextStyle style = engine::sdl::LabelStyle(label, placement.size.x, pixels);
        style.text = text;
        const auto [width, height] = sizes_.Size(style);
        // Box and text are compared in pixels at the reference size. A box 300.6 wide may wrap at
        // 301, and a text 301 wide then passes, as the limit is 301.1.
        const float boxWidth = placement.size.x * pixels.x;
        const float boxHeight = placement.size.y * pixels.y;
        // A word wider than the box is broken inside, which the size alone
        // does not show.
        if (style.wrapWidth > 0) {
            for (const std::string& word : Words(text)) {
                engine::sdl::TextStyle alone = style;
                alone.text = word;
                // Measured without wrapping, the word gives its full width; with wrapping on, it
                // would be broken to fit and look narrow enough.
                alone.wrapWidth = 0;
                if (sizes_.Size(alone).first > style.wrapWidth) {
                    misfits.push_back(where + ": the word \"" + word + "\" is broken");
                }
            }
        }
        // Half a pixel: the wrapping width is the box's, rounded.
        if (width < 0 || static_cast<float>(width) > boxWidth + 0.5f ||
            static_cast<float>(height) > boxHeight + 0.5f) {
            // Reached for a negative width too, so a size that is no real measurement counts as a
            // misfit rather than as a tiny text.
            misfits.push_back(where + ": " + std::to_string(width) + "x" + std::to_string(height) +
                              " px in a box of " + std::to_string(std::lround(boxWidth)) + "x" +
                              std::to_string(std::lround(boxHeight)) + " at " +
                              std::to_string(label.fontSize) + " px");
        }
    }

    engine::MemorySettingsStore store_;
    apptest::RenderedTextSizes sizes_;
};

TEST_F(TextFitTest, EveryKeyedTextFitsItsBoxInEveryLanguage) {
    ASSERT_TRUE(sizes_.Ready());
    const std::vector<engine::Language> languages = Engine().localization().Languages();
    // A fixed number, to be changed when a language is added or dropped; it keeps a shortened list
    // from passing with fewer languages checked.
    ASSERT_EQ(languages.size(), 10U);
    std::vector<std::string> misfits;
    for (const std::string scene : {"Menu", "Challenge"}) {
        ASSERT_TRUE(Engine().LoadSceneNow(scene));
        for (const engine::Language& language : languages) {
            // Languages are selected by display name, while the reports use the shorter code. The
            // scene stays loaded during the switches, so each scene loads just once.
            ASSERT_TRUE(Engine().localization().SetCurrentLanguage(language.name));
            CheckScene(scene, language, misfits);
        }
    }
    std::string report;
    for (const std::string& misfit : misfits) {
        report += misfit + "\n";
    }
    EXPECT_TRUE(misfits.empty()) << misfits.size() << " texts leave their boxes:\n" << report;
}

TEST_F(TextFitTest, TheTextsTheGameBuildsFitTheirLabelsInEveryLanguage) {
    ASSERT_TRUE(sizes_.Ready());
    const std::vector<engine::Language> languages = Engine().localization().Languages();
    std::vector<std::string> misfits;
    for (const std::string scene : {"Menu", "Challenge"}) {
        ASSERT_TRUE(Engine().LoadSceneNow(scene));
        for (const engine::Language& language : languages) {
            ASSERT_TRUE(Engine().localization().SetCurrentLanguage(language.name));
            for (const BuiltText& built : kBuiltTexts) {
                if (built.scene != scene) {
                    continue;
                }
                const GameObject* object = Engine().SceneRoot().FindDescendant(built.path);
                const auto* label = object ? object->GetComponent<engine::Text>() : nullptr;
                // A path that no longer leads to a label ends the test at once: the table above
                // has to follow a label that is renamed or moved in the scene.
                ASSERT_NE(label, nullptr) << built.path;
                // The text is built at this point, after the language has been set.
                CheckFit(*label, built.text(), scene + ": [" + language.code + "] " + built.path,
                         misfits);
            }
        }
    }
    std::string report;
    for (const std::string& misfit : misfits) {
        report += misfit + "\n";
    }
    EXPECT_TRUE(misfits.empty()) << report;
}

TEST_F(TextFitTest, TheFontHasAGlyphForEveryCharacterOfEveryLanguage) {
    ASSERT_TRUE(sizes_.Ready());
    const fs::path assets = ZINTRA_BUILT_ASSETS;
    std::vector<std::string> missing;
    const std::vector<std::string> codes = Read(assets / "languages.json")["languages"];
    for (const std::string& code : codes) {
        const engine::Json table = Read(assets / "localization" / (code + ".json"));
        // Goes through the raw table rather than the labels, so texts no scene refers to are
        // covered as well.
        for (const auto& [key, text] : table["texts"].items()) {
            // Each text is tried in both weights, whichever its label uses, so turning a label
            // bold later needs no new check of the glyphs.
            for (const bool bold : {false, true}) {
                for (const char32_t character :
                     sizes_.MissingGlyphs(text.get<std::string>(), bold)) {
                    // The code point is written as a number because a character without a glyph
                    // may not be readable in the report either.
                    missing.push_back(code + " " + key + (bold ? " (bold) " : " ") +
                                      Hex(character));
                }
            }
        }
    }
    std::string report;
    for (const std::string& line : missing) {
        report += line + "\n";
    }
    EXPECT_TRUE(missing.empty()) << report;
}

}  // namespace
