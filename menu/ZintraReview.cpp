/*
 * Schedules ReviewZintra by its operation name when enabled in a scene other than "Menu", then
 * requests the prompt only if CanRequestReview agrees, writing a debug line in either case.
 */
#include "menu/ZintraReview.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/services/StoreReview.h"

namespace zintra {

void ZintraReview::OnEnable() {
    if (engine::Engine::Current().LoadedSceneName() != "Menu") {
        Invoke("ReviewZintra", 2);
    }
}

void ZintraReview::ReviewZintra() {
    engine::StoreReview& review = engine::Engine::Current().storeReview();
    if (review.CanRequestReview()) {
        review.RequestReview();
        engine::Log::Debug("Attempt to Display Rating...");
    } else {
        engine::Log::Debug("Failed to Display Rating...");
    }
}

}  // namespace zintra
