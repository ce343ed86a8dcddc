#include "level/LoadLayout.h"

#include "level/TableFit.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace zintra {

void LoadLayout::BuildLayout() {
    if (built_) {
        return;
    }
    built_ = true;
    engine::GameObject& level = gameObject();
    const engine::GameObject* layoutTemplate = cardsLayout.Get();
    if (layoutTemplate == nullptr) {
        engine::Log::Error("LoadLayout Error: no cardsLayout set on level " + level.name());
        return;
    }
    // A missing template has already been logged by the resources.
    engine::GameObject* cards =
        engine::Engine::Current().Instantiate(layoutTemplate->name(), &level);
    if (cards == nullptr) {
        return;
    }
    cards->SetName("Cards");
    cards->SetSiblingIndex(0);
    MoveSpecialCardToLevel(*cards);
    // A level built outside the challenge scene keeps its template's placement.
    if (const engine::GameObject* table = engine::Engine::Current().Find(kTablePath)) {
        FitLevelToTable(level, PlayAreaOf(*table));
    }
}

// What stays under "Cards" is exactly the playing cards.
void LoadLayout::MoveSpecialCardToLevel(engine::GameObject& cards) {
    engine::GameObject* special = cards.FindChild("Target Card");
    if (special == nullptr) {
        special = cards.FindChild("Sound Card");
    }
    if (special != nullptr) {
        special->SetParent(&gameObject(), 1);
    }
}

}  // namespace zintra
