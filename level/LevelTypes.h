#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/reflection/EnumNames.h"

namespace zintra {

// How a level is played: against a target card, classic pairs, against a
// sound card, or without judging at all.
enum class selectMainType : std::int32_t {
    TargetZintra = 100,
    ClassicZintra = 200,
    SoundZintra = 300,
    DiceMath = 400,
};

// The number of cards in one attempt, which is also the number of copies of
// each picture on the table.
enum class selectGameType : std::int32_t {
    Match1 = 1,
    Match2 = 2,
    Match3 = 3,
    Match4 = 4,
};

// The face style of every card of a level; its names are what the card-face
// builder compares.
enum class CardType : std::int32_t {
    Flat = 0,
    Square = 100,
    Rounded = 200,
    Circle = 300,
    Flag = 400,
    Clock = 500,
    CustomLayoutUlvara = 600,
    Heart = 700,
    AlarmClock = 800,
    Smiley = 900,
    SmileyStar = 1000,
    Squary = 1100,
    Roundy = 1200,
    CombiClock = 1300,
    FlagRound = 1400,
    FlagSquare = 1500,
    Traffic = 1600,
    Danger = 1700,
    Outline = 1800,
};

// Cards per attempt for the known match sizes; 0 for any other value, which
// data can still produce by number.
constexpr int MatchSize(selectGameType gameType) {
    const auto size = static_cast<std::int32_t>(gameType);
    return size >= 1 && size <= 4 ? size : 0;
}

// Logged wherever a match size or main type has no rule.
inline constexpr std::string_view kGameTypeNotImplemented =
    "gameType Error: gameType not implemented yet...";

}  // namespace zintra

namespace engine {

template <>
struct EnumTraits<zintra::selectMainType> {
    using E = zintra::selectMainType;
    static constexpr std::array<std::pair<E, std::string_view>, 4> entries{{
        {E::TargetZintra, "TargetZintra"},
        {E::ClassicZintra, "ClassicZintra"},
        {E::SoundZintra, "SoundZintra"},
        {E::DiceMath, "DiceMath"},
    }};
};

template <>
struct EnumTraits<zintra::selectGameType> {
    using E = zintra::selectGameType;
    static constexpr std::array<std::pair<E, std::string_view>, 4> entries{{
        {E::Match1, "Match1"},
        {E::Match2, "Match2"},
        {E::Match3, "Match3"},
        {E::Match4, "Match4"},
    }};
};

template <>
struct EnumTraits<zintra::CardType> {
    using E = zintra::CardType;
    static constexpr std::array<std::pair<E, std::string_view>, 19> entries{{
        {E::Flat, "Flat"},
        {E::Square, "Square"},
        {E::Rounded, "Rounded"},
        {E::Circle, "Circle"},
        {E::Flag, "Flag"},
        {E::Clock, "Clock"},
        {E::CustomLayoutUlvara, "CustomLayoutUlvara"},
        {E::Heart, "Heart"},
        {E::AlarmClock, "AlarmClock"},
        {E::Smiley, "Smiley"},
        {E::SmileyStar, "SmileyStar"},
        {E::Squary, "Squary"},
        {E::Roundy, "Roundy"},
        {E::CombiClock, "CombiClock"},
        {E::FlagRound, "FlagRound"},
        {E::FlagSquare, "FlagSquare"},
        {E::Traffic, "Traffic"},
        {E::Danger, "Danger"},
        {E::Outline, "Outline"},
    }};
};

}  // namespace engine
