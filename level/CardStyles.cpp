/*
 * Holds the face styles as a table of small functions and applies one of them to a card.
 * ApplyCardStyle finds the row of the style, runs its column for every card and then one of the
 * two columns for the card's kind, all through the CardLook it is given. The second column runs
 * later, so it can override the first. Nothing resets a card beforehand: a style applied over
 * another keeps whatever it does not set itself, such as a body hidden by Heart.
 */
#include "level/CardStyles.h"

#include <array>

#include "level/CardLook.h"
#include "platform/Log.h"

namespace zintra {
namespace {

using engine::Color32;
using engine::Vec2;
using engine::Vec3;

constexpr Vec2 kZero{0, 0};

using Column = void (*)(CardLook&);

// Fills the empty columns, so that ApplyCardStyle can call each column without a null check.
void Nothing(CardLook&) {}

// A face style as three columns: every card, the target card, and the
// playing and sound cards.
struct StyleRow {
    CardType style;
    Column allCards;
    Column targetCard;
    Column otherCards;
};

// Zero offsets at both corners drop any inset the template gave the two decorations. Only the
// back's scale varies between the styles that use this; the front stays at full scale.
void BackAndFrontFillTheCard(CardLook& look, float backScale) {
    look.BackScale(backScale);
    look.BackOffsets(kZero, kZero);
    look.FrontScale(1);
    look.FrontOffsets(kZero, kZero);
}

// The target card of the face styles whose decorations are drawn in the body.
void PlainTargetCard(CardLook& look) {
    // This runs after the column for every card, so the body picture set there stays assigned but
    // is not drawn. The front is left alone.
    look.HideBack();
    look.HideBody();
    look.CardScale(1.045f);
}

// Shared by AlarmClock and CombiClock for their playing and sound cards; the two styles differ
// only in their target card.
void AlarmClockCard(CardLook& look) {
    look.BodyPicture("Sprites/_AlarmClock");
    look.BackScale(Vec3{0.375f, 0.75f, 1});
    look.BackColor({139, 255, 77, 255});
    look.ColorWhenMatched({255, 255, 255, 255});
}

// The back keeps its height and is stretched across the card's width, so a
// flag fills a card of any proportion.
void FlagBack(CardLook& look) {
    const Vec2 size = look.CardSize();
    // A zero width would divide by zero below. The back then keeps the scale it had.
    if (size.x <= 0) {
        engine::Log::Error("MorphCards: Flag style needs a card with a width");
        return;
    }
    // The x scale shrinks as the card gets wider: a 200 by 100 card gives 0.9 * 100 / 200 = 0.45
    // against 0.9 in y, so a back of the card's own size would be drawn 90 by 90. A square card
    // gives 0.9 in both.
    look.BackScale(Vec3{0.9f * size.y / size.x, 0.9f, 0.9f});
}

// The array size must follow the number of rows. Too small a size does not compile, but too large
// a one adds rows whose columns are null pointers, and calling those would crash.
const std::array<StyleRow, 18> kStyles{{
    {CardType::Square, [](CardLook& look) { look.BodyPicture("Sprites/_Square"); }, Nothing,
     Nothing},
    {CardType::Rounded, [](CardLook& look) { look.BodyPicture("Sprites/_Rounded"); }, Nothing,
     Nothing},
    {CardType::Circle, [](CardLook& look) { look.BodyPicture("Sprites/_Circle"); }, Nothing,
     Nothing},
    {CardType::Flag, FlagBack, Nothing, Nothing},
    // No column of the kinds touches the body colour, so it can be set with
    // the rest of the look of every card.
    {CardType::Clock,
     [](CardLook& look) {
         look.BodyPicture("Sprites/_Clock");
         look.BackScale(0.9f);
         look.BodyColor({255, 192, 192, 255});
     },
     Nothing,
     [](CardLook& look) {
         look.ColorWhenMatched({255, 192, 192, 255});
         look.BackColor({176, 0, 0, 255});
     }},
    {CardType::CustomLayoutUlvara,
     [](CardLook& look) {
         look.HideBack();
         // Colour and visibility are separate, so the half-transparent tint (128 of 255) is stored
         // even though the back is hidden.
         look.BackColor({255, 255, 255, 128});
         look.FrontColor({255, 255, 255, 128});
     },
     [](CardLook& look) { look.HideBody(); },
     [](CardLook& look) {
         look.BodyPicture("Sprites/_Star");
         look.BackScale(0.4f);
     }},
    {CardType::Heart,
     [](CardLook& look) {
         look.HideBody();
         look.BackPicture("Sprites/_Heart");
     },
     Nothing, Nothing},
    {CardType::AlarmClock, Nothing,
     [](CardLook& look) {
         look.BodyPicture("Sprites/AlarmClockIdle");
         // Alpha 0 makes the back invisible while its image stays enabled, unlike HideBack, which
         // switches the image off.
         look.BackColor({139, 255, 77, 0});
     },
     AlarmClockCard},
    {CardType::Smiley,
     [](CardLook& look) {
         look.FrontScale(1);
         look.BodyPicture("Sprites/_Smiley");
     },
     PlainTargetCard, [](CardLook& look) { look.KeepColorWhenMatched(); }},
    {CardType::SmileyStar,
     [](CardLook& look) {
         look.HideBody();
         look.CardScale(1.1f);
         look.BackPicture("Sprites/_SmileyStar");
     },
     [](CardLook& look) { look.HideBack(); }, Nothing},
    {CardType::Squary,
     [](CardLook& look) {
         look.FrontScale(1);
         look.BodyPicture("Sprites/_Squary");
     },
     PlainTargetCard, [](CardLook& look) { look.VanishWhenMatched(); }},
    {CardType::Roundy,
     [](CardLook& look) {
         look.FrontScale(1);
         look.BodyPicture("Sprites/_Roundy");
     },
     PlainTargetCard, [](CardLook& look) { look.VanishWhenMatched(); }},
    {CardType::CombiClock, Nothing,
     [](CardLook& look) {
         look.BodyPicture("Sprites/_Clock");
         look.BackScale(0.9f);
     },
     AlarmClockCard},
    {CardType::FlagRound,
     [](CardLook& look) {
         look.BodyPicture("Sprites/_FlagRound");
         BackAndFrontFillTheCard(look, 0.75f);
     },
     [](CardLook& look) {
         // Replaces the _FlagRound body that the first column has just set. The other cards take
         // this same picture once matched, so they come to resemble the target card.
         look.BodyPicture("Sprites/_EuropeRound");
         look.BackColor({0, 0, 0, 0});
     },
     [](CardLook& look) { look.PictureWhenMatched("Sprites/_EuropeRound"); }},
    {CardType::FlagSquare,
     [](CardLook& look) {
         look.BodyPicture("Sprites/_FlagSquare");
         BackAndFrontFillTheCard(look, 0.75f);
     },
     [](CardLook& look) {
         look.BodyPicture("Sprites/_FlagSquare");
         look.BodyColor({254, 180, 0, 255});
         look.CardScale(1.035f);
         look.BackColor({0, 0, 0, 0});
     },
     [](CardLook& look) {
         // The same colour as the target card's body above, so a matched card takes on the
         // target's colour.
         look.ColorWhenMatched({254, 180, 0, 255});
         // Stored only: customImage stays unset, so the colour rule on the line before remains in
         // force.
         look.StorePictureWhenMatched("Sprites/_FlagSquare");
     }},
    {CardType::Traffic,
     [](CardLook& look) {
         look.BodyPicture("Sprites/_Traffic");
         BackAndFrontFillTheCard(look, 0.7f);
     },
     [](CardLook& look) {
         look.BodyPicture("Sprites/_Traffic");
         look.CardScale(1.035f);
         look.BackColor({255, 255, 255, 0});
     },
     [](CardLook& look) {
         look.ColorWhenMatched({255, 64, 64, 128});
     }},
    {CardType::Danger,
     [](CardLook& look) {
         look.BodyPicture("Sprites/_TrafficDanger");
         look.BackColor({219, 40, 28, 255});
         look.BackScale(0.4f);
         // Only the lower-left corner is shifted, by -48 in y, so the back's rectangle is no
         // longer even around the card as it is in the Traffic style.
         look.BackOffsets({0, -48}, kZero);
         look.FrontScale(1);
         look.FrontOffsets(kZero, kZero);
     },
     [](CardLook& look) {
         look.BodyPicture("Sprites/_TrafficDanger");
         look.CardScale(0.975f);
         look.BackColor({255, 255, 255, 0});
     },
     [](CardLook& look) {
         look.ColorWhenMatched({255, 64, 64, 128});
     }},
    {CardType::Outline, [](CardLook& look) { look.BodyPicture("Sprites/_Roundy"); }, Nothing,
     Nothing},
}};

}  // namespace

// A style without a row, such as Flat, falls through the loop and leaves the card untouched, with
// no error logged.
void ApplyCardStyle(CardType style, CardLook& look) {
    for (const StyleRow& row : kStyles) {
        if (row.style != style) {
            continue;
        }
        // Must come before the kind's column: the FlagSquare target card, for example, relies on
        // its own back colour and card scale being set last.
        row.allCards(look);
        (look.kind() == CardKind::Target ? row.targetCard : row.otherCards)(look);
        return;
    }
}

}  // namespace zintra
