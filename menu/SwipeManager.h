#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "platform/reflection/TypeDescription.h"

namespace zintra {

// The swipe-in panel of menu buttons, on the panel itself: a right swipe
// brings it in over the map (adults only), a left swipe takes it out. It also
// closes its own quit window and quits the game from it.
class SwipeManager : public engine::Component {
public:
    static inline engine::Handle<SwipeManager> instance;

    // The panel is in, or still sliding out.
    bool visiblePanel = false;
    engine::Handle<engine::GameObject> mainPanel;
    engine::Handle<engine::GameObject> scrollView;
    // A right swipe was seen and the panel has not been taken out since.
    bool swipeDetected = false;

    void SlidePanelIn();
    void CloseSwipePanel();
    engine::Sequence SwipeOut();
    // Bound to a cancel control three levels below its window: closes that window.
    void Cancel();
    engine::Sequence CancelQuit(engine::GameObject* window);
    // Bound to the quit control; a press while a quit runs is ignored.
    void Quit();
    engine::Sequence QuitZintra();

    static void Describe(engine::TypeDescription<SwipeManager>& d) {
        d.Operation("SlidePanelIn", &SwipeManager::SlidePanelIn)
            .Operation("CloseSwipePanel", &SwipeManager::CloseSwipePanel)
            .Operation("Cancel", &SwipeManager::Cancel)
            .Operation("CancelQuit", &SwipeManager::CancelQuit)
            .Operation("Quit", &SwipeManager::Quit);
    }

protected:
    // Creation: the first manager registers and finds the map's main panel
    // and scroll view; a later one destroys its own object.
    void OnCreate() override;
    // Per-frame tick: reacts to the gesture of the previous frame's detection.
    void OnFrame() override;
    void OnDestroy() override;
};

}  // namespace zintra
