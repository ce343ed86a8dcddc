/*
 * Enters the ad component classes into the one shared ComponentRegistry, each under a string that
 * matches its class name.
 */
#include "ads/AdsComponents.h"

#include "ads/AdManager.h"
#include "ads/AdMessageWindow.h"
#include "ads/DebugShowAd.h"
#include "ads/EditorDummyAds.h"
#include "ads/HandlePrivacyConsent.h"
#include "ads/InEEA.h"
#include "ads/RegionCheckEEA.h"
#include "platform/ComponentRegistry.h"

namespace zintra {

void RegisterAdsComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    // The string is independent of the C++ type: after a class is renamed, data that uses the old
    // string still finds it.
    registry.Register<AdManager>("AdManager");
    registry.Register<RegionCheckEEA>("RegionCheckEEA");
    registry.Register<EditorDummyAds>("EditorDummyAds");
    registry.Register<DebugShowAd>("DebugShowAd");
    registry.Register<AdMessageWindow>("AdMessageWindow");
    registry.Register<InEEA>("InEEA");
    registry.Register<HandlePrivacyConsent>("HandlePrivacyConsent");
}

}  // namespace zintra
