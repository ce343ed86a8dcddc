#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/reflection/TypeDescription.h"
#include "platform/ui/Button.h"

namespace zintra {

// The buttons of the swipe-in panel and their first-run state: during the
// first run they stay unusable and the panel stays out.
class ShowHideButtons : public engine::Component {
public:
    static inline engine::Handle<ShowHideButtons> instance;

    engine::Handle<engine::GameObject> swipePanel;
    // The language prompt of a first start.
    engine::Handle<engine::GameObject> selectLanguage;
    engine::Handle<engine::GameObject> windowHints;
    std::vector<engine::Handle<engine::Button>> buttonList;
    // Found when all buttons are shown, not set in the scene.
    engine::Handle<engine::GameObject> debugButtons;

    void ShowButton(engine::GameObject* buttonToShow);
    void HideAllButtons();
    void ShowAllButtons();
    // Developer reset: the next start runs the first run and the consent
    // questions again.
    void MonkeyButton();

    static void Describe(engine::TypeDescription<ShowHideButtons>& d) {
        d.Field("swipePanel", &ShowHideButtons::swipePanel)
            .Field("selectLanguage", &ShowHideButtons::selectLanguage)
            .Field("windowHints", &ShowHideButtons::windowHints)
            .Field("buttonList", &ShowHideButtons::buttonList)
            .Operation("ShowButton", &ShowHideButtons::ShowButton)
            .Operation("HideAllButtons", &ShowHideButtons::HideAllButtons)
            .Operation("ShowAllButtons", &ShowHideButtons::ShowAllButtons)
            .Operation("MonkeyButton", &ShowHideButtons::MonkeyButton);
    }

protected:
    // Creation: after the first run only the language prompt goes; during it
    // the buttons are made unusable and the panel is put at its out position.
    void OnCreate() override;
    void OnDestroy() override;

private:
    void SetAllInteractable(bool interactable);
};

}  // namespace zintra
