/*
 * Builds a text panel and keeps it in step with the log. Creation lays out the band and its text
 * and fills in the lines logged so far. From then on the late pass compares the log's line count
 * with the one last shown and rebuilds the text only when they differ.
 */
#include "platform/services/DebugConsoleOverlay.h"

#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Image.h"

namespace engine {
namespace {

// Canvas units: the band covers the lowest fifth of the 2560-unit canvas.
constexpr float kBandHeight = 520;
constexpr float kMargin = 24;
constexpr int kFontSize = 28;
constexpr Color32 kBandColor{0, 0, 0, 170};
constexpr Color32 kTextColor{235, 255, 235, 255};

void Stretch(RectTransform& rect) {
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.SetOffsets({0, 0}, {0, 0});
}

}  // namespace

void DebugConsoleOverlay::OnCreate() {
    GameObject& root = gameObject();
    Stretch(root.rect());

    GameObject* band = Engine::Current().CreateObject("Band", &root);
    // Both anchors lie on the parent's bottom edge, so the band follows the canvas width while the
    // offsets alone set its height.
    band->rect().anchorMin = {0, 0};
    band->rect().anchorMax = {1, 0};
    band->rect().pivot = {0.5f, 0};
    band->rect().SetOffsets({0, 0}, {0, kBandHeight});
    Image* backdrop = band->AddComponent<Image>();
    backdrop->color = kBandColor;
    backdrop->raycastTarget = false;

    GameObject* text = Engine::Current().CreateObject("Lines", band);
    Stretch(text->rect());
    text->rect().SetOffsets({kMargin, kMargin}, {-kMargin, -kMargin});
    Text* lines = text->AddComponent<Text>();
    lines->fontSize = kFontSize;
    lines->color = kTextColor;
    lines->alignment = TextAlignment::LowerLeft;
    lines->wrap = false;
    lines_ = lines;
    ShowRecentLines();
}

void DebugConsoleOverlay::OnLatePass() {
    GameObject& root = gameObject();
    // Objects created later land behind this one in the sibling order; a panel without a parent
    // has no order to restore.
    if (root.parent() != nullptr && root.SiblingIndex() != root.parent()->ChildCount() - 1) {
        root.SetSiblingIndex(root.parent()->ChildCount() - 1);
    }
    if (Log::LinesWritten() != linesShown_) {
        ShowRecentLines();
    }
}

void DebugConsoleOverlay::ShowRecentLines() {
    // Taken before the lines are read, so a line written after this point changes the count and
    // causes another rebuild.
    linesShown_ = Log::LinesWritten();
    Text* lines = lines_.Get();
    if (lines == nullptr) {
        return;
    }
    std::string shown;
    for (const std::string& line : Log::RecentLines()) {
        // The newline goes before a line, and only once there is text: "a" and "b" give "a\nb"
        // with no blank line at the end.
        shown += (shown.empty() ? "" : "\n") + line;
    }
    lines->text = std::move(shown);
}

}  // namespace engine
