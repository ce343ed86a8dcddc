#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/reflection/TypeDescription.h"

namespace zintra {

// Brings the challenge's levels into the challenge scene. On the set-up
// object, whose child 0 is shown once the levels are in place and whose
// child 3 is the (inactive) level container carrying the challenge
// controller. Loads the challenge template that the player record names,
// moves its levels under the container and then activates the container.
class ReLocateChallenge : public engine::Component {
public:
    // The challenge template being loaded.
    std::string activeChallenge;

    static void Describe(engine::TypeDescription<ReLocateChallenge>& d) {
        d.Field("activeChallenge", &ReLocateChallenge::activeChallenge);
    }

protected:
    // First-frame step: once, at the start of the first frame of the scene, so
    // that every creation step of the scene has run.
    void OnFirstFrame() override;

private:
    bool TemplateExists() const;
    engine::GameObject* PlaceTemplate();
    void MoveLevels(engine::GameObject& from, engine::GameObject& container);
    void ReturnToMenu(const std::string& reason);
    void TintBackground();
};

}  // namespace zintra
