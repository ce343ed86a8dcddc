/*
 * Gives one card its look in a sequence started on creation: decorations are added and the screen
 * covered, then after a short wait the card is wrapped in a container, restyled and the screen
 * uncovered. The style comes from the level controller found above the card, and the card's kind
 * decides its back. Wrapping has to come before restyling, because a target card renames its
 * container. The blocker and container are kept as handles that may be empty, and the steps using
 * them are then skipped.
 */
#include "level/MorphCards.h"

#include "core/Welkap.h"
#include "core/ZintraInfo.h"
#include "level/CardBacks.h"
#include "level/CardLook.h"
#include "level/CardStyles.h"
#include "level/LevelManager.h"
#include "level/LevelTypes.h"
#include "level/TableShade.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/reflection/EnumNames.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectGeometry.h"

namespace zintra {
namespace {

// The level sets itself up, and names the card after its picture, within its
// creation step; the card is restyled a little later, still under cover.
constexpr double kRestyleDelaySeconds = 0.1;
constexpr engine::Color32 kClearBlocker{255, 255, 255, 0};

// The level the card belongs to: the nearest one above it.
const LevelManager* LevelOf(const engine::GameObject& card) {
    // The walk climbs through any number of parents, so it still finds the level once a container
    // sits between the card and its layout.
    for (const engine::GameObject* above = card.parent(); above != nullptr;
         above = above->parent()) {
        if (const auto* level = above->GetComponent<LevelManager>()) {
            return level;
        }
    }
    return nullptr;
}

// These two challenges draw pictures that fill the whole card.
bool PlaysWithSmallFaces() {
    const ZintraInfo* info = ZintraInfo::instance;
    return info != nullptr && (info->realChallenge == "BAT_05" || info->realChallenge == "BAT_06");
}

// Accepts null and objects without an image; both are left alone.
void Tint(engine::GameObject* object, engine::Color32 color) {
    if (auto* image = object != nullptr ? object->GetComponent<engine::Image>() : nullptr) {
        image->color = color;
    }
}

// The container takes the card's place in the layout and the card fills the
// container, so wrapping moves nothing on the screen.
void PutInPlaceOf(engine::GameObject& container, engine::GameObject& card,
                  engine::Vec2 laidOutSize) {
    // The copy must come first: the lines below overwrite the card's own rectangle, which is the
    // source here.
    container.rect() = card.rect();
    engine::RectTransform& inside = card.rect();
    // With both anchors on one point the size no longer depends on the parent. A pivot of (0.5,
    // 0.5) puts both anchors at the container's centre, and position zero then lays pivot on
    // pivot.
    inside.anchorMin = inside.pivot;
    inside.anchorMax = inside.pivot;
    inside.size = laidOutSize;
    inside.position = {0, 0, 0};
    inside.rotation = 0;
    inside.scale = {1, 1, 1};
}

}  // namespace

void MorphCards::OnCreate() {
    engine::GameObject* canvas = engine::Engine::Current().Find("Canvas");
    inputBlocker = canvas != nullptr ? canvas->FindChild("InputBlocker") : nullptr;
    if (!inputBlocker) {
        engine::Log::Error("MorphCards: no Canvas/InputBlocker; card " + gameObject().name() +
                           " is restyled without covering the screen");
    }
    StartSequence(HandleContainer());
}

engine::Sequence MorphCards::HandleContainer() {
    backCard = AddDecoration("Back");
    frontCard = AddDecoration("Front");
    CoverScreen();
    co_await engine::WaitSeconds{kRestyleDelaySeconds};
    WrapInContainer();
    MorphCard();
    ShadeTableFor(gameObject());
    UncoverScreen();
}

void MorphCards::MorphCard() {
    CardLook look(gameObject(), backCard.Get(), frontCard.Get(),
                  engine::Engine::Current().resources());
    const LevelManager* level = LevelOf(gameObject());
    const CardType style = level != nullptr ? level->cardType : CardType::Flat;
    ApplyKindLook(look, style);
    // Applied ahead of the early return, so Flat cards get this scale too; the smaller one further
    // down never reaches them.
    look.FrontScale(0.95f);
    cardType = engine::EnumName(style);
    if (style == CardType::Flat) {
        return;
    }
    ApplyCardStyle(style, look);
    if (PlaysWithSmallFaces()) {
        look.FrontScale(0.75f);
    }
}

void MorphCards::ApplyKindLook(CardLook& look, CardType style) {
    switch (look.kind()) {
        case CardKind::Target:
            // Empty when the container could not be created; the card is then restyled without
            // one.
            if (engine::GameObject* wrapper = container.Get()) {
                wrapper->SetName("Container Target Card");
            }
            look.BackPicture("Sprites/TransTarget");
            break;
        case CardKind::Sound:
            look.BackPicture("Sprites/TransSound");
            look.BodyColor({255, 255, 255, 0});
            look.BackColor({32, 32, 32, 0});
            look.BackScale(0.9f);
            break;
        case CardKind::Playing:
            look.BackPicture(PlayingCardBack(style));
            look.BackScale(0.9f);
            break;
    }
}

// The template's copy suffix is dropped: the decorations are known by name.
engine::GameObject* MorphCards::AddDecoration(const char* templateName) {
    engine::GameObject* decoration =
        engine::Engine::Current().Instantiate(templateName, &gameObject());
    if (decoration != nullptr) {
        decoration->SetName(templateName);
    }
    return decoration;
}

void MorphCards::CoverScreen() {
    if (engine::GameObject* blocker = inputBlocker.Get()) {
        blocker->SetActive(true);
        Tint(blocker, Welkap::challengeBackground);
    }
}

void MorphCards::UncoverScreen() {
    if (engine::GameObject* blocker = inputBlocker.Get()) {
        blocker->SetActive(false);
        // The level controller looks up this same object as its input blocker, so the challenge's
        // colour must not stay on it.
        Tint(blocker, kClearBlocker);
    }
}

void MorphCards::WrapInContainer() {
    engine::GameObject& card = gameObject();
    engine::GameObject* formerParent = card.parent();
    engine::GameObject* wrapper = engine::Engine::Current().Instantiate("Container", &card);
    if (wrapper == nullptr) {
        return;
    }
    wrapper->SetName("Container " + card.name());
    // Measured while the card still hangs under its former parent, before its rectangle is
    // rewritten to fit the container.
    const engine::Vec2 laidOutSize = engine::PlacementOf(card).size;
    wrapper->SetParent(formerParent);
    PutInPlaceOf(*wrapper, card, laidOutSize);
    card.SetParent(wrapper);
    container = wrapper;
}

}  // namespace zintra
