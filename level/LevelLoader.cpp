/*
 * Builds the levels of a challenge from parallel lists when the loader is created. For each entry
 * it instantiates a level under its own object, copies the entry's values into the level's manager
 * and layout, and publishes the style name through Welkap. The lists may be shorter than
 * levelList, so each read is guarded by an index check. The loop index always counts entries,
 * including those for which no level was created.
 */
#include "level/LevelLoader.h"

#include <algorithm>
#include <string>

#include "core/Welkap.h"
#include "level/LevelManager.h"
#include "level/LoadLayout.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace zintra {
namespace {

template <class T>
bool HasEntry(const std::vector<T>& list, std::size_t index) {
    return index < list.size();
}

}  // namespace

void LevelLoader::OnCreate() {
    totalLevels = std::max(static_cast<int>(levelList.size()), 1);
    engine::Log::Debug("Total Levels: " + std::to_string(totalLevels));
    Welkap::secondStarScore = secondStarScore;
    // The list is static and outlives a loader, so names from an earlier challenge must go before
    // new ones are added.
    Welkap::cardType.clear();
    for (std::size_t i = 0; i < levelList.size(); ++i) {
        engine::GameObject* level = CreateLevel(i);
        // If entry 1 of 3 is not set, the names of entries 0 and 2 end up at positions 0 and 1,
        // matching the two levels created.
        if (level == nullptr) {
            // No level, no style: the styles stay aligned with the levels
            // that exist.
            continue;
        }
        if (auto* manager = level->GetComponent<LevelManager>()) {
            HandOver(*manager, i);
        } else {
            engine::Log::Error("LevelLoader Error: level " + level->name() +
                               " has no LevelManager");
        }
        HandOverLayout(*level, i);
        PublishCardType(*level, i);
    }
}

// The instance takes the template's own name, without a copy suffix: the
// challenge finds its levels by these names.
engine::GameObject* LevelLoader::CreateLevel(std::size_t index) {
    const engine::GameObject* entry = levelList[index].Get();
    if (entry == nullptr) {
        engine::Log::Error("LevelLoader Error: levelList entry " + std::to_string(index) +
                           " is not set");
        return nullptr;
    }
    const std::string name = entry->name();
    // The entry only supplies the name; the template is looked up by that name and the new level
    // becomes a child of this object.
    engine::GameObject* level = engine::Engine::Current().Instantiate(name, &gameObject());
    if (level != nullptr) {
        level->SetName(name);
    }
    return level;
}

void LevelLoader::HandOver(LevelManager& manager, std::size_t i) const {
    // Plain values are copied whenever an entry exists, even false or 0, while the deck and sound
    // handles below must also be set to replace the template's own.
    if (HasEntry(easyTargetGame, i)) {
        manager.easyTargetGame = easyTargetGame[i];
    }
    if (HasEntry(deckList, i) && deckList[i]) {
        manager.deck = deckList[i];
    }
    if (HasEntry(audioList, i) && audioList[i]) {
        manager.audioDeck = audioList[i];
    }
    if (HasEntry(previewTime, i)) {
        manager.previewTime = previewTime[i];
    }
    if (HasEntry(levelTime, i)) {
        manager.levelTime = levelTime[i];
    }
    // The deck and the flag are handed over together, and only for a true flag; a false entry does
    // not switch off a doubleDecker set in the template.
    if (HasEntry(doubleDeck, i) && HasEntry(doubleDecker, i) && doubleDecker[i]) {
        manager.doubleDeck = doubleDeck[i];
        manager.doubleDecker = true;
    }
    if (HasEntry(cardType, i)) {
        manager.cardType = cardType[i];
    }
}

void LevelLoader::HandOverLayout(engine::GameObject& level, std::size_t i) const {
    if (!HasEntry(layoutList, i)) {
        return;
    }
    if (auto* layout = level.GetComponent<LoadLayout>()) {
        layout->cardsLayout = layoutList[i];
    }
}

void LevelLoader::PublishCardType(const engine::GameObject& level, std::size_t i) const {
    // Nothing is added for a level beyond the end of cardType, so the published list can be
    // shorter than the list of levels.
    if (!HasEntry(cardType, i)) {
        return;
    }
    const std::string name = engine::EnumName(cardType[i]);
    Welkap::cardType.push_back(name);
    engine::Log::Debug(level.name() + " --- " + name);
}

}  // namespace zintra
