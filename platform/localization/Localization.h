#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/localization/TextParameters.h"
#include "platform/localization/TranslationTable.h"

namespace engine {

class Resources;
class SettingsStore;
class ParameterProvider;
class LocalizedText;

// A language as the picker shows it and its code: "English (United States)",
// "en-US".
struct Language {
    std::string name;
    std::string code;
};

// Translated texts by key in the current language. The languages are the
// files localization/CODE.json named, in order, by languages.json
// ({"languages": ["en-US", ...]}); the first one's texts stand in for those a
// language lacks. The current language is stored by name under
// "Ixo Language"; at start the stored one is taken (its name, or its code),
// else the device's, else the first. Files are read when first needed; a
// missing or malformed one gives one error line and leaves its language out.
class Localization {
public:
    static constexpr std::string_view kStoredLanguageKey = "Ixo Language";
    using SettingsSource = std::function<SettingsStore&()>;

    Localization(Resources& resources, SettingsSource settings);

    const std::vector<Language>& Languages();
    bool HasLanguage(std::string_view name);
    // Empty while no language could be read.
    std::string CurrentName();
    std::string CurrentCode();
    // Makes the named language current and stores it; a name no language has
    // changes nothing and answers false. Texts are not re-localized here.
    bool SetCurrentLanguage(std::string_view name);
    // The device's language code from its locale ("de-DE"; "" when unknown).
    static std::string DeviceLanguage();

    // The key's text in the current language, else in the first language,
    // with its parameters filled in; none when no language has the key.
    std::optional<std::string> Text(std::string_view key);
    // The same, for texts the game builds itself: `values` come before the
    // providers' parameters.
    std::optional<std::string> Text(std::string_view key, const ParameterValues& values);

    // Providers are asked in the order they registered; the first value wins.
    // Registering twice keeps one registration and answers false.
    bool AddParameterProvider(const ParameterProvider& provider);
    void RemoveParameterProvider(const ParameterProvider& provider);
    bool HasParameterProvider(const ParameterProvider& provider) const;

    // Labels that show translated texts, while they are enabled.
    void AddText(LocalizedText& text);
    void RemoveText(LocalizedText& text);
    // Every registered label writes its text again.
    void RelocalizeAll();

private:
    void EnsureLoaded();
    std::vector<std::string> ListedCodes();
    void LoadTable(const std::string& code);
    void ReportKeyDifferences(const TranslationTable& table) const;
    std::optional<std::size_t> IndexOfName(std::string_view name) const;
    std::optional<std::size_t> IndexOfCode(std::string_view code) const;
    std::size_t StartLanguage() const;
    std::optional<std::size_t> DeviceLanguageIndex() const;
    std::optional<std::string> ParameterValue(const std::string& name,
                                              const ParameterValues& values) const;

    Resources& resources_;
    SettingsSource settings_;
    bool loaded_ = false;
    std::vector<TranslationTable> tables_;
    std::vector<Language> languages_;
    std::size_t current_ = 0;
    std::vector<const ParameterProvider*> providers_;
    std::vector<LocalizedText*> texts_;
};

}  // namespace engine
