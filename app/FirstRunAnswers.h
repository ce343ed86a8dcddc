#pragma once

#include "platform/ui/UiDriver.h"

namespace engine {
class Engine;
}

namespace zintra {

// How a new player answers the first start's windows: OK on the language
// window, the help pages leafed through to the last and closed, and, when
// they open, the region notice closed and every consent switch given and
// accepted.
class FirstRunAnswers {
public:
    FirstRunAnswers(engine::Engine& engine, engine::UiDriver& driver);

    // True while one of those windows stands over the map; the window's next
    // answer is tapped once it has finished opening.
    bool Step();

private:
    // A player reads before the next tap, and a closing window stays tappable
    // for a moment; half a second keeps one answer from landing twice.
    static constexpr int kFramesBetweenAnswers = 30;

    bool AnyWindowOpen() const;
    bool AnswerConsent();
    bool AnswerRegionNotice();
    bool AnswerHelp();
    bool AnswerLanguage();
    // Taps the control when it and its window stand still.
    void TapWhenSettled(const char* window, const char* control);
    void TapAndPause(const char* control);

    engine::Engine& engine_;
    engine::UiDriver& driver_;
    int pause_ = 0;
};

}  // namespace zintra
