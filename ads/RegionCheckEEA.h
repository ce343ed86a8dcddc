#pragma once

#include "platform/Component.h"
#include "platform/reflection/TypeDescription.h"
#include "platform/services/Privacy.h"

namespace zintra {

// Asks the platform whether the device is in the European Economic Area and
// records the answer in `Welkap::isEEA` and the stored "_isEEA".
class RegionCheckEEA : public engine::Component {
public:
    // Returns at once; the answer comes to CheckEEARegionCallback later.
    static void CheckEEA();
    static void CheckEEARegionCallback(engine::RegionAnswer answer);

    static void Describe(engine::TypeDescription<RegionCheckEEA>& /*d*/) {}
};

}  // namespace zintra
