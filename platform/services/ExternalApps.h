#pragma once

#include <string>

#include "platform/services/BrowserOptions.h"

namespace engine {

// The device's own applications that the game hands a link to: the in-app
// browser for web pages, and whatever handles other URLs ("mailto:" opens
// the mail application). Opening returns at once; a failure is logged.
class ExternalApps {
public:
    virtual ~ExternalApps() = default;

    virtual void OpenInBrowser(const std::string& url, const BrowserOptions& options) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace engine
