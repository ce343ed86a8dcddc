#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/localization/LocalizedText.h"
#include "platform/reflection/TypeDescription.h"

namespace engine {

// Gives the image of its object the picture of the current language: the
// picture path is `pattern` with "{CODE}" replaced by the language's code
// ("Sprites/UI/Flags/{CODE}" shows "Sprites/UI/Flags/de-DE" in German). Set
// when enabled and at every re-localization while enabled; a language without
// such a picture leaves the image as it was (the resources log the missing
// picture).
class LocalizePicture : public Component, public LocalizedText {
public:
    std::string pattern;

    static void Describe(TypeDescription<LocalizePicture>& d) {
        d.Field("pattern", &LocalizePicture::pattern);
    }

    void Relocalize() override;

protected:
    // Enable step: registers with the localization service and sets the picture.
    void OnEnable() override;
    // Disable step: leaves the service's list.
    void OnDisable() override;
};

}  // namespace engine
