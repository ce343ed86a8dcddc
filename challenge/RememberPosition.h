#pragma once

#include "platform/Component.h"
#include "platform/Sequence.h"
#include "platform/reflection/TypeDescription.h"
#include "platform/ui/ScrollView.h"

namespace zintra {

// The map's position keeper, on the map content of the menu's scroll view:
// content → viewport → scroll view (with its scrolling component) → main
// panel (with the panel animation). Whenever the content is enabled it has
// the map laid out, puts the content at the player's remembered position and
// switches scrolling on only once the main panel has finished opening, so
// that the map does not drift while the menu opens.
class RememberPosition : public engine::Component {
public:
    static void Describe(engine::TypeDescription<RememberPosition>& d) {
        d.Operation("FetchPosition", &RememberPosition::FetchPosition)
            .Operation("EnableScrollRect", &RememberPosition::EnableScrollRect);
    }

    // Lays the map out, places the content and starts EnableScrollRect.
    void FetchPosition();
    // Waits for the main panel's animation, then 0.2 s, then enables scrolling.
    engine::Sequence EnableScrollRect();

protected:
    // Creation: the scroll view stops gliding.
    void OnCreate() override;
    // Enable step: FetchPosition.
    void OnEnable() override;

private:
    engine::ScrollView* FindScrollView() const;
    engine::GameObject* FindMainPanel() const;
};

}  // namespace zintra
