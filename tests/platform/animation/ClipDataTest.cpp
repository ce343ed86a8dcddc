/*
 * Checks that animation clips are read strictly from JSON. One valid clip is the baseline, and
 * variants of it with a member of another kind, along with hand-written faulty clips, must each
 * give no clip and a reason. When the clip comes from a file, that reason must reach the log in a
 * single line that names the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Resources.h"
#include "platform/animation/AnimationClip.h"
#include "support/LogCapture.h"
#include "support/RetypedMembers.h"

namespace {

using engine::AnimationClip;
using engine::Json;

// The retyping test builds on this clip, so it must stay valid: otherwise each variant would be
// refused for the same unrelated fault. In a key the time comes first, followed by three values
// for a scale and one for the active state.
const Json kGoodClip = Json::parse(R"({
    "duration": 0.3, "realtime": false,
    "tracks": [
        {"property": "scale", "ease": "inOut", "keys": [[0, 1, 1, 1], [0.3, 0, 1, 1]]},
        {"target": "Back", "property": "active", "keys": [[0, 1], [0.15, 0]]}
    ]})");

TEST(ClipDataTest, TheGoodClipReads) {
    std::string error;
    EXPECT_NE(AnimationClip::FromJson(kGoodClip, "Good", error), nullptr) << error;
}

TEST(ClipDataTest, EveryValueOfAnotherKindIsRefusedWithAReason) {
    for (const auto& variant : testsupport::EachMemberRetyped(kGoodClip)) {
        std::string error;
        std::shared_ptr<const AnimationClip> clip;
        // Reading a member as the wrong type can throw in a JSON library. The reader has to turn
        // that into an error text, so an escaping exception is a failure of its own.
        EXPECT_NO_THROW(clip = AnimationClip::FromJson(variant.document, "Retyped", error))
            << variant.where;
        EXPECT_EQ(clip, nullptr) << variant.where;
        EXPECT_FALSE(error.empty()) << variant.where;
    }
}

struct BadClip {
    const char* what;
    const char* text;
};

// A float ends near 3.4e38, so -1e39 and 1e300 are valid JSON numbers that can't be stored.
// Misspelled members such as "realTime" and "targte" are refused too, so a typo can't silently
// leave a setting at its default.
TEST(ClipDataTest, ValuesThatFitNoFloatOrderOrNameAreRefused) {
    const BadClip cases[] = {
        {"duration beyond a float", R"({"duration": 1e300})"},
        {"negative duration", R"({"duration": -1})"},
        {"key time beyond a float", R"({"duration": 1, "tracks": [
            {"property": "rotation", "keys": [[1e300, 0]]}]})"},
        {"key value beyond a float", R"({"duration": 1, "tracks": [
            {"property": "rotation", "keys": [[0, -1e39]]}]})"},
        {"keys out of order", R"({"duration": 1, "tracks": [
            {"property": "rotation", "keys": [[0.5, 0], [0.1, 1]]}]})"},
        {"a key too short", R"({"duration": 1, "tracks": [
            {"property": "position", "keys": [[0, 1, 2]]}]})"},
        {"unknown property", R"({"duration": 1, "tracks": [
            {"property": "size", "keys": [[0, 1]]}]})"},
        {"unknown clip member", R"({"duration": 1, "realTime": true})"},
        {"unknown track member", R"({"duration": 1, "tracks": [
            {"property": "alpha", "keys": [[0, 1]], "targte": "Face"}]})"},
        {"unknown ease", R"({"duration": 1, "tracks": [
            {"property": "alpha", "ease": "bounce", "keys": [[0, 1]]}]})"},
    };
    for (const auto& [what, text] : cases) {
        std::string error;
        EXPECT_EQ(AnimationClip::FromJson(Json::parse(text), "Bad", error), nullptr) << what;
        EXPECT_FALSE(error.empty()) << what;
    }
}

TEST(ClipDataTest, LoadingABadClipFileGivesOneErrorLineNamingTheFile) {
    const auto root = std::filesystem::path(testing::TempDir()) / "clip-data-test";
    std::filesystem::create_directories(root / "animations");
    // The stream is a temporary that is closed at the end of this statement, so the file is
    // complete before it is loaded.
    std::ofstream(root / "animations" / "NumericRealtime.json")
        << R"({"duration": 1, "realtime": 1})";
    engine::Resources resources({root});
    testsupport::LogCapture log;

    EXPECT_EQ(AnimationClip::Load(resources, "NumericRealtime"), nullptr);
    // With exactly one line logged, the two checks below must both match that line: it names the
    // file as well as the faulty member.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(log.HasError("animations/NumericRealtime.json"));
    EXPECT_TRUE(log.HasError("realtime"));
}

}  // namespace
