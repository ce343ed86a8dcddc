/*
 * Checks the localization service from the files it reads up to the labels it fills. The fixture
 * writes a language list and language files into a temporary folder and builds a service over them
 * on first use, so files, locale and stored settings must be in place before that. Later tests run
 * a whole engine over the same files and follow a language switch into texts, dropdown options and
 * pictures. The first part covers the choice of language, damaged files and the parameters in
 * braces.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/EngineComponents.h"
#include "platform/Resources.h"
#include "platform/localization/DeviceLanguage.h"
#include "platform/localization/Localization.h"
#include "platform/localization/Localize.h"
#include "platform/localization/LocalizeOptions.h"
#include "platform/localization/LocalizePicture.h"
#include "platform/localization/ParameterProvider.h"
#include "platform/localization/TextParameters.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/RetypedMembers.h"
#include "support/TempDirectory.h"

namespace {

// Gives the file's content as JSON text, so tests can write it as it is or leave out and damage
// entries.
std::string LanguageFile(const std::string& name, const std::string& code,
                         const engine::Json& texts) {
    return engine::Json{{"name", name}, {"code", code}, {"texts", texts}}.dump();
}

// The three languages share the same keys, so a text in the wrong language or a missing key shows
// at once. Hello carries a parameter for the provider tests.
const std::string kEnglish =
    LanguageFile("English (United States)", "en-US",
                 {{"Title", "Players"}, {"Close", "Close"}, {"Hello", "Hello, {NAME}!"}});
const std::string kGerman =
    LanguageFile("Deutsch (Deutschland)", "de-DE",
                 {{"Title", "Spieler"}, {"Close", "Schließen"}, {"Hello", "Hallo, {NAME}!"}});
const std::string kGreek =
    LanguageFile("Ελληνικά (Ελλάδα)", "el-GR",
                 {{"Title", "Παίκτες"}, {"Close", "Κλείσιμο"}, {"Hello", "Γεια σου, {NAME}!"}});

// The locale variables, set for one test and restored after it.
class LocaleGuard {
public:
    // Each variable is saved and then cleared, so the machine's own locale cannot choose the start
    // language. An empty optional records that a variable was unset, which is not the same as set
    // to an empty text.
    LocaleGuard() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    // Entry i of saved_ belongs to entry i of kNames. A variable that was unset is removed again
    // rather than set to an empty value.
    ~LocaleGuard() {
        for (std::size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i]) {
                setenv(kNames[i], saved_[i]->c_str(), 1);
            } else {
                unsetenv(kNames[i]);
            }
        }
    }
    // A copy would restore the environment a second time, at a moment of its own.
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

    // Setting LANG is enough because the constructor cleared LC_ALL and LC_MESSAGES, which take
    // precedence over it.
    static void SetLang(const std::string& locale) { setenv("LANG", locale.c_str(), 1); }

private:
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved_;
};

// Language files in a folder of their own, and a service over them.
class LocalizationTest : public testing::Test {
protected:
    // The stream is a temporary, so the file is flushed and closed when the statement ends and can
    // be read at once.
    void Write(const std::string& name, const std::string& content) {
        std::filesystem::create_directories(folder_.Path() / "localization");
        std::ofstream(folder_.Path() / "localization" / name) << content;
    }
    // Takes the value as raw JSON: ["en-US"] becomes {"languages": ["en-US"]}. This lets a test
    // order the languages freely or list none.
    void WriteList(const std::string& list) {
        std::ofstream(folder_.Path() / "languages.json") << R"({"languages": )" + list + "}";
    }
    // All three files are written whatever the list says, so a test can check that an unlisted
    // file is not offered.
    void WriteLanguages(const std::string& list, const std::string& german = kGerman) {
        WriteList(list);
        Write("en-US.json", kEnglish);
        Write("de-DE.json", german);
        Write("el-GR.json", kGreek);
    }
    // Built on the first call, after the test has written its files. Resetting service_ makes the
    // next call build a new service that reads files, locale and store again, which is how tests
    // imitate a new start; the store keeps its values meanwhile.
    engine::Localization& Service() {
        if (!service_) {
            resources_.emplace(std::vector<std::filesystem::path>{folder_.Path()});
            service_.emplace(*resources_, [this]() -> engine::SettingsStore& { return store_; });
        }
        return *service_;
    }

    // Declared first, so the locale is cleared before anything else is built and restored after
    // all else is gone.
    LocaleGuard locale_;
    testsupport::LogCapture log_;
    test_support::TempDirectory folder_;
    engine::MemorySettingsStore store_;
    // Must stand before service_, which holds a reference to it: members are destroyed in reverse
    // order, so the service goes first.
    std::optional<engine::Resources> resources_;
    std::optional<engine::Localization> service_;
};

// Joins name and code into one string per language, so a single comparison covers both values and
// the order.
std::vector<std::string> Names(const std::vector<engine::Language>& languages) {
    std::vector<std::string> names;
    names.reserve(languages.size());
    for (const auto& language : languages) {
        names.push_back(language.name + " " + language.code);
    }
    return names;
}

// The list puts Greek before German to show that its order counts, not the alphabet or the order
// of writing.
TEST_F(LocalizationTest, TheListedFilesAreTheLanguagesInTheirOrder) {
    WriteLanguages(R"(["en-US", "el-GR", "de-DE"])");
    EXPECT_EQ(Names(Service().Languages()),
              (std::vector<std::string>{"English (United States) en-US", "Ελληνικά (Ελλάδα) el-GR",
                                        "Deutsch (Deutschland) de-DE"}));
    EXPECT_TRUE(Service().HasLanguage("Deutsch (Deutschland)"));
    // Only the full name matches; a part of it such as "Deutsch" does not.
    EXPECT_FALSE(Service().HasLanguage("Deutsch"));
    // Nothing is stored and the locale is cleared, so the first listed language is chosen.
    EXPECT_EQ(Service().CurrentName(), "English (United States)");
    EXPECT_EQ(Service().Text("Title"), "Players");
    // An unknown key gives no value rather than an empty text, so a caller can keep what it has.
    EXPECT_EQ(Service().Text("Nowhere"), std::nullopt);
    EXPECT_TRUE(log_.errors.empty());
}

// The encoding after the dot and the modifier after the at sign are dropped and the underscore
// becomes a hyphen: de_DE.UTF-8 gives de-DE. C and POSIX name no language and give an empty code,
// with or without an encoding.
TEST(DeviceLanguageTest, TheLocaleNamesTheLanguage) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"de_DE.UTF-8", "de-DE"},
        {"el_GR@euro", "el-GR"},
        {"pt_BR", "pt-BR"},
        {"ru", "ru"},
        {"C", ""},
        {"C.UTF-8", ""},
        {"POSIX", ""},
        {"", ""},
    };
    for (const auto& [locale, code] : cases) {
        EXPECT_EQ(engine::LanguageCodeOfLocale(locale), code) << locale;
    }
}

// Each case is a new start with its own stored value and locale.
TEST_F(LocalizationTest, TheStartLanguageIsTheStoredOneElseTheDevicesElseTheFirst) {
    struct Case {
        std::string what;
        std::optional<std::string> stored;
        std::string locale;
        std::string expected;
        bool error;
    };
    // A stored name or code wins over the device. Without one, the device's language is matched,
    // by language alone if the country differs: de-AT is not listed, so de-DE is taken. If nothing
    // fits, the first in the list is used.
    const Case cases[] = {
        {"stored by name", "Deutsch (Deutschland)", "el_GR.UTF-8", "de-DE", false},
        {"stored by code", "el-GR", "de_DE.UTF-8", "el-GR", false},
        {"nothing stored: the device's", std::nullopt, "de_DE.UTF-8", "de-DE", false},
        {"the device's language in another country", std::nullopt, "de_AT.UTF-8", "de-DE", false},
        {"a device language not shipped", std::nullopt, "fr_FR.UTF-8", "en-US", false},
        {"no device language", std::nullopt, "C.UTF-8", "en-US", false},
        {"stored one not shipped: the device's", "pt-BR", "el_GR.UTF-8", "el-GR", true},
        {"stored one not shipped, device's neither", "Klingon", "fr_FR", "en-US", true},
    };
    WriteLanguages(R"(["en-US", "de-DE", "el-GR"])");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LocaleGuard::SetLang(c.locale);
        if (c.stored) {
            store_.SetString("Ixo Language", *c.stored);
        } else {
            store_.Delete("Ixo Language");
        }
        log_.errors.clear();
        // The start language is chosen by a new service, so the old one must go after locale and
        // store are set.
        service_.reset();
        EXPECT_EQ(Service().CurrentCode(), c.expected);
        // Only a stored language that is not available is an error; an unknown device language
        // falls back silently.
        EXPECT_EQ(log_.errors.size(), c.error ? 1U : 0U);
        // Starting never rewrites what was stored.
        EXPECT_EQ(store_.Has("Ixo Language"), c.stored.has_value());
    }
}

// A change must reach the service and the store together, and a refused one must reach neither.
TEST_F(LocalizationTest, SettingTheLanguageStoresItsNameAndAnUnknownNameChangesNothing) {
    WriteLanguages(R"(["en-US", "de-DE"])");
    EXPECT_TRUE(Service().SetCurrentLanguage("Deutsch (Deutschland)"));
    EXPECT_EQ(Service().CurrentCode(), "de-DE");
    EXPECT_EQ(store_.GetString("Ixo Language"), "Deutsch (Deutschland)");
    EXPECT_EQ(Service().Text("Close"), "Schließen");

    // The Greek file exists in the folder but is not in the list, so its name is unknown to the
    // service.
    EXPECT_FALSE(Service().SetCurrentLanguage("Ελληνικά (Ελλάδα)"));
    EXPECT_EQ(Service().CurrentCode(), "de-DE");
    EXPECT_EQ(store_.GetString("Ixo Language"), "Deutsch (Deutschland)");
    EXPECT_EQ(log_.errors.size(), 1U);

    // The next start takes the stored language.
    service_.reset();
    EXPECT_EQ(Service().CurrentName(), "Deutsch (Deutschland)");
}

// Each case damages only the German file. A file that cannot be read or lacks its name and code
// drops the language; one with a faulty text keeps the language and loses just that text.
TEST_F(LocalizationTest, ABadLanguageFileGivesOneErrorLineAndTheRestWorks) {
    // The damaged file, the codes that must remain, and the texts for Close and Title at the
    // start.
    struct Case {
        std::string what;
        std::string german;
        std::vector<std::string> languages;
        std::string close;
        std::string title;
    };
    const Case cases[] = {
        {"missing", "", {"en-US", "el-GR"}, "Close", "Players"},
        {"malformed", R"({"name": "Deutsch", "code": )", {"en-US", "el-GR"}, "Close", "Players"},
        {"not a language file",
         R"({"texts": {"Close": "Zu"}})",
         {"en-US", "el-GR"},
         "Close",
         "Players"},
        {"lacking a key and carrying a stray one",
         LanguageFile("Deutsch (Deutschland)", "de-DE",
                      {{"Close", "Schließen"}, {"Hello", "Hallo, {NAME}!"}, {"Extra", "Mehr"}}),
         {"en-US", "de-DE", "el-GR"},
         "Schließen",
         "Players"},
        {"a text that is no string",
         LanguageFile("Deutsch (Deutschland)", "de-DE",
                      {{"Close", "Schließen"}, {"Hello", "Hallo, {NAME}!"}, {"Title", 7}}),
         {"en-US", "de-DE", "el-GR"},
         "Schließen",
         "Players"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteLanguages(R"(["en-US", "de-DE", "el-GR"])", c.german);
        // WriteLanguages writes a German file in each round, so for the missing case it is removed
        // again.
        if (c.german.empty()) {
            std::filesystem::remove(folder_.Path() / "localization" / "de-DE.json");
        }
        log_.errors.clear();
        // The previous round stored Greek by its switch at the end, and a stored language would
        // win over the device's German.
        store_.Delete("Ixo Language");
        service_.reset();
        LocaleGuard::SetLang("de_DE.UTF-8");
        std::vector<std::string> codes;
        for (const auto& language : Service().Languages()) {
            codes.push_back(language.code);
        }
        EXPECT_EQ(codes, c.languages);
        EXPECT_EQ(Service().Text("Close"), c.close);
        // Title shows the fallback: with German running, a key that is missing or holds the number
        // 7 is answered from English with "Players", while Close still reads "Schließen". Where
        // German was dropped, both texts are English.
        EXPECT_EQ(Service().Text("Title"), c.title);
        EXPECT_TRUE(Service().SetCurrentLanguage("Ελληνικά (Ελλάδα)"));
        EXPECT_EQ(Service().Text("Close"), "Κλείσιμο");
        // One line for the whole file, even when it both lacks a key and carries a stray one, and
        // the switch to Greek adds none.
        EXPECT_EQ(log_.errors.size(), 1U);
    }
}

// Each value of a language file or of the list given another kind: an error
// line at most, never an exception; a spoilt German file leaves English
// working, a spoilt list leaves whichever languages it still names.
TEST_F(LocalizationTest, EveryValueOfAnotherKindInTheFilesLeavesTheRestWorking) {
    const engine::Json german = engine::Json::parse(kGerman);
    const engine::Json list = engine::Json::parse(R"({"languages": ["en-US", "de-DE"]})");
    // Starts a new service with German stored, so the damaged data is in play from the start, and
    // then asks for English. The result of the switch is not checked, because a damaged list may
    // no longer offer English.
    const auto closeText = [this]() -> std::optional<std::string> {
        service_.reset();
        store_.SetString("Ixo Language", "Deutsch (Deutschland)");
        Service().SetCurrentLanguage("English (United States)");
        return Service().Text("Close");
    };
    // Each variant is the German file with one value changed to another kind; where names the
    // changed spot in a failure message.
    for (const auto& variant : testsupport::EachMemberRetyped(german)) {
        WriteLanguages(R"(["en-US", "de-DE"])", variant.document.dump());
        EXPECT_EQ(closeText(), "Close") << variant.where;
    }
    for (const auto& variant : testsupport::EachMemberRetyped(list)) {
        // Writes intact language files together with an empty list, which the next line overwrites
        // with the damaged one, so the list alone is at fault.
        WriteLanguages("[]");
        std::ofstream(folder_.Path() / "languages.json") << variant.document.dump();
        // The text itself is not compared, since the languages that remain depend on which entry
        // was damaged.
        EXPECT_NO_THROW(closeText()) << variant.where;
    }
}

// A name is replaced only if it stands between a pair of braces and the lookup knows it. All else
// is copied unchanged, including empty braces and a brace that is never closed, so "{NAME" stays
// as it is.
TEST(TextParametersTest, NamesInBracesAreFilledAndUnknownOnesStay) {
    const auto lookUp = [](const std::string& name) -> std::optional<std::string> {
        if (name == "NAME") {
            return "Anna";
        }
        if (name == "SCORE") {
            return "120";
        }
        return std::nullopt;
    };
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Hello, {NAME}!", "Hello, Anna!"},
        {"{NAME}{SCORE}", "Anna120"},
        {"{SCORE} points, {SCORE} again", "120 points, 120 again"},
        {"{UNKNOWN} stays", "{UNKNOWN} stays"},
        {"{} stays", "{} stays"},
        {"open { brace", "open { brace"},
        {"close } brace {NAME}", "close } brace Anna"},
        {"{NAME", "{NAME"},
        {"Γεια σου, {NAME}", "Γεια σου, Anna"},
        {"", ""},
    };
    for (const auto& [text, filled] : cases) {
        EXPECT_EQ(engine::FillParameters(text, lookUp), filled) << text;
    }
}

// Answers one name with one value and has no answer for others, so two of them with the same name
// show which is asked first.
class FixedProvider : public engine::ParameterProvider {
public:
    FixedProvider(std::string name, std::string value)
        : name_(std::move(name)), value_(std::move(value)) {}
    std::optional<std::string> ParameterValue(const std::string& name) const override {
        return name == name_ ? std::optional<std::string>(value_) : std::nullopt;
    }

private:
    std::string name_;
    std::string value_;
};

// The order of registration decides, not the order of creation: second is added first, so Ben is
// the answer until it is removed, and then Anna takes over.
TEST_F(LocalizationTest, ProvidersAnswerInTheOrderTheyRegisteredWhileRegistered) {
    WriteLanguages(R"(["en-US"])");
    const FixedProvider first("NAME", "Anna");
    const FixedProvider second("NAME", "Ben");
    EXPECT_EQ(Service().Text("Hello"), "Hello, {NAME}!");
    EXPECT_TRUE(Service().AddParameterProvider(second));
    EXPECT_TRUE(Service().AddParameterProvider(first));
    // Adding a provider twice is refused; otherwise the single removal below would leave it
    // registered.
    EXPECT_FALSE(Service().AddParameterProvider(second));
    EXPECT_EQ(Service().Text("Hello"), "Hello, Ben!");
    Service().RemoveParameterProvider(second);
    EXPECT_FALSE(Service().HasParameterProvider(second));
    EXPECT_EQ(Service().Text("Hello"), "Hello, Anna!");
    Service().RemoveParameterProvider(first);
    // With no provider left the parameter stays visible in the text.
    EXPECT_EQ(Service().Text("Hello"), "Hello, {NAME}!");
}

TEST_F(LocalizationTest, ValuesTheGameGivesComeBeforeTheProviders) {
    WriteLanguages(R"(["en-US", "de-DE"])");
    const FixedProvider provider("NAME", "Anna");
    Service().AddParameterProvider(provider);
    ASSERT_TRUE(Service().SetCurrentLanguage("Deutsch (Deutschland)"));
    EXPECT_EQ(Service().Text("Hello", {{"NAME", "Ben"}}), "Hallo, Ben!");
    // A given value with another name does not block the providers, so NAME is still filled with
    // Anna.
    EXPECT_EQ(Service().Text("Hello", {{"OTHER", "Ben"}}), "Hallo, Anna!");
    // Parameter values cannot make up for a missing key; the result is still no text.
    EXPECT_EQ(Service().Text("Nowhere", {{"NAME", "Ben"}}), std::nullopt);
}

// Labels in a running engine over the same files.
class LocalizeTest : public LocalizationTest {
protected:
    // The files are written before the engine is created, because its localization service reads
    // them from the folder passed in the configuration.
    LocalizeTest() {
        engine::RegisterEngineComponents();
        WriteLanguages(R"(["en-US", "de-DE", "el-GR"])");
        engine_.emplace(engine::Engine::Config{{folder_.Path()}});
    }
    ~LocalizeTest() override { engine_.reset(); }

    // The object is kept inactive until text and key are set, so that Localize finds both when it
    // is first enabled. On an active object it would be enabled as soon as it was added, before
    // its key was known.
    engine::Text& Label(const std::string& key, const std::string& sceneText,
                        engine::GameObject* parent = nullptr) {
        engine::GameObject* object = engine_->CreateObject(key, parent);
        object->SetActive(false);
        auto* label = object->AddComponent<engine::Text>();
        label->text = sceneText;
        object->AddComponent<engine::Localize>()->key = key;
        object->SetActive(true);
        return *label;
    }
    // The engine's own service, separate from the one that Service() builds; the labels listen to
    // this one.
    engine::Localization& Running() { return engine_->localization(); }

    std::optional<engine::Engine> engine_;
};

// Covers both moments at which a label is filled: when it is enabled, and when RelocalizeAll runs
// while it is active. Setting the language alone is not relied on to change a label.
TEST_F(LocalizeTest, LabelsShowTheCurrentLanguageAtEnableAndAfterEverySwitch) {
    engine::GameObject* window = engine_->CreateObject("Window");
    engine::Text& title = Label("Title", "Players", window);
    engine::Text& close = Label("Close", "Close", window);
    // This key is in no language, so the label must keep the scene's text through each switch.
    engine::Text& unknown = Label("No Such Key", "As the scene wrote it", window);
    const FixedProvider name("NAME", "Anna");
    Running().AddParameterProvider(name);
    // Created after the provider is registered, as the label is filled on enabling and would
    // otherwise show {NAME}.
    engine::Text& hello = Label("Hello", "", window);
    EXPECT_EQ(hello.text, "Hello, Anna!");

    window->SetActive(false);
    ASSERT_TRUE(Running().SetCurrentLanguage("Ελληνικά (Ελλάδα)"));
    Running().RelocalizeAll();
    // Closed windows keep their text until they open again.
    EXPECT_EQ(title.text, "Players");
    // No second RelocalizeAll is needed: enabling the window fetches the texts of the current
    // language.
    window->SetActive(true);
    EXPECT_EQ(title.text, "Παίκτες");
    EXPECT_EQ(hello.text, "Γεια σου, Anna!");

    ASSERT_TRUE(Running().SetCurrentLanguage("Deutsch (Deutschland)"));
    Running().RelocalizeAll();
    EXPECT_EQ(title.text, "Spieler");
    EXPECT_EQ(close.text, "Schließen");
    EXPECT_EQ(hello.text, "Hallo, Anna!");
    EXPECT_EQ(unknown.text, "As the scene wrote it");
    // The provider is local to this test while the engine lives until the fixture is destroyed, so
    // it is taken out here.
    Running().RemoveParameterProvider(name);
}

// Keys belong to options by position: the first has a known key, the second an unknown one and the
// third none. Only the first may change, and the other two keep the scene's text.
TEST_F(LocalizeTest, DropDownOptionsWithAKeyFollowTheLanguageAndTheCaptionWithThem) {
    engine::GameObject* object = engine_->CreateObject("Mode");
    object->SetActive(false);
    engine::GameObject* captionObject = engine_->CreateObject("Caption", object);
    auto* caption = captionObject->AddComponent<engine::Text>();
    auto* list = object->AddComponent<engine::Dropdown>();
    list->options = {"Players", "Kept", "No key"};
    list->caption = caption;
    object->AddComponent<engine::LocalizeOptions>()->keys = {"Title", "No Such Key"};
    object->SetActive(true);
    EXPECT_EQ(caption->text, "Players");

    ASSERT_TRUE(Running().SetCurrentLanguage("Deutsch (Deutschland)"));
    Running().RelocalizeAll();
    EXPECT_EQ(list->options, (std::vector<std::string>{"Spieler", "Kept", "No key"}));
    // The caption is a copy of the chosen option's text, so it has to be refreshed along with the
    // list.
    EXPECT_EQ(caption->text, "Spieler");
}

TEST_F(LocalizeTest, ALocalizeWithoutALabelLogsAndDestroyedLabelsAreNotReached) {
    engine::GameObject* bare = engine_->CreateObject("Bare");
    // The object is active, so the component is enabled at once and reports the missing label,
    // naming the object.
    bare->AddComponent<engine::Localize>()->key = "Title";
    EXPECT_TRUE(log_.HasError("Localize on Bare finds no text label"));

    engine::Text& gone = Label("Title", "Players");
    engine::Text& kept = Label("Close", "Close");
    engine_->Destroy(&gone.gameObject());
    // A frame is run so that the destruction is carried out before the texts are refreshed.
    engine_->RunFrame(1.0 / 60.0);
    ASSERT_TRUE(Running().SetCurrentLanguage("Deutsch (Deutschland)"));
    // The sanitizer build catches a write into the destroyed label.
    Running().RelocalizeAll();
    EXPECT_EQ(kept.text, "Schließen");
}

// The pattern's {CODE} is replaced by the current code, so en-US leads to Flags/en-US. Just two
// flags are copied into the folder; Greek has none on purpose.
TEST_F(LocalizeTest, APictureFollowsTheLanguageAndAMissingOneLeavesItAsItWas) {
    std::filesystem::create_directories(folder_.Path() / "Flags");
    const std::filesystem::path dot = ZINTRA_TEST_FIXTURES "/platform/Sprites/Dot.png";
    std::filesystem::copy_file(dot, folder_.Path() / "Flags" / "en-US.png");
    std::filesystem::copy_file(dot, folder_.Path() / "Flags" / "de-DE.png");
    engine::GameObject* object = engine_->CreateObject("Flag");
    object->SetActive(false);
    auto* image = object->AddComponent<engine::Image>();
    // The pattern is set while the object is inactive, so the first enable already finds the right
    // picture.
    object->AddComponent<engine::LocalizePicture>()->pattern = "Flags/{CODE}";
    object->SetActive(true);
    ASSERT_NE(image->picture, nullptr);
    EXPECT_EQ(image->picture->path, "Flags/en-US");

    ASSERT_TRUE(Running().SetCurrentLanguage("Deutsch (Deutschland)"));
    Running().RelocalizeAll();
    EXPECT_EQ(image->picture->path, "Flags/de-DE");
    ASSERT_TRUE(Running().SetCurrentLanguage("Ελληνικά (Ελλάδα)"));
    Running().RelocalizeAll();
    // There is no el-GR picture, so the German one stays rather than leaving the image empty.
    EXPECT_EQ(image->picture->path, "Flags/de-DE");
}

}  // namespace
