#pragma once

namespace zintra {

// Registers the ad scheduling components under their data names.
void RegisterAdsComponents();

}  // namespace zintra
