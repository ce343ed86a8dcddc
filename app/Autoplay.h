#pragma once

#include <vector>

#include "platform/Handle.h"
#include "platform/ui/UiDriver.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace zintra {

class LevelManager;
class CardController;

// A player bot for headless runs: it goes through the real screens, tapping
// the start button, the cards and the continue button where a player would,
// with a perfect memory of every card it has seen. In each level it first
// makes the given number of wrong attempts. When the challenge-completed panel
// shows it prints one line with the panel's figures; when the time runs out
// it prints a timeout line.
class Autoplay {
public:
    Autoplay(engine::Engine& engine, int missesPerLevel);

    // Plays until a result, a quit or the frame limit; the exit code.
    int Run(long long frameLimit);
    // Frames run so far; a caller may also step the game itself with Frame().
    long long FramesPlayed() const { return frames_; }

private:
    void Frame();
    bool Finished();
    void SettleWhileOpening(engine::Handle<engine::GameObject> panel);
    bool ActOnPanels();
    bool PlayAttempt(LevelManager& level);
    bool TableIsOpen(const LevelManager& level) const;
    std::vector<CardController*> ChooseCards(const LevelManager& level,
                                             const std::vector<CardController*>& faceUp,
                                             const std::vector<CardController*>& faceDown);
    void TapCard(CardController& card);
    void PrintResult() const;

    engine::Engine& engine_;
    engine::UiDriver driver_;
    int missesPerLevel_;
    int missesLeft_ = 0;
    bool attemptIsMiss_ = false;
    engine::Handle<LevelManager> currentLevel_;
    bool sawChallenge_ = false;
    int exitCode_ = 0;
    long long frames_ = 0;
};

}  // namespace zintra
