/*
 * Deals the pictures of spriteList onto the layout's cards in order, giving each card its face and
 * the name it is matched by.
 */
#include <algorithm>
#include <string>

#include "level/LevelManager.h"
#include "platform/Log.h"
#include "platform/ui/Image.h"

namespace zintra {

// A card is identified by its name from here on: every match compares the
// names that dealing gives.
void LevelManager::DealCards() {
    engine::GameObject* layout = CardLayout();
    if (layout == nullptr) {
        return;
    }
    // The smallest count wins, so neither list is overrun: 12 cards wanted, 10 in the layout and
    // 16 pictures deal 10. Cards beyond that keep their picture and name.
    const int dealt =
        std::min({totalCards, layout->ChildCount(), static_cast<int>(spriteList.size())});
    for (int i = 0; i < dealt; ++i) {
        engine::GameObject* card = layout->GetChild(i);
        const engine::Picture& picture = spriteList[static_cast<std::size_t>(i)];
        engine::GameObject* face = card->GetChild(1);
        auto* faceImage = face != nullptr ? face->GetComponent<engine::Image>() : nullptr;
        if (faceImage == nullptr) {
            engine::Log::Error("Deal Error: card " + std::to_string(i) + " (" + card->name() +
                               ") has no face image at child 1");
        } else {
            faceImage->picture = picture;
        }
        // Naming does not depend on the face image, so a card logged above can still be matched.
        // An empty picture leaves the old name.
        if (picture) {
            card->SetName(picture->name);
        }
    }
}

}  // namespace zintra
