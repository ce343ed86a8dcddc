#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ChallengesInfo.h"
#include "platform/Component.h"
#include "platform/reflection/Json.h"
#include "platform/reflection/TypeDescription.h"
#include "platform/settings/SettingsStore.h"

namespace zintra {

// The record of the active player and its persistence: one JSON record per
// player slot ("_Player1" to "_Player3") in the stored settings, the active
// slot's key under "_ActivePlayer". A single instance kept across scene loads;
// every change is made in memory and written by SavePlayerData.
class ZintraInfo : public engine::Component {
public:
    // The single store; null until the first one is created.
    static inline ZintraInfo* instance = nullptr;

    // The record, in the order of its stored members. The scene's values of
    // these fields are the defaults that every new record starts from.
    std::string playerName;
    std::string password;
    std::string language;
    std::string gameMode;
    std::string activeChallenge;
    std::string firstAdultsChallenge;
    std::string firtKidsChallenge;
    float scrollPosition = 0.0f;
    std::string realChallenge;
    std::vector<ChallengesInfo> challenges;

    static void Describe(engine::TypeDescription<ZintraInfo>& d) {
        d.Field("playerName", &ZintraInfo::playerName)
            .Field("password", &ZintraInfo::password)
            .Field("language", &ZintraInfo::language)
            .Field("gameMode", &ZintraInfo::gameMode)
            .Field("activeChallenge", &ZintraInfo::activeChallenge)
            .Field("firstAdultsChallenge", &ZintraInfo::firstAdultsChallenge)
            .Field("firtKidsChallenge", &ZintraInfo::firtKidsChallenge)
            .Field("scrollPosition", &ZintraInfo::scrollPosition)
            .Field("realChallenge", &ZintraInfo::realChallenge)
            .Field("challenges", &ZintraInfo::challenges)
            .Operation("LoadPlayerData", &ZintraInfo::LoadPlayerData)
            .Operation("SavePlayerData", &ZintraInfo::SavePlayerData)
            .Operation("AddChallengeData", &ZintraInfo::AddChallengeData)
            .Operation("RemoveChallengeData", &ZintraInfo::RemoveChallengeData);
    }

    // Replaces the in-memory record by the one stored under `player`, read onto
    // that slot's default record. Does not save the outgoing record.
    void LoadPlayerData(const std::string& player);
    // Writes the in-memory record under the key "_ActivePlayer" holds.
    void SavePlayerData();
    // After the start-up step deleted the given slots: the in-memory record is
    // written under the slot it was loaded from (its latest results are not
    // saved yet) unless that slot is among them, each deleted slot gets its
    // default record, and the active slot is loaded.
    void AdoptSlotDeletions(const std::vector<std::string>& deleted);

    // Results of the challenge named by activeChallenge.
    void AddChallengeData();
    void RemoveChallengeData();
    void SetChallengeScore(std::int32_t challengeScore);
    void SetChallengeStars(std::int32_t challengeStars);
    void SetSuccess(std::int32_t success);
    void SetHighScore(bool highScore);

    // Results of the named challenge; 0 or false when it has none.
    std::int32_t GetChallengeScore(const std::string& challenge) const;
    std::int32_t GetChallengeStars(const std::string& challenge) const;
    std::int32_t GetChallengeSuccess(const std::string& challenge) const;
    std::int32_t GetChallengeVisits(const std::string& challenge) const;
    bool GetHighScore(const std::string& challenge) const;
    bool GetAliasData(const std::string& alias) const;

protected:
    // Creation: the first store registers, writes the default record under
    // "_Player0", creates missing slots and loads the active one; a later store
    // destroys its own object.
    void OnCreate() override;
    // Destruction: frees the single-instance place.
    void OnDestroy() override;

private:
    void CreateMissingSlots();
    engine::Json SlotDefaultRecord(const std::string& player) const;
    void ResetToSlotDefault(const std::string& player);
    std::string ActivePlayer() const;
    void ReadRecord(const std::string& player, const engine::Json& record);
    void StoreRecord(const std::string& player);
    bool KeepUnreadableAside();
    ChallengesInfo* FindChallenge(const std::string& alias);
    const ChallengesInfo* FindChallenge(const std::string& alias) const;

    // The record as the creation step makes it, before any slot is loaded.
    engine::Json defaultRecord_;
    // The slot whose record is in memory.
    std::string loadedPlayer_;
    // Whether that slot's record was in the store when last loaded or saved;
    // only then does its absence mean a deletion.
    bool loadedIsStored_ = false;
    // The stored entry of that slot when it could not be read whole: the first
    // save over it keeps it under a key of its own.
    std::optional<engine::SettingEntry> unreadable_;
};

}  // namespace zintra
