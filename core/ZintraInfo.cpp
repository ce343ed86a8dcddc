#include "core/ZintraInfo.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/ChallengeResultsReading.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/TimeStamp.h"
#include "platform/reflection/BindContext.h"
#include "platform/settings/SettingsStore.h"

namespace zintra {
namespace {

struct PlayerSlot {
    const char* key;
    const char* name;
};
constexpr std::array<PlayerSlot, 3> kPlayerSlots{{
    {"_Player1", "Player 1"},
    {"_Player2", "Player 2"},
    {"_Player3", "Player 3"},
}};

constexpr const char* kActivePlayerKey = "_ActivePlayer";
constexpr const char* kDefaultRecordKey = "_Player0";

engine::SettingsStore& Settings() {
    return engine::Engine::Current().settings();
}

std::string RecordText(const engine::Json& record) {
    // Replacing bad UTF-8 keeps a mangled name from making the save throw.
    return record.dump(4, ' ', false, engine::Json::error_handler_t::replace);
}

std::string JoinProblems(const std::vector<std::string>& problems) {
    std::string joined;
    for (const auto& problem : problems) {
        joined += (joined.empty() ? "" : "; ") + problem;
    }
    return joined;
}

// A key beside the record's own that nothing holds yet.
std::string FreeAsideKey(const std::string& player) {
    const std::string base = player + ".corrupt-" + engine::LocalTimeStamp();
    std::string key = base;
    for (int attempt = 2; Settings().Has(key); ++attempt) {
        key = base + "-" + std::to_string(attempt);
    }
    return key;
}

// The stored entry of `key` as it is, of either kind.
std::optional<engine::SettingEntry> StoredEntry(const std::string& key) {
    for (auto& entry : Settings().List()) {
        if (entry.key == key) {
            return std::move(entry);
        }
    }
    return std::nullopt;
}

// Aliases compare exactly, letter case included.
template <class Records>
auto FirstWithAlias(Records& records, const std::string& alias) -> decltype(records.data()) {
    const auto found = std::find_if(records.begin(), records.end(),
                                    [&](const ChallengesInfo& c) { return c.alias == alias; });
    return found == records.end() ? nullptr : &*found;
}

}  // namespace

void ZintraInfo::OnCreate() {
    if (instance != nullptr && instance != this) {
        engine::Engine::Current().Destroy(&gameObject());
        engine::Log::Debug("Selfdestruct ZintraInfo...");
        return;
    }
    instance = this;
    engine::Engine::Current().KeepAlive(&gameObject());

    playerName = "New Player";
    scrollPosition = 14016.0f;
    gameMode = "adults";
    defaultRecord_ = engine::TypeInfoOf<ZintraInfo>().Write(this);
    Settings().SetString(kDefaultRecordKey, RecordText(defaultRecord_));

    CreateMissingSlots();
    if (!Settings().Has(kActivePlayerKey)) {
        Settings().SetString(kActivePlayerKey, kPlayerSlots.front().key);
    }
    LoadPlayerData(ActivePlayer());
}

// A failed write of "_ActivePlayer" leaves it absent: the first slot is then
// the active one, as it would have been stored.
std::string ZintraInfo::ActivePlayer() const {
    std::string active = Settings().GetString(kActivePlayerKey);
    return active.empty() ? kPlayerSlots.front().key : active;
}

void ZintraInfo::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

void ZintraInfo::CreateMissingSlots() {
    for (const PlayerSlot& slot : kPlayerSlots) {
        if (!Settings().Has(slot.key)) {
            Settings().SetString(slot.key, RecordText(SlotDefaultRecord(slot.key)));
        }
    }
}

// The default record with the slot's own name: what a freshly created slot holds.
engine::Json ZintraInfo::SlotDefaultRecord(const std::string& player) const {
    engine::Json record = defaultRecord_;
    for (const PlayerSlot& slot : kPlayerSlots) {
        if (player == slot.key) {
            record["playerName"] = slot.name;
        }
    }
    return record;
}

void ZintraInfo::ResetToSlotDefault(const std::string& player) {
    engine::BindContext plain;
    engine::TypeInfoOf<ZintraInfo>().Read(this, SlotDefaultRecord(player), plain);
}

// False when the copy did not land: the record is then not saved over.
bool ZintraInfo::KeepUnreadableAside() {
    const std::string key = FreeAsideKey(unreadable_->key);
    if (unreadable_->kind == engine::SettingKind::Int) {
        Settings().SetInt(key, static_cast<int>(unreadable_->intValue));
    } else {
        Settings().SetString(key, unreadable_->stringValue);
    }
    if (!Settings().Has(key)) {
        engine::Log::Error("Player record " + unreadable_->key +
                           " was not read whole and could not be kept aside; it is not saved over");
        return false;
    }
    engine::Log::Error("Player record " + unreadable_->key +
                       " was not read whole; its text is kept under " + key);
    unreadable_.reset();
    return true;
}

void ZintraInfo::StoreRecord(const std::string& player) {
    if (unreadable_ && unreadable_->key == player && !KeepUnreadableAside()) {
        return;
    }
    Settings().SetString(player, RecordText(engine::TypeInfoOf<ZintraInfo>().Write(this)));
    // A write that did not land leaves no record that could later count as deleted.
    loadedIsStored_ = Settings().Has(player);
}

// A stored record may lack members, so it is read onto the slot's default
// record: the outgoing player's values must never fill its gaps. A slot
// without a record was deleted since the store was created; it starts again
// from its default record, stored at once so that the slot exists again; that
// is the aftermath of a reset, not a fault.
void ZintraInfo::LoadPlayerData(const std::string& player) {
    ResetToSlotDefault(player);
    loadedPlayer_ = player;
    loadedIsStored_ = true;
    unreadable_.reset();
    if (!Settings().Has(player)) {
        engine::Log::Debug("Player record " + player +
                           " is missing; the slot starts again from its default record");
        StoreRecord(player);
        return;
    }
    const engine::Json record = engine::Json::parse(Settings().GetString(player), nullptr, false);
    if (record.is_discarded() || !record.is_object()) {
        // The stored text stays as it is; the first save over it keeps it aside.
        unreadable_ = StoredEntry(player);
        engine::Log::Error("Player record " + player +
                           " is not a valid record; loaded the slot's default record");
        return;
    }
    ReadRecord(player, record);
}

// The result records are read one by one, so that a faulty entry is left out
// on its own instead of taking the whole list with it.
void ZintraInfo::ReadRecord(const std::string& player, const engine::Json& record) {
    static const std::vector<std::string> kReadApart{"challenges"};
    engine::BindContext plain;
    auto problems = engine::TypeInfoOf<ZintraInfo>().Read(this, record, plain, kReadApart);
    if (const auto list = record.find("challenges"); list != record.end()) {
        challenges = ReadChallengeResults(*list, problems);
    }
    if (!problems.empty()) {
        engine::Log::Error("Player record " + player + ": " + JoinProblems(problems));
        unreadable_ = StoredEntry(player);
    }
}

// The in-memory record is written only under the slot it was loaded from. When
// "_ActivePlayer" was changed to another slot without a load, that slot is
// loaded first; when the loaded slot's record was deleted since, the record
// starts again from the slot's default.
void ZintraInfo::SavePlayerData() {
    const std::string active = ActivePlayer();
    if (active != loadedPlayer_) {
        LoadPlayerData(active);
    } else if (loadedIsStored_ && !Settings().Has(active)) {
        engine::Log::Debug("Player record " + active +
                           " was deleted; the slot starts again from its default record");
        ResetToSlotDefault(active);
    }
    StoreRecord(active);
}

void ZintraInfo::AdoptSlotDeletions(const std::vector<std::string>& deleted) {
    if (!loadedPlayer_.empty() && std::ranges::find(deleted, loadedPlayer_) == deleted.end()) {
        StoreRecord(loadedPlayer_);
    }
    CreateMissingSlots();
    LoadPlayerData(ActivePlayer());
}

ChallengesInfo* ZintraInfo::FindChallenge(const std::string& alias) {
    return FirstWithAlias(challenges, alias);
}

const ChallengesInfo* ZintraInfo::FindChallenge(const std::string& alias) const {
    return FirstWithAlias(challenges, alias);
}

void ZintraInfo::AddChallengeData() {
    ChallengesInfo* record = FindChallenge(activeChallenge);
    if (record == nullptr) {
        record = &challenges.emplace_back(ChallengesInfo{.alias = activeChallenge});
    }
    if (record->visits < std::numeric_limits<std::int32_t>::max()) {
        ++record->visits;
    }
}

void ZintraInfo::RemoveChallengeData() {
    const ChallengesInfo* record = FindChallenge(activeChallenge);
    if (record != nullptr && record->stars == 0) {
        challenges.erase(challenges.begin() + (record - challenges.data()));
    }
}

void ZintraInfo::SetChallengeScore(std::int32_t challengeScore) {
    if (ChallengesInfo* record = FindChallenge(activeChallenge)) {
        record->score = challengeScore;
    }
}

void ZintraInfo::SetChallengeStars(std::int32_t challengeStars) {
    if (ChallengesInfo* record = FindChallenge(activeChallenge)) {
        record->stars = challengeStars;
    }
}

void ZintraInfo::SetSuccess(std::int32_t success) {
    if (ChallengesInfo* record = FindChallenge(activeChallenge)) {
        record->success = success;
    }
}

void ZintraInfo::SetHighScore(bool highScore) {
    if (ChallengesInfo* record = FindChallenge(activeChallenge)) {
        record->highScore = highScore;
    }
}

std::int32_t ZintraInfo::GetChallengeScore(const std::string& challenge) const {
    const ChallengesInfo* record = FindChallenge(challenge);
    return record != nullptr ? record->score : 0;
}

std::int32_t ZintraInfo::GetChallengeStars(const std::string& challenge) const {
    const ChallengesInfo* record = FindChallenge(challenge);
    return record != nullptr ? record->stars : 0;
}

std::int32_t ZintraInfo::GetChallengeSuccess(const std::string& challenge) const {
    const ChallengesInfo* record = FindChallenge(challenge);
    return record != nullptr ? record->success : 0;
}

std::int32_t ZintraInfo::GetChallengeVisits(const std::string& challenge) const {
    const ChallengesInfo* record = FindChallenge(challenge);
    return record != nullptr ? record->visits : 0;
}

bool ZintraInfo::GetHighScore(const std::string& challenge) const {
    const ChallengesInfo* record = FindChallenge(challenge);
    return record != nullptr && record->highScore;
}

bool ZintraInfo::GetAliasData(const std::string& alias) const {
    return FindChallenge(alias) != nullptr;
}

}  // namespace zintra
