/*
 * Answers the version from a build-time macro and forwards scene name and quit requests to the
 * current engine.
 */
#include "platform/Application.h"

#include "platform/Engine.h"

namespace engine {

std::string Application::Version() {
    return ZINTRA_VERSION;
}

const std::string& Application::LoadedSceneName() {
    return Engine::Current().LoadedSceneName();
}

void Application::Quit() {
    Engine::Current().RequestQuit();
}

}  // namespace engine
