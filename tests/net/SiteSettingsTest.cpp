/*
 * Checks how the site's links are read from a JSON file, moved to another root and taken up by a
 * new WebManager. A file that is no use as a whole gives the built-in site, while one unfit member
 * falls back alone; both leave an error line. The fixture writes its texts into a temporary folder
 * and captures the log. The settings in use are shared by the whole process, so the test that
 * changes them puts the built-in ones back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "net/NetFixture.h"
#include "net/SiteSettings.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace {

using zintra::SiteRootFrom;
using zintra::SiteSettings;

class SiteSettingsTest : public testing::Test {
protected:
    // Each call overwrites the same file. The stream is a temporary that closes at the end of its
    // statement, so the text is on disk before the path is returned.
    std::filesystem::path Write(const std::string& text) {
        const auto file = folder_.Path() / "site.json";
        std::ofstream(file) << text;
        return file;
    }

    test_support::TempDirectory folder_;
    testsupport::LogCapture log_;
};

TEST_F(SiteSettingsTest, TheShippedFileHoldsTheBuiltInSite) {
    const SiteSettings shipped =
        SiteSettings::FromFile(std::filesystem::path(ZINTRA_BUILT_ASSETS) / "site.json");
    EXPECT_EQ(shipped, SiteSettings::BuiltIn());
    EXPECT_EQ(shipped.website, "http://127.0.0.1:8765/");
    EXPECT_EQ(shipped.privacy, "http://127.0.0.1:8765/info/privacy/");
    EXPECT_EQ(shipped.terms, "http://127.0.0.1:8765/info/terms/");
    EXPECT_TRUE(shipped.email.starts_with("mailto:"));
    EXPECT_TRUE(log_.errors.empty());
}

TEST_F(SiteSettingsTest, AFileThatCannotBeUsedGivesTheBuiltInSite) {
    // In turn: empty, cut off in the middle, and two texts that are valid JSON but not an object.
    for (const char* text : {"", "{ \"website\": ", "[1, 2]", "\"http://a/\""}) {
        // Without this the lines of earlier texts would add up and the count of one would fail
        // from the second text on.
        log_.errors.clear();
        EXPECT_EQ(SiteSettings::FromFile(Write(text)), SiteSettings::BuiltIn()) << text;
        EXPECT_EQ(log_.errors.size(), 1u) << text;
    }
    log_.errors.clear();
    EXPECT_EQ(SiteSettings::FromFile(folder_.Path() / "missing.json"), SiteSettings::BuiltIn());
    EXPECT_TRUE(log_.HasError("missing.json cannot be read"));
}

TEST_F(SiteSettingsTest, AnUnfitMemberKeepsItsBuiltInValueAndTheOthersAreRead) {
    const SiteSettings read = SiteSettings::FromFile(Write(R"({
        "website": "https://games.example.org/zintra",
        "email": "info@example.org",
        "privacy": 42,
        "terms": "https://games.example.org/zintra/legal/"
    })"));
    // The file gives this root without its final slash; reading adds it.
    EXPECT_EQ(read.website, "https://games.example.org/zintra/");
    EXPECT_EQ(read.email, SiteSettings::BuiltIn().email) << "not a mailto: URL";
    EXPECT_EQ(read.privacy, SiteSettings::BuiltIn().privacy);
    EXPECT_EQ(read.terms, "https://games.example.org/zintra/legal/");
    EXPECT_EQ(log_.errors.size(), 2u);
    EXPECT_TRUE(log_.HasError("\"email\""));
    EXPECT_TRUE(log_.HasError("\"privacy\""));
}

TEST_F(SiteSettingsTest, AnotherRootMovesOnlyThePagesUnderTheOldOne) {
    SiteSettings site = SiteSettings::BuiltIn();
    // Lies outside the built-in root, unlike privacy, which keeps its tail "info/privacy/" and
    // only changes the root in front of it.
    site.terms = "https://legal.example.org/terms/";
    const SiteSettings moved = site.WithWebsite("https://stats.example.org/");
    EXPECT_EQ(moved.website, "https://stats.example.org/");
    EXPECT_EQ(moved.privacy, "https://stats.example.org/info/privacy/");
    EXPECT_EQ(moved.terms, "https://legal.example.org/terms/");
    EXPECT_EQ(moved.email, site.email);
}

TEST(SiteRootTest, AcceptsOnlyWebUrlsAndEndsThemInASlash) {
    // The scheme is matched in either case but the text is kept as written. An empty host, a space
    // or a line break refuses the whole URL.
    const std::vector<std::pair<const char*, std::optional<std::string>>> cases{
        {"http://127.0.0.1:9000", "http://127.0.0.1:9000/"},
        {"https://example.org/games/", "https://example.org/games/"},
        {"HTTPS://Example.org", "HTTPS://Example.org/"},
        {"ftp://example.org/", std::nullopt},
        {"http://", std::nullopt},
        {"http:///path", std::nullopt},
        {"example.org", std::nullopt},
        {"file:///etc/passwd", std::nullopt},
        {"http://exa mple.org/", std::nullopt},
        {"http://example.org/\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [url, root] : cases) {
        EXPECT_EQ(SiteRootFrom(url), root) << url;
    }
}

// The scene may still set its own links over these.
TEST(SiteDefaultsTest, TheClientTakesItsLinksFromTheSettingsInUse) {
    SiteSettings site = SiteSettings::BuiltIn().WithWebsite("https://stats.example.org/");
    site.email = "mailto:team@example.org";
    SiteSettings::Use(site);
    const zintra::WebManager client;
    // Put back before the checks, which thus also show that the client keeps the links it was
    // built with.
    SiteSettings::Use(SiteSettings::BuiltIn());

    EXPECT_EQ(client.website, site.website);
    EXPECT_EQ(client.email, site.email);
    EXPECT_EQ(client.privacy, site.privacy);
    EXPECT_EQ(client.terms, site.terms);
}

}  // namespace
