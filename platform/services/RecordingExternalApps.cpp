/*
 * Appends each link to one list in call order; browser options are stored for OpenInBrowser, while
 * OpenUrl leaves that field empty.
 */
#include "platform/services/RecordingExternalApps.h"

#include "platform/Log.h"

namespace engine {

void RecordingExternalApps::OpenInBrowser(const std::string& url, const BrowserOptions& options) {
    Log::Debug("Browser not opened in this run: " + url);
    opened_.push_back({url, options});
}

void RecordingExternalApps::OpenUrl(const std::string& url) {
    Log::Debug("Link not opened in this run: " + url);
    opened_.push_back({url, std::nullopt});
}

}  // namespace engine
