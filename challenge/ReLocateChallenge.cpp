/*
 * Builds the challenge scene from a template named by the player record. It checks the name and
 * the set-up object's children, places the template among them, moves the template's levels into
 * the container and activates the container last of the two. Each failed check logs its reason,
 * loads the menu scene and leaves the set-up unfinished. The order matters because placing the
 * template shifts the container's index.
 */
#include "challenge/ReLocateChallenge.h"

#include <string_view>

#include "core/Welkap.h"
#include "core/ZintraInfo.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Image.h"

namespace zintra {
namespace {

constexpr int kShownChild = 0;
constexpr int kTemplateChild = 3;
// The container's index once the template is in place; before that it is child 3.
constexpr int kLevelContainerChild = 4;
constexpr std::string_view kCloneSuffix = "(Clone)";

std::string WithoutCloneSuffix(const std::string& name) {
    // "Forest(Clone)" becomes "Forest"; a name without the suffix comes back unchanged.
    if (name.ends_with(kCloneSuffix)) {
        return name.substr(0, name.size() - kCloneSuffix.size());
    }
    return name;
}

}  // namespace

void ReLocateChallenge::OnFirstFrame() {
    const ZintraInfo* info = ZintraInfo::instance;
    // Without a player record the name is empty, which TemplateExists rejects before asking the
    // resources.
    activeChallenge = info != nullptr ? info->realChallenge : std::string();
    if (!TemplateExists()) {
        ReturnToMenu(activeChallenge + " not found in Resources -> Return to Menu...");
        return;
    }
    engine::GameObject& setup = gameObject();
    // The template goes in before the container, which needs a child to
    // precede it.
    if (setup.ChildCount() < kLevelContainerChild) {
        ReturnToMenu("ReLocateChallenge: the set-up object " + setup.name() + " needs " +
                     std::to_string(kLevelContainerChild) +
                     " children (the level container at child 3) -> Return to Menu...");
        return;
    }
    engine::GameObject* challenge = PlaceTemplate();
    if (challenge == nullptr) {
        ReturnToMenu(activeChallenge + " could not be built -> Return to Menu...");
        return;
    }
    // Index 4 is the container only after PlaceTemplate has succeeded.
    engine::GameObject* container = setup.GetChild(kLevelContainerChild);
    MoveLevels(*challenge, *container);
    // The emptied template is switched off, and the container comes on only when the levels are
    // already its children.
    challenge->SetActive(false);
    container->SetActive(true);
    setup.GetChild(kShownChild)->SetActive(true);
    TintBackground();
}

bool ReLocateChallenge::TemplateExists() const {
    return !activeChallenge.empty() &&
           engine::Engine::Current().resources().HasTemplate(activeChallenge);
}

// The template's own component creates the level objects as it lands.
engine::GameObject* ReLocateChallenge::PlaceTemplate() {
    engine::GameObject* challenge =
        engine::Engine::Current().Instantiate(activeChallenge, &gameObject());
    if (challenge == nullptr) {
        return nullptr;
    }
    challenge->SetSiblingIndex(kTemplateChild);
    challenge->SetName(WithoutCloneSuffix(challenge->name()));
    challenge->rect().scale = {1, 1, 1};
    return challenge;
}

// Last to first, each placed first: the levels keep the template's order and
// come before anything the container already holds.
void ReLocateChallenge::MoveLevels(engine::GameObject& from, engine::GameObject& container) {
    // Each move takes a child out of the template, and counting down keeps the remaining lower
    // indices valid. Levels A, B, C go in as C, then B, then A, and end up as A, B, C.
    for (int i = from.ChildCount() - 1; i >= 0; --i) {
        from.GetChild(i)->SetParent(&container, 0);
    }
}

void ReLocateChallenge::ReturnToMenu(const std::string& reason) {
    engine::Log::Error(reason);
    engine::Engine::Current().LoadScene("Menu");
}

void ReLocateChallenge::TintBackground() {
    if (auto* image = gameObject().GetComponent<engine::Image>()) {
        image->color = Welkap::challengeBackground;
    }
}

}  // namespace zintra
