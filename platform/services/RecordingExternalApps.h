#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/services/ExternalApps.h"

namespace engine {

// Opens nothing: records each link and logs it. The engine's fallback when no
// backend is set, so tests and headless runs never start another program.
class RecordingExternalApps : public ExternalApps {
public:
    struct Opened {
        std::string url;
        // Set when the link went to the in-app browser.
        std::optional<BrowserOptions> browser;
    };

    void OpenInBrowser(const std::string& url, const BrowserOptions& options) override;
    void OpenUrl(const std::string& url) override;

    const std::vector<Opened>& OpenedLinks() const { return opened_; }

private:
    std::vector<Opened> opened_;
};

}  // namespace engine
