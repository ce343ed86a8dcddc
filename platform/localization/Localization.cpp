/*
 * Loads the language tables on first use and answers text lookups from them. Methods that need the
 * tables call EnsureLoaded first, which reads the list, loads each file, compares its keys with
 * the first table's and last picks the start language. From then on current_ is an index into
 * tables_, and languages_ keeps the same order. Providers and labels are held as plain pointers,
 * so each must be removed before it is destroyed.
 */
#include "platform/localization/Localization.h"

#include <algorithm>
#include <cctype>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/localization/DeviceLanguage.h"
#include "platform/localization/LocalizedText.h"
#include "platform/localization/ParameterProvider.h"
#include "platform/settings/SettingsStore.h"

namespace engine {
namespace {

// Beside the language files, not among them: that folder holds only files of
// one shape.
constexpr std::string_view kLanguageList = "languages.json";

// Texts of different length are unequal, so "de" does not match "de-DE". The casts are needed
// because tolower is undefined for negative char values.
bool SameLetters(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// "de-DE" and "de-AT" share "de".
std::string_view PrimaryLanguage(std::string_view code) {
    // Without a hyphen, find gives npos and substr keeps the whole code, so "el" stays "el".
    return code.substr(0, code.find('-'));
}

std::string JoinedKeys(const std::vector<std::string>& keys) {
    std::string joined;
    for (const auto& key : keys) {
        joined += (joined.empty() ? "" : ", ") + key;
    }
    return joined;
}

}  // namespace

// The settings source is kept as a function and called at each use, so constructing the service
// does not touch the store.
Localization::Localization(Resources& resources, SettingsSource settings)
    : resources_(resources), settings_(std::move(settings)) {}

const std::vector<Language>& Localization::Languages() {
    EnsureLoaded();
    return languages_;
}

bool Localization::HasLanguage(std::string_view name) {
    EnsureLoaded();
    return IndexOfName(name).has_value();
}

std::string Localization::CurrentName() {
    EnsureLoaded();
    // current_ is 0 even when no table was loaded, so the list must be checked before it is
    // indexed.
    return tables_.empty() ? std::string() : tables_[current_].name;
}

std::string Localization::CurrentCode() {
    EnsureLoaded();
    return tables_.empty() ? std::string() : tables_[current_].code;
}

bool Localization::SetCurrentLanguage(std::string_view name) {
    EnsureLoaded();
    const auto index = IndexOfName(name);
    if (!index) {
        Log::Error("No language named \"" + std::string(name) + "\": the language stays " +
                   CurrentName());
        return false;
    }
    current_ = *index;
    // The name is stored rather than the index, which would point to another language once
    // languages.json is reordered.
    settings_().SetString(kStoredLanguageKey, tables_[current_].name);
    return true;
}

std::string Localization::DeviceLanguage() {
    return DeviceLanguageCode();
}

std::optional<std::string> Localization::Text(std::string_view key) {
    return Text(key, {});
}

std::optional<std::string> Localization::Text(std::string_view key, const ParameterValues& values) {
    EnsureLoaded();
    // Looks in the current table, then in the first. If they are the same, a missing key is merely
    // looked up twice; with no tables, both indexes fail the size check.
    for (const std::size_t index : {current_, std::size_t{0}}) {
        if (index >= tables_.size()) {
            continue;
        }
        const auto found = tables_[index].texts.find(key);
        if (found != tables_[index].texts.end()) {
            // A key whose translation is an empty text counts as found, so the first language does
            // not stand in for it.
            return FillParameters(found->second, [this, &values](const std::string& name) {
                return ParameterValue(name, values);
            });
        }
    }
    return std::nullopt;
}

bool Localization::AddParameterProvider(const ParameterProvider& provider) {
    // Providers are told apart by address, so two equal objects count as two registrations.
    if (HasParameterProvider(provider)) {
        return false;
    }
    providers_.push_back(&provider);
    return true;
}

void Localization::RemoveParameterProvider(const ParameterProvider& provider) {
    std::erase(providers_, &provider);
}

bool Localization::HasParameterProvider(const ParameterProvider& provider) const {
    return std::find(providers_.begin(), providers_.end(), &provider) != providers_.end();
}

void Localization::AddText(LocalizedText& text) {
    if (std::find(texts_.begin(), texts_.end(), &text) == texts_.end()) {
        texts_.push_back(&text);
    }
}

void Localization::RemoveText(LocalizedText& text) {
    std::erase(texts_, &text);
}

void Localization::RelocalizeAll() {
    // A label's text can switch others off: walk a copy, and skip those that
    // left the list meanwhile.
    const std::vector<LocalizedText*> labels = texts_;
    for (LocalizedText* label : labels) {
        // The pointer is only compared until it is found in the live list, so a label that an
        // earlier one removed is not called. Labels added during the walk are not in the copy and
        // are not visited.
        if (std::find(texts_.begin(), texts_.end(), label) != texts_.end()) {
            label->Relocalize();
        }
    }
}

void Localization::EnsureLoaded() {
    if (loaded_) {
        return;
    }
    // Set before the work, so a call back into this object during loading does not start a second
    // load. Files that failed are not tried again later.
    loaded_ = true;
    for (const std::string& code : ListedCodes()) {
        LoadTable(code);
    }
    // Built from the tables that loaded, so a rejected file leaves no entry in the picker's list.
    for (const auto& table : tables_) {
        languages_.push_back({table.name, table.code});
    }
    // Table 0 is the reference and is not compared with itself. With no tables the loop does not
    // run, which ReportKeyDifferences relies on when it calls front().
    for (std::size_t i = 1; i < tables_.size(); ++i) {
        ReportKeyDifferences(tables_[i]);
    }
    current_ = StartLanguage();
    if (!tables_.empty()) {
        Log::Debug("Language: " + tables_[current_].name + " (device language \"" +
                   DeviceLanguage() + "\")");
    }
}

std::vector<std::string> Localization::ListedCodes() {
    const Json* list = resources_.Document(kLanguageList);
    if (list == nullptr) {
        return {};
    }
    const auto languages = list->find("languages");
    std::vector<std::string> codes;
    // Entries that are not strings are skipped without a message. A document of the wrong shape
    // and an empty list both end in the error line below.
    if (list->is_object() && languages != list->end() && languages->is_array()) {
        for (const auto& code : *languages) {
            if (code.is_string()) {
                codes.push_back(code.get<std::string>());
            }
        }
    }
    if (codes.empty()) {
        Log::Error(std::string(kLanguageList) + " lists no languages");
    }
    return codes;
}

void Localization::LoadTable(const std::string& code) {
    const std::string path = "localization/" + code + ".json";
    const Json* document = resources_.Document(path);
    if (document == nullptr) {
        return;
    }
    auto table = ReadTranslationTable(*document, path);
    if (!table) {
        return;
    }
    // The table listed first wins. A second one with the same name or code could not be reached by
    // that name or code, because the index lookups stop at the first match.
    if (IndexOfCode(table->code) || IndexOfName(table->name)) {
        Log::Error("Language file " + path + " repeats the language " + table->name);
        return;
    }
    tables_.push_back(std::move(*table));
}

// Compares with the first table in both directions and logs at most one line. If the first table
// has keys a and b and this one has b and c, then a is missing and c is stray. The table stays in
// use either way.
void Localization::ReportKeyDifferences(const TranslationTable& table) const {
    const auto& reference = tables_.front().texts;
    std::vector<std::string> missing;
    std::vector<std::string> stray;
    for (const auto& [key, text] : reference) {
        if (!table.texts.contains(key)) {
            missing.push_back(key);
        }
    }
    for (const auto& [key, text] : table.texts) {
        if (!reference.contains(key)) {
            stray.push_back(key);
        }
    }
    if (missing.empty() && stray.empty()) {
        return;
    }
    std::string line = "Language " + table.code;
    if (!missing.empty()) {
        line += " lacks texts shown in " + tables_.front().name + ": " + JoinedKeys(missing) + ";";
    }
    if (!stray.empty()) {
        line += " has texts no other language has: " + JoinedKeys(stray);
    }
    Log::Error(line);
}

std::optional<std::size_t> Localization::IndexOfName(std::string_view name) const {
    for (std::size_t i = 0; i < tables_.size(); ++i) {
        if (tables_[i].name == name) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> Localization::IndexOfCode(std::string_view code) const {
    for (std::size_t i = 0; i < tables_.size(); ++i) {
        // Codes match without regard to case, so "de-de" finds "de-DE", while IndexOfName needs
        // the exact name.
        if (SameLetters(tables_[i].code, code)) {
            return i;
        }
    }
    return std::nullopt;
}

std::size_t Localization::StartLanguage() const {
    const std::string stored = settings_().GetString(kStoredLanguageKey);
    if (!stored.empty()) {
        const auto byName = IndexOfName(stored);
        // The name is tried before the code, since SetCurrentLanguage stores names. A stored
        // "de-DE" that is no language's name is still found by its code.
        if (const auto index = byName ? byName : IndexOfCode(stored)) {
            return *index;
        }
        Log::Error("The stored language \"" + stored +
                   "\" is not shipped: the device's language stands in");
    }
    // With no tables this still gives 0, so users of current_ check for an empty list themselves.
    return DeviceLanguageIndex().value_or(0);
}

std::optional<std::size_t> Localization::DeviceLanguageIndex() const {
    const std::string device = DeviceLanguage();
    if (device.empty()) {
        return std::nullopt;
    }
    // The exact code goes first over the whole list. Otherwise a device set to "en-GB" would get
    // an "en-US" listed ahead of it.
    if (const auto exact = IndexOfCode(device)) {
        return exact;
    }
    // The first listed language with the same primary part wins: with "en-US" and "de-DE" loaded,
    // a device set to "de-AT" gets index 1.
    for (std::size_t i = 0; i < tables_.size(); ++i) {
        if (SameLetters(PrimaryLanguage(tables_[i].code), PrimaryLanguage(device))) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Localization::ParameterValue(const std::string& name,
                                                        const ParameterValues& values) const {
    if (auto given = GivenValue(values, name)) {
        return given;
    }
    for (const ParameterProvider* provider : providers_) {
        if (auto value = provider->ParameterValue(name)) {
            return value;
        }
    }
    // No value makes FillParameters leave the name in its braces.
    return std::nullopt;
}

}  // namespace engine
