#pragma once

#include <string>

namespace engine {

// Facts and requests about the running application.
class Application {
public:
    // The version of this build, as CMake's project version gives it.
    static std::string Version();
    static const std::string& LoadedSceneName();
    static void Quit();
};

}  // namespace engine
