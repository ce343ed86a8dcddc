/*
 * Builds a picture path from the pattern and the current language's code and puts the loaded
 * picture on the object's image. Enabling registers the label and also sets the picture at once,
 * because AddText only adds it to the list.
 */
#include "platform/localization/LocalizePicture.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Image.h"

namespace engine {
namespace {

constexpr std::string_view kCodeParameter = "{CODE}";

}  // namespace

void LocalizePicture::OnEnable() {
    Engine::Current().localization().AddText(*this);
    Relocalize();
}

void LocalizePicture::OnDisable() {
    Engine::Current().localization().RemoveText(*this);
}

void LocalizePicture::Relocalize() {
    auto* image = gameObject().GetComponent<Image>();
    const auto at = pattern.find(kCodeParameter);
    if (image == nullptr || at == std::string::npos) {
        Log::Error("LocalizePicture on " + gameObject().name() +
                   " needs an image and a pattern with {CODE}");
        return;
    }
    const std::string code = Engine::Current().localization().CurrentCode();
    // The code is empty while no language is loaded, and the image then keeps its picture.
    if (code.empty()) {
        return;
    }
    // Works on a copy, because the pattern must keep its {CODE} for the next language change.
    std::string path = pattern;
    path.replace(at, kCodeParameter.size(), code);
    if (Picture picture = Engine::Current().resources().LoadPicture(path)) {
        image->picture = std::move(picture);
    }
}

}  // namespace engine
