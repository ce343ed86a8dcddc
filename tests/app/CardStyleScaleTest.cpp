/*
 * Starts the same level once per card style and watches the cards from the preview until the
 * target card lies face up. The challenge is written for the test with its card type replaced by
 * the style under test. StyledCards pairs the level's cards with their expected scales, and the
 * wait condition compares them whenever it is evaluated. A final comparison covers the cards at
 * rest.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ShippedChallenge.h"
#include "level/CardController.h"
#include "level/LevelManager.h"
#include "level/TargetCardController.h"
#include "platform/GameObject.h"

namespace {

using engine::GameObject;
using zintra::LevelManager;

struct StyleScale {
    const char* style;
    float playingCard;
    float targetCard;
};

// GoogleTest finds this function by its name and prints the style in messages instead of the raw
// bytes of the struct.
void PrintTo(const StyleScale& style, std::ostream* out) {
    *out << style.style;
}

class CardStyleScaleTest : public apptest::ShippedChallenge,
                           public testing::WithParamInterface<StyleScale> {
protected:
    // The level's cards with the scale its style gives each.
    std::vector<std::pair<const GameObject*, float>> StyledCards(const LevelManager& level) const {
        // The pairs point at objects owned by the level's scene, so they are usable while that
        // scene stays loaded.
        std::vector<std::pair<const GameObject*, float>> cards;
        for (const auto* card :
             level.gameObject().GetComponentsInChildren<zintra::CardController>()) {
            cards.emplace_back(&card->gameObject(), GetParam().playingCard);
        }
        cards.emplace_back(level.SpecialCard(), GetParam().targetCard);
        return cards;
    }
};

// Through the preview's two turns and the target's turn-up every card keeps
// the size of its style: a turn only squeezes its width.
TEST_P(CardStyleScaleTest, CardsKeepTheirStylesScaleThroughEveryTurn) {
    WriteChallenge("STYLED", "DEMO_02 Level 2", {{"cardType", {GetParam().style}}});
    ASSERT_TRUE(StartFirstLevel("STYLED"));
    const LevelManager* level = LevelManager::Instance();
    ASSERT_NE(level, nullptr);
    const auto cards = StyledCards(*level);
    const auto* target = level->SpecialCard()->GetComponent<zintra::TargetCardController>();
    ASSERT_NE(target, nullptr);

    // The first card seen off its style's size, with its scale.
    std::string offSize;
    const bool turnedUp = RunUntil(
        [&] {
            for (const auto& [card, scale] : cards) {
                const engine::Vec3 now = card->rect().scale;
                // The height must match exactly while the width may shrink. A Smiley target may
                // measure 0.5 x 1.045 in mid-turn, but not 1.1 x 1.045.
                if (now.y != scale || now.x > scale) {
                    offSize = card->name() + " at " + std::to_string(now.x) + " x " +
                              std::to_string(now.y) + ", previewTime " +
                              std::to_string(level->previewTime);
                    // Ends the wait at the first wrong size, so turnedUp is true in this case too.
                    return true;
                }
            }
            return level->previewTime == 0 && !target->isClosed;
        },
        12);
    // Checked before turnedUp, because an empty offSize is what separates a real turn-up from a
    // wait cut short.
    ASSERT_EQ(offSize, "");
    ASSERT_TRUE(turnedUp) << "the target turns up after the preview";
    // At rest the squeeze must be over, so the width now has to equal the full scale as well.
    for (const auto& [card, scale] : cards) {
        EXPECT_EQ(card->rect().scale, (engine::Vec3{scale, scale, scale})) << card->name();
    }
}

// The style becomes the suffix of the test name, so it has to be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Styles, CardStyleScaleTest,
    testing::Values(StyleScale{"SmileyStar", 1.1f, 1.1f}, StyleScale{"Smiley", 1, 1.045f},
                    StyleScale{"FlagSquare", 1, 1.035f}, StyleScale{"Danger", 1, 0.975f}),
    [](const testing::TestParamInfo<StyleScale>& info) { return std::string(info.param.style); });

}  // namespace
