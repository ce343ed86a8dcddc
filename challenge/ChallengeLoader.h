#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Sequence.h"
#include "platform/reflection/TypeDescription.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace zintra {

class Challenger;

// The challenge pop-up of the map. Opening it on a node shows the node's name,
// preview and stars and one of three panels (available soon, locked, or the
// play panel); an unlocked node's results go into the global state. Play
// records the start, counts it for the ad interval, and enters the challenge
// directly or through a rewarded video. Child 0 is the animated window.
class ChallengeLoader : public engine::Component {
public:
    engine::Handle<engine::GameObject> panelUnlocked;
    engine::Handle<engine::GameObject> panelLocked;
    engine::Handle<engine::GameObject> panelSoon;
    engine::Handle<engine::GameObject> panelStars;
    engine::Handle<engine::Image> previewUnlocked;
    engine::Handle<engine::Image> previewLocked;
    engine::Handle<engine::Text> challengeName;
    engine::Handle<engine::GameObject> star1;
    engine::Handle<engine::GameObject> star2;
    engine::Handle<engine::GameObject> star3;
    engine::Handle<engine::GameObject> clickedChallenge;
    engine::Handle<engine::GameObject> buttonSettings;
    engine::Handle<engine::GameObject> buttonPlayerInfo;
    engine::Handle<engine::GameObject> islandInfo;
    engine::Color32 starOff{128, 128, 128, 255};
    engine::Color32 starOn{255, 255, 255, 255};
    engine::Handle<engine::GameObject> content;
    std::vector<std::string> colors;

    ChallengeLoader();

    static void Describe(engine::TypeDescription<ChallengeLoader>& d) {
        d.Field("panelUnlocked", &ChallengeLoader::panelUnlocked)
            .Field("panelLocked", &ChallengeLoader::panelLocked)
            .Field("panelSoon", &ChallengeLoader::panelSoon)
            .Field("panelStars", &ChallengeLoader::panelStars)
            .Field("previewUnlocked", &ChallengeLoader::previewUnlocked)
            .Field("previewLocked", &ChallengeLoader::previewLocked)
            .Field("challengeName", &ChallengeLoader::challengeName)
            .Field("star1", &ChallengeLoader::star1)
            .Field("star2", &ChallengeLoader::star2)
            .Field("star3", &ChallengeLoader::star3)
            .Field("buttonSettings", &ChallengeLoader::buttonSettings)
            .Field("buttonPlayerInfo", &ChallengeLoader::buttonPlayerInfo)
            .Field("islandInfo", &ChallengeLoader::islandInfo)
            .Field("starOff", &ChallengeLoader::starOff)
            .Field("starOn", &ChallengeLoader::starOn)
            .Operation("LoadChallenge", &ChallengeLoader::LoadChallenge)
            .Operation("SaveWelkap", &ChallengeLoader::SaveWelkap)
            .Operation("StartChallengeFromButton", &ChallengeLoader::StartChallengeFromButton)
            .Operation("StartChallengeDelayed", &ChallengeLoader::StartChallengeDelayed)
            .Operation("SaveZintraInfo", &ChallengeLoader::SaveZintraInfo)
            .Operation("IncreaseChapter", &ChallengeLoader::IncreaseChapter)
            .Operation("Close", &ChallengeLoader::Close);
    }

    // Bound to every node's button: opens the pop-up for the selected node.
    void LoadChallenge();
    // The opened node's results, colour and second-star threshold into the
    // global state.
    void SaveWelkap();
    // Bound to play: the start after a delay of 0.25 s. Presses after the
    // first are ignored until the ad call has returned or the scene changes.
    void StartChallengeFromButton();
    void StartChallengeDelayed();
    // The start into the player record: node, map position, template.
    void SaveZintraInfo();
    // Bound to play as well: the chapter counter, once per start.
    void IncreaseChapter();
    void Close();

protected:
    // Enable step: the map's buttons are disabled and its caption dimmed.
    void OnEnable() override;
    void OnDisable() override;

private:
    Challenger* Node() const;
    void ShowStars(int stars);
    void ShowPanel(const Challenger& node);
    void MarkLastChallenge(const Challenger& node);
    void AcceptPresses();
    engine::Sequence Closing();

    bool startPressed_ = false;
    bool chapterCounted_ = false;
};

// The second-star threshold of a challenge template, read from its level
// configuration's data without building it; the configuration's default,
// with an error line, when the template or the value is missing.
int SecondStarScoreOf(const std::string& challengeTemplate);

}  // namespace zintra
