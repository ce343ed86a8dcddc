#pragma once

namespace engine {

// The mobile-services runtime behind advertising and the region check. It is
// initialised once per process; on the desktop the stand-in only records that
// it was.
class MobileServices {
public:
    static bool IsInitialized();
    static void Initialize();
};

}  // namespace engine
