#pragma once

#include <string>

namespace engine {

enum class VessaBannerPosition { TopCenter };

// The second network's own banner interface, beside the advertising service.
class VessaBanners {
public:
    virtual ~VessaBanners() = default;

    virtual bool IsPlacementReady(const std::string& placement) = 0;
    virtual void SetBannerPosition(VessaBannerPosition position) = 0;
    virtual void ShowBanner(const std::string& placement) = 0;
    virtual bool IsBannerLoaded() const = 0;
    // Hidden, the banner stays loaded and shows again; destroyed, it is gone.
    virtual void HideBanner(bool destroy) = 0;
};

}  // namespace engine
