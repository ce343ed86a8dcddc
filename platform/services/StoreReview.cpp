/*
 * Counts and logs each review request, even while CanRequestReview answers false.
 */
#include "platform/services/StoreReview.h"

#include "platform/Log.h"

namespace engine {

void DesktopStoreReview::RequestReview() {
    ++requests_;
    Log::Debug("Store review requested (nothing to show on the desktop)");
}

}  // namespace engine
