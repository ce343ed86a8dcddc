/*
 * Looks up the picture path of a card style's face-down symbol in a fixed table, with a default
 * for styles not listed.
 */
#include "level/CardBacks.h"

#include <array>
#include <utility>

namespace zintra {
namespace {

constexpr const char* kQuestionMark = "Sprites/TransQuest";

// The size must equal the number of rows: a larger one would add rows with a null path under the
// style of value 0, and the search could return that null. Related styles may share a picture, as
// the three flags do.
constexpr std::array<std::pair<CardType, const char*>, 14> kBacks{{
    {CardType::Rounded, "Sprites/TransDiamond"},
    {CardType::Circle, "Sprites/TransFlower"},
    {CardType::Flag, "Sprites/TransPennant"},
    {CardType::FlagRound, "Sprites/TransPennant"},
    {CardType::FlagSquare, "Sprites/TransPennant"},
    {CardType::Clock, "Sprites/TransHourglass"},
    {CardType::AlarmClock, "Sprites/TransHourglass"},
    {CardType::CombiClock, "Sprites/TransHourglass"},
    {CardType::Smiley, "Sprites/TransSun"},
    {CardType::Squary, "Sprites/TransWindow"},
    {CardType::Roundy, "Sprites/TransDots"},
    {CardType::Traffic, "Sprites/TransLight"},
    {CardType::Danger, "Sprites/TransExclamation"},
    {CardType::Outline, "Sprites/TransMoon"},
}};

}  // namespace

const char* PlayingCardBack(CardType style) {
    for (const auto& [type, picture] : kBacks) {
        if (type == style) {
            return picture;
        }
    }
    return kQuestionMark;
}

}  // namespace zintra
