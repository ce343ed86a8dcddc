#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "level/CardBacks.h"
#include "level/LevelTypes.h"
#include "level/ShippedAssetsFixture.h"
#include "platform/Resources.h"
#include "platform/reflection/EnumNames.h"

namespace {

using CardBacksTest = leveltest::ShippedAssetsFixture;

// The face-down symbol named for every style is among the built pictures.
TEST_F(CardBacksTest, EveryStylesPlayingBackIsBuilt) {
    for (const auto& [style, name] : engine::EnumTraits<zintra::CardType>::entries) {
        EXPECT_NE(Engine().resources().LoadPicture(zintra::PlayingCardBack(style)), nullptr)
            << name;
    }
    EXPECT_THAT(log_.errors, testing::IsEmpty());
}

}  // namespace
