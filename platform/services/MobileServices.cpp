/*
 * Keeps one process-wide flag that starts false and is set by Initialize; nothing here clears it
 * again.
 */
#include "platform/services/MobileServices.h"

#include "platform/Log.h"

namespace engine {
namespace {

bool initialized = false;

}  // namespace

bool MobileServices::IsInitialized() {
    return initialized;
}

void MobileServices::Initialize() {
    initialized = true;
    Log::Debug("Mobile services initialized (desktop stand-in)");
}

}  // namespace engine
