#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/ui/Text.h"

namespace engine {

// The debug console's panel: a dark band across the bottom of the canvas with
// the log's recent lines, drawn over everything else and letting touches
// through to what lies below.
class DebugConsoleOverlay : public Component {
public:
    static constexpr const char* kObjectName = "DebugConsole";

protected:
    // Creation: builds the band and its text under this object.
    void OnCreate() override;
    // Late pass: after every step that may log in this frame, right before
    // drawing; keeps the panel last among the roots, so on top of a newly
    // loaded scene, and shows lines written since the last frame.
    void OnLatePass() override;

private:
    void ShowRecentLines();

    Handle<Text> lines_;
    std::uint64_t linesShown_ = 0;
};

}  // namespace engine
