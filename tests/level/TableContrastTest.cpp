/*
 * Checks that the table colour chosen behind the cards keeps their bodies readable. The first
 * tests pin the contrast and hue arithmetic on fixed colours, and the table colour itself with one
 * body at a time. The fixture test then styles the shipped templates, feeds their body colours to
 * the same function and measures the result with the same helpers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "challenge/NodeColours.h"
#include "core/Welkap.h"
#include "level/CardLook.h"
#include "level/CardStyles.h"
#include "level/LevelTypes.h"
#include "level/ShippedAssetsFixture.h"
#include "level/TableContrast.h"
#include "platform/reflection/EnumNames.h"

namespace leveltest {
namespace {

using engine::Color32;

TEST(TableContrast, RatiosFollowRelativeLuminance) {
    EXPECT_NEAR(zintra::ContrastRatio({0, 0, 0, 255}, {255, 255, 255, 255}), 21.0, 1e-9);
    // Black against white spans the whole scale, (1 + 0.05) / (0 + 0.05) = 21. Mid grey 119 has a
    // relative luminance near 0.184, so white against it gives 1.05 / 0.234, about 4.48.
    EXPECT_NEAR(zintra::ContrastRatio({119, 119, 119, 255}, {255, 255, 255, 255}), 4.48, 0.01);
    EXPECT_DOUBLE_EQ(zintra::ContrastRatio({27, 70, 154, 255}, {27, 70, 154, 255}), 1.0);
}

TEST(TableContrast, HueFamiliesNeedColourOnBothSides) {
    EXPECT_TRUE(zintra::ShareHueFamily({110, 140, 235, 255}, {32, 32, 255, 255}));
    EXPECT_FALSE(zintra::ShareHueFamily({110, 140, 235, 255}, {255, 33, 0, 255}));
    EXPECT_FALSE(zintra::ShareHueFamily({110, 140, 235, 255}, {32, 32, 32, 255})) << "grey";
    // This dark colour has the same hue, 240 degrees, as the blue in the first case, so it is its
    // darkness that keeps it out of the family.
    EXPECT_FALSE(zintra::ShareHueFamily({110, 140, 235, 255}, {10, 10, 40, 255})) << "dark";
}

// A body that stands out already keeps the table's usual look, white at
// 70/255 over the background; a body close to the background shades it.
TEST(TableContrast, OnlyABodyCloseToTheBackgroundShadesTheTable) {
    const std::vector<Color32> orange{{250, 170, 70, 255}};
    // Worked per channel: 32 + (255 - 32) * 70 / 255 is 93.2, stored as 93.
    EXPECT_EQ(zintra::TableColour({32, 32, 32, 255}, orange), (Color32{93, 93, 93, 255}));
    const std::vector<Color32> blue{{110, 140, 235, 255}};
    const Color32 table = zintra::TableColour({39, 70, 154, 255}, blue);
    EXPECT_LT(zintra::RelativeLuminance(table), zintra::RelativeLuminance(blue.front()));
    EXPECT_GE(zintra::ContrastRatio(table, blue.front()), zintra::kMinTableContrast);
}

// Every style on the shipped playing and target cards, against every colour a
// challenge can be played on: the node's own and the launcher's.
class ShippedTableContrastTest : public ShippedAssetsFixture {
protected:
    // Gives the body colour a style leaves on a fresh card. The template must carry an Image on
    // its root, and the canvas from the base fixture must exist.
    Color32 StyledBody(const char* cardTemplate, zintra::CardType style) {
        engine::GameObject* card = Engine().Instantiate(cardTemplate, Engine().Find("Canvas"));
        zintra::CardLook look(*card, Engine().Instantiate("Back", card),
                              Engine().Instantiate("Front", card), Engine().resources());
        zintra::ApplyCardStyle(style, look);
        return card->GetComponent<engine::Image>()->color;
    }
};

TEST_F(ShippedTableContrastTest, EveryStyleStandsOutOnEveryBackground) {
    std::vector<Color32> backgrounds{{32, 32, 32, 255}, zintra::Welkap::challengeBackground};
    for (const char* hex : zintra::kNodeColours) {
        backgrounds.push_back(zintra::Welkap::HexToColor32(hex));
    }
    // A target level lays both bodies on one table.
    for (const auto& [style, name] : engine::EnumTraits<zintra::CardType>::entries) {
        // Bodies do not depend on the background, so each style is built once, outside the inner
        // loop.
        const std::vector<Color32> bodies{StyledBody("Card", style),
                                          StyledBody("Target Card", style)};
        for (const Color32 background : backgrounds) {
            const Color32 table = zintra::TableColour(background, bodies);
            for (const Color32 body : bodies) {
                EXPECT_GE(zintra::ContrastRatio(body, table), zintra::kMinTableContrast) << name;
                EXPECT_FALSE(zintra::ShareHueFamily(body, table)) << name;
            }
        }
    }
}

}  // namespace
}  // namespace leveltest
