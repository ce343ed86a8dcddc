#pragma once

#include <cstddef>
#include <vector>

#include "level/LevelTypes.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/reflection/TypeDescription.h"

namespace zintra {

class LevelManager;

// The configuration of a challenge, on the root of its template: creates one
// level object per levelList entry and hands each level its values. Entry i of
// every list belongs to level i; a level without an entry keeps its template's
// value. Publishes the second-star threshold and the card-type names; it is
// their only writer.
class LevelLoader : public engine::Component {
public:
    using CardType = zintra::CardType;

    int secondStarScore = 49;
    // Each entry's name names the level's template.
    std::vector<engine::Handle<engine::GameObject>> levelList;
    std::vector<bool> easyTargetGame;
    std::vector<engine::Handle<engine::GameObject>> deckList;
    std::vector<engine::Handle<engine::GameObject>> audioList;
    std::vector<CardType> cardType;
    // Each entry's name names the layout's template.
    std::vector<engine::Handle<engine::GameObject>> layoutList;
    std::vector<int> previewTime;
    std::vector<float> levelTime;
    std::vector<bool> doubleDecker;
    std::vector<engine::Handle<engine::GameObject>> doubleDeck;

    static void Describe(engine::TypeDescription<LevelLoader>& d) {
        d.Field("secondStarScore", &LevelLoader::secondStarScore)
            .Field("levelList", &LevelLoader::levelList)
            .Field("easyTargetGame", &LevelLoader::easyTargetGame)
            .Field("deckList", &LevelLoader::deckList)
            .Field("audioList", &LevelLoader::audioList)
            .Field("cardType", &LevelLoader::cardType)
            .Field("layoutList", &LevelLoader::layoutList)
            .Field("previewTime", &LevelLoader::previewTime)
            .Field("levelTime", &LevelLoader::levelTime)
            .Field("doubleDecker", &LevelLoader::doubleDecker)
            .Field("doubleDeck", &LevelLoader::doubleDeck);
    }

protected:
    // Creation step: once, when the challenge template is instantiated. The
    // levels it creates stay inactive until the challenge activates them.
    void OnCreate() override;

private:
    engine::GameObject* CreateLevel(std::size_t index);
    void HandOver(LevelManager& manager, std::size_t index) const;
    void HandOverLayout(engine::GameObject& level, std::size_t index) const;
    void PublishCardType(const engine::GameObject& level, std::size_t index) const;

    int totalLevels = 0;
};

}  // namespace zintra
