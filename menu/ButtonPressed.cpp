/*
 * Hands the button's own object to the shared clip player.
 */
#include "menu/ButtonPressed.h"

#include "core/PanelControl.h"

namespace zintra {

void ButtonPressed::AnimateButton() {
    PlayObjectClip(engine::Handle<engine::GameObject>(&gameObject()), "ButtonPressed");
}

}  // namespace zintra
