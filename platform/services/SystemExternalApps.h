#pragma once

#include <string>
#include <utility>

#include "platform/services/ExternalApps.h"

namespace engine {

// The desktop's applications: every link goes to xdg-open, which picks the
// user's browser or mail program. The browser options have no meaning there.
class SystemExternalApps : public ExternalApps {
public:
    // The opener is looked up on PATH; another program serves tests.
    explicit SystemExternalApps(std::string opener = "xdg-open") : opener_(std::move(opener)) {}

    void OpenInBrowser(const std::string& url, const BrowserOptions& options) override;
    void OpenUrl(const std::string& url) override;

private:
    void Spawn(const std::string& url);

    std::string opener_;
};

}  // namespace engine
