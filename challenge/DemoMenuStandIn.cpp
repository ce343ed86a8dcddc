/*
 * Hands the game mode to the ad scheduler on creation and after each switch, or does nothing there
 * when no scheduler exists.
 */
#include "challenge/DemoMenuStandIn.h"

#include "ads/AdManager.h"
#include "core/ZintraInfo.h"
#include "platform/Log.h"

namespace zintra {
namespace {

void HandOverGameMode() {
    if (AdManager::instance != nullptr) {
        AdManager::instance->HandleAds();
    }
}

}  // namespace

void DemoMenuStandIn::OnCreate() {
    HandOverGameMode();
}

void DemoMenuStandIn::SwitchGameMode() {
    ZintraInfo* player = ZintraInfo::instance;
    if (player == nullptr) {
        engine::Log::Error("No player record: the game mode stays");
        return;
    }
    // Any mode other than "kids", even an empty one, becomes "kids".
    player->gameMode = player->gameMode == "kids" ? "adults" : "kids";
    player->SavePlayerData();
    engine::Log::Debug("Game mode: " + player->gameMode);
    HandOverGameMode();
}

}  // namespace zintra
