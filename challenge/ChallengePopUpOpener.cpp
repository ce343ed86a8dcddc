/*
 * Looks the pop-up up afresh at each click and keeps no pointer to it, so Open works with whatever
 * scene is loaded at that moment.
 */
#include "challenge/ChallengePopUpOpener.h"

#include "challenge/ChallengeLoader.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace zintra {
namespace {

constexpr const char* kCanvas = "Canvas";
// Inactive until opened, so it is looked up by name under the canvas.
constexpr const char* kPopUp = "Challenge Container";

ChallengeLoader* ScenePopUp() {
    const engine::GameObject* canvas = engine::Engine::Current().Find(kCanvas);
    // A missing canvas, child or component gives null here, so all three cases end in the one
    // error line of Open.
    const engine::GameObject* container = canvas != nullptr ? canvas->FindChild(kPopUp) : nullptr;
    return container != nullptr ? container->GetComponent<ChallengeLoader>() : nullptr;
}

}  // namespace

void ChallengePopUpOpener::Open() {
    ChallengeLoader* popUp = ScenePopUp();
    if (popUp == nullptr) {
        engine::Log::Error("Node " + gameObject().name() + ": no challenge pop-up at " + kCanvas +
                           "/" + kPopUp + " to open");
        return;
    }
    popUp->LoadChallenge();
}

}  // namespace zintra
