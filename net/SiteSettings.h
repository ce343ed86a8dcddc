#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zintra {

// Where the maker's web site, contact address and pages are: settings of the
// deployment, read by the app from the site file beside the assets. The
// statistics client takes its defaults from the current settings.
struct SiteSettings {
    // Root of the site and base of the statistics endpoint, ending in "/".
    std::string website;
    // A "mailto:" URL.
    std::string email;
    std::string privacy;
    std::string terms;

    // The values a deployment without a site file uses.
    static SiteSettings BuiltIn();
    // The file's values; a member that is missing or unfit keeps its built-in
    // value, and a file that cannot be read gives the built-in settings, each
    // with an error line.
    static SiteSettings FromFile(const std::filesystem::path& file);

    // The same site under another root: pages that lie under the current root
    // move with it, others stay where they are.
    SiteSettings WithWebsite(const std::string& root) const;

    static const SiteSettings& Current();
    static void Use(SiteSettings settings);

    friend bool operator==(const SiteSettings&, const SiteSettings&) = default;
};

// An http or https URL with a host, as a site root ending in "/" (added when
// missing); none for anything else.
std::optional<std::string> SiteRootFrom(std::string_view url);

}  // namespace zintra
