/*
 * Copies the shown form of the active player's name into the label, doing nothing without a Text
 * or a player record.
 */
#include "challenge/ActivePlayerLabel.h"

#include "challenge/ShownPlayerName.h"
#include "core/ZintraInfo.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"

namespace zintra {

void ActivePlayerLabel::Show() {
    auto* label = gameObject().GetComponent<engine::Text>();
    if (label == nullptr || ZintraInfo::instance == nullptr) {
        return;
    }
    const std::string shown = ShownPlayerName(ZintraInfo::instance->playerName);
    // Show runs every frame, so the text is assigned only on a change.
    if (label->text != shown) {
        label->text = shown;
    }
}

}  // namespace zintra
