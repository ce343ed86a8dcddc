/*
 * Checks and holds the site settings in use. FromFile starts from the built-in values and lets a
 * JSON member replace its own value only when it passes its check, so an unfit member costs one
 * value and an unreadable file costs all four. The copy in use sits behind CurrentSettings(),
 * which Current reads and Use overwrites. Use therefore has to run before code that copies the
 * values, such as the WebManager constructor.
 */
#include "net/SiteSettings.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "platform/Log.h"
#include "platform/reflection/Json.h"

namespace zintra {
namespace {

constexpr const char* kBuiltInWebsite = "http://127.0.0.1:8765/";

// `prefix` must be lower case, since only `text` is folded. The size test comes first because
// std::equal reads prefix.size() characters of `text` unchecked.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
               // tolower is undefined for a negative char, hence the cast.
               return std::tolower(static_cast<unsigned char>(c)) == lower;
           });
}

// No spaces or control characters anywhere: a URL that is one word.
bool IsOneWord(std::string_view text) {
    // The cast lets bytes above 0x7f pass; as signed chars they would be negative and count as
    // control characters.
    return std::none_of(text.begin(), text.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == '\x7f'; });
}

// An http or https URL whose host is not empty.
bool IsWebUrl(std::string_view url) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (StartsWithNoCase(url, scheme)) {
            const std::string_view rest = url.substr(scheme.size());
            // A slash right after the scheme means the host is empty, as in a URL with three
            // slashes in a row.
            return IsOneWord(url) && !rest.empty() && rest.front() != '/';
        }
    }
    return false;
}

bool IsMailUrl(std::string_view url) {
    // 7 is the length of "mailto:", so at least one character must follow it.
    return StartsWithNoCase(url, "mailto:") && url.size() > 7 && IsOneWord(url);
}

// With `from` "a/" and `to` "b/", "a/info/" becomes "b/info/", while "c/info/" comes back
// unchanged.
std::string MovedUnder(const std::string& url, const std::string& from, const std::string& to) {
    return url.starts_with(from) ? to + url.substr(from.size()) : url;
}

std::optional<engine::Json> ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        engine::Log::Error("Site settings " + file.string() +
                           " cannot be read: using the built-in site");
        return std::nullopt;
    }
    // With exceptions off, malformed text gives a discarded value, which is no object and so takes
    // the error path below.
    engine::Json json = engine::Json::parse(in, nullptr, false);
    if (!json.is_object()) {
        engine::Log::Error("Site settings " + file.string() +
                           " is not a JSON object: using the built-in site");
        return std::nullopt;
    }
    return json;
}

// The member's text when it is a string that `fits`; otherwise an error line
// and the built-in value.
template <class Fits>
void ReadMember(const engine::Json& json, const std::filesystem::path& file, const char* name,
                Fits fits, std::string& value) {
    const auto member = json.find(name);
    // The type test must precede get<std::string>(), which throws for other types.
    if (member != json.end() && member->is_string()) {
        if (auto fitting = fits(member->get<std::string>())) {
            value = std::move(*fitting);
            return;
        }
    }
    engine::Log::Error("Site settings " + file.string() + ": \"" + name +
                       "\" is missing or not a fitting URL; using " + value);
}

std::optional<std::string> WebUrlOrNone(std::string text) {
    return IsWebUrl(text) ? std::optional(std::move(text)) : std::nullopt;
}

std::optional<std::string> MailUrlOrNone(std::string text) {
    return IsMailUrl(text) ? std::optional(std::move(text)) : std::nullopt;
}

// Built on first use. Use assigns into this same object, so references from Current() stay valid
// and see the new values.
SiteSettings& CurrentSettings() {
    static SiteSettings current = SiteSettings::BuiltIn();
    return current;
}

}  // namespace

std::optional<std::string> SiteRootFrom(std::string_view url) {
    if (!IsWebUrl(url)) {
        return std::nullopt;
    }
    std::string root(url);
    if (!root.ends_with('/')) {
        root += '/';
    }
    return root;
}

SiteSettings SiteSettings::BuiltIn() {
    const std::string website = kBuiltInWebsite;
    return {website, "mailto:contact@zintra.example", website + "info/privacy/",
            website + "info/terms/"};
}

SiteSettings SiteSettings::FromFile(const std::filesystem::path& file) {
    SiteSettings settings = BuiltIn();
    const auto json = ReadJson(file);
    if (!json) {
        return settings;
    }
    // Members are read independently: a new website alone does not move the built-in pages;
    // WithWebsite does that.
    ReadMember(*json, file, "website", SiteRootFrom, settings.website);
    ReadMember(*json, file, "email", MailUrlOrNone, settings.email);
    ReadMember(*json, file, "privacy", WebUrlOrNone, settings.privacy);
    ReadMember(*json, file, "terms", WebUrlOrNone, settings.terms);
    return settings;
}

SiteSettings SiteSettings::WithWebsite(const std::string& root) const {
    return {root, email, MovedUnder(privacy, website, root), MovedUnder(terms, website, root)};
}

const SiteSettings& SiteSettings::Current() {
    return CurrentSettings();
}

void SiteSettings::Use(SiteSettings settings) {
    CurrentSettings() = std::move(settings);
}

}  // namespace zintra
