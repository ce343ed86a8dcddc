#include "app/HeadlessRunner.h"

#include "platform/Engine.h"

namespace zintra {

void RunHeadless(engine::Engine& engine, long long frameLimit,
                 const std::function<void()>& beforeFrame) {
    constexpr double kFrameSeconds = 1.0 / 60.0;
    for (long long frame = 0; frame < frameLimit && !engine.QuitRequested(); ++frame) {
        if (beforeFrame) {
            beforeFrame();
        }
        engine.RunFrame(kFrameSeconds);
    }
}

}  // namespace zintra
