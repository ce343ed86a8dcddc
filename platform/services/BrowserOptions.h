#pragma once

#include <optional>
#include <string>

#include "platform/Math.h"

namespace engine {

// How the in-app browser shows a page. Everything starts off or empty; a
// backend that cannot honour an option (the desktop's system browser) ignores it.
struct BrowserOptions {
    struct Insets {
        int top = 0;
        int bottom = 0;
        int left = 0;
        int right = 0;
        friend bool operator==(const Insets&, const Insets&) = default;
    };

    // Top bar.
    std::string backButtonText;
    std::string titleText;
    bool showUrlAsTitle = false;
    std::optional<Color32> barColor;
    std::optional<Color32> textColor;
    std::optional<Color32> backgroundColor;
    int titleFontSize = 0;
    int backButtonFontSize = 0;
    int titleSpacing = 0;
    int backButtonSpacing = 0;
    bool hideTopBar = false;
    bool hideHistoryButtons = false;
    bool hideLoadingSpinner = false;
    Insets insets;

    // The page.
    bool pinchToZoom = false;
    bool wideViewPort = false;
    bool overviewMode = false;
    bool mixedContentCompatibility = false;
    bool webContentDebugging = false;
    bool playbackAudioCategory = false;
    bool lockPortrait = false;
    bool lockLandscape = false;
    bool customBackButtonBehaviour = false;

    friend bool operator==(const BrowserOptions&, const BrowserOptions&) = default;
};

}  // namespace engine
