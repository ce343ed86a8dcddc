#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/reflection/TypeDescription.h"

namespace zintra {

// Builds a level's card layout from the template that cardsLayout names: the
// instance becomes the level's child 0 "Cards", and a card named "Target Card"
// (or else "Sound Card") in it moves out to become the level's child 1.
class LoadLayout : public engine::Component {
public:
    engine::Handle<engine::GameObject> cardsLayout;

    // Builds the layout the first time it is called; later calls do nothing.
    // The level controller calls it too, so that the cards exist before its
    // own creation step counts them.
    void BuildLayout();

    static void Describe(engine::TypeDescription<LoadLayout>& d) {
        d.Field("cardsLayout", &LoadLayout::cardsLayout);
    }

protected:
    // Creation step: when the level object is activated.
    void OnCreate() override { BuildLayout(); }

private:
    void MoveSpecialCardToLevel(engine::GameObject& cards);

    bool built_ = false;
};

}  // namespace zintra
