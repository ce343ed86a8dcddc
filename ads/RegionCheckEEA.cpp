/*
 * Turns the platform's answer about the region into the text form that AdManager::OnCreate reads
 * back at a later start.
 */
#include "ads/RegionCheckEEA.h"

#include "core/Welkap.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/settings/SettingsStore.h"

namespace zintra {

void RegionCheckEEA::CheckEEA() {
    engine::Engine::Current().privacy().CheckEEARegion(&RegionCheckEEA::CheckEEARegionCallback);
}

void RegionCheckEEA::CheckEEARegionCallback(engine::RegionAnswer answer) {
    // Stays for an answer that is neither yes nor no. It is stored too, but AdManager does not
    // accept it as an answer.
    std::string result = "unknown";
    if (answer == engine::RegionAnswer::InEEA) {
        result = "true";
        engine::Log::Debug("In EEA region...");
    } else if (answer == engine::RegionAnswer::NotInEEA) {
        result = "false";
        engine::Log::Debug("Not in EEA region...");
    } else {
        engine::Log::Debug("EEA region is unknown");
    }
    Welkap::isEEA = result;
    engine::Engine::Current().settings().SetString("_isEEA", result);
}

}  // namespace zintra
