#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "platform/reflection/TypeDescription.h"
#include "platform/ui/Text.h"

namespace zintra {

// The player-totals window of the map: the active player's sums over the
// sections of the current game mode. The sections are the map builder's,
// set in the scene to the same objects.
class PlayerInfo : public engine::Component {
public:
    engine::Handle<engine::GameObject> buttonSettings;
    engine::Handle<engine::GameObject> buttonPlayerInfo;
    engine::Handle<engine::GameObject> islandInfo;
    engine::Handle<engine::Text> playerName;
    engine::Handle<engine::Text> totalChapters;
    engine::Handle<engine::Text> totalScore;
    engine::Handle<engine::Text> totalStars;
    engine::Handle<engine::Text> totalSuccess;
    engine::Handle<engine::Text> totalAttempts;
    std::vector<std::string> islandsKids;
    std::vector<std::string> islandsAdults;
    std::vector<engine::Handle<engine::GameObject>> mapsForAdults;
    std::vector<engine::Handle<engine::GameObject>> mapsForKids;

    static void Describe(engine::TypeDescription<PlayerInfo>& d) {
        d.Field("buttonSettings", &PlayerInfo::buttonSettings)
            .Field("buttonPlayerInfo", &PlayerInfo::buttonPlayerInfo)
            .Field("islandInfo", &PlayerInfo::islandInfo)
            .Field("playerName", &PlayerInfo::playerName)
            .Field("totalChapters", &PlayerInfo::totalChapters)
            .Field("totalScore", &PlayerInfo::totalScore)
            .Field("totalStars", &PlayerInfo::totalStars)
            .Field("totalSuccess", &PlayerInfo::totalSuccess)
            .Field("totalAttempts", &PlayerInfo::totalAttempts)
            .Field("mapsForAdults", &PlayerInfo::mapsForAdults)
            .Field("mapsForKids", &PlayerInfo::mapsForKids)
            .Operation("CloseWindow", &PlayerInfo::CloseWindow);
    }

    void CloseWindow();

protected:
    // Enable step: each opening disables the map's buttons and shows the
    // totals as they are now.
    void OnEnable() override;

private:
    void ShowTotals();
    engine::Sequence Closing();
};

}  // namespace zintra
