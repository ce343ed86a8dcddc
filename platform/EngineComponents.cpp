/*
 * Fills the shared component registry with the engine's own component types, pairing each C++
 * class with a string name; GameObject::AddComponent<T>() later looks its type up in that same
 * registry.
 */
#include "platform/EngineComponents.h"

#include "platform/ComponentRegistry.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/localization/Localize.h"
#include "platform/localization/LocalizeOptions.h"
#include "platform/localization/LocalizePicture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VerticalLayout.h"

namespace engine {

void RegisterEngineComponents() {
    // Bound by reference so that the entries land in the shared instance, not in a copy.
    ComponentRegistry& registry = ComponentRegistry::Instance();
    // Nothing ties the string to the class name: if a class is renamed, its string must stay, or
    // data that uses the old name no longer matches.
    registry.Register<Image>("Image");
    registry.Register<Text>("Text");
    registry.Register<Localize>("Localize");
    registry.Register<Mask>("Mask");
    registry.Register<Button>("Button");
    registry.Register<Toggle>("Toggle");
    registry.Register<Dropdown>("Dropdown");
    registry.Register<LocalizeOptions>("LocalizeOptions");
    registry.Register<LocalizePicture>("LocalizePicture");
    registry.Register<InputField>("InputField");
    registry.Register<ScrollView>("ScrollView");
    registry.Register<VerticalLayout>("VerticalLayout");
    registry.Register<EventSystem>("EventSystem");
    registry.Register<Animation>("Animation");
    // The list is kept by hand, so a further component type needs its header included above and
    // its own line here.
    registry.Register<AudioPlayer>("AudioPlayer");
}

}  // namespace engine
