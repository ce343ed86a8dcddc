/*
 * Assembles the object trees for simulated video windows and banner strips from a few layout
 * helpers. The builders only create and arrange objects: they attach no click handlers and keep no
 * state. The caller gets pointers to the parts it must drive, wires the buttons itself and updates
 * the countdown. Object names form the paths by which the parts are found, so renaming one breaks
 * lookups.
 */
#include "platform/services/SimulatedAdViews.h"

#include <string>

#include "platform/Engine.h"
#include "platform/ui/Image.h"

namespace engine {
namespace {

constexpr Color32 kVideoBackground{16, 18, 32, 255};
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kSkipColour{90, 90, 110, 255};
constexpr Color32 kCloseColour{70, 160, 80, 255};
constexpr Color32 kBannerColour{250, 250, 246, 255};
constexpr Color32 kBannerText{40, 40, 60, 255};
constexpr Color32 kBadgeColour{250, 200, 40, 255};
constexpr float kBannerHeight = 200;

// Anchors on opposite corners with no extra size make the object fill its parent and follow its
// changes.
void Stretch(GameObject& object) {
    RectTransform& rect = object.rect();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.size = {0, 0};
}

// An object of the given size, anchored and pivoted at the same point of its parent.
GameObject* Place(std::string name, GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* object = Engine::Current().CreateObject(std::move(name), &parent);
    RectTransform& rect = object->rect();
    rect.anchorMin = anchor;
    rect.anchorMax = anchor;
    rect.pivot = anchor;
    rect.position = {position.x, position.y, 0};
    rect.size = size;
    return object;
}

// Pass false for pure decoration, so that a tap on it goes to whatever lies beneath.
Image* Fill(GameObject& object, Color32 colour, bool catchesTaps) {
    auto* image = object.AddComponent<Image>();
    image->color = colour;
    image->raycastTarget = catchesTaps;
    return image;
}

Text* Label(GameObject& object, std::string text, int fontSize, Color32 colour, bool bold) {
    auto* label = object.AddComponent<Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->color = colour;
    label->bold = bold;
    return label;
}

// The name serves twice, as the object's name in its path and as the caption on the button. The
// image is what catches the taps that the Button reports.
GameObject* LabelledButton(const std::string& name, GameObject& parent, Vec2 anchor, Vec2 position,
                           Vec2 size, Color32 colour) {
    GameObject* button = Place(name, parent, anchor, position, size);
    Fill(*button, colour, true);
    button->AddComponent<Button>();
    GameObject* label = Engine::Current().CreateObject("Label", button);
    Stretch(*label);
    Label(*label, name, 72, kWhite, true);
    return button;
}

}  // namespace

GameObject* BuildAdsRoot() {
    Engine& engine = Engine::Current();
    GameObject* root = engine.CreateObject("Ads");
    Stretch(*root);
    engine.KeepOnTop(root);
    return root;
}

RewardedVideoView BuildRewardedVideo(GameObject& root, std::string_view network) {
    RewardedVideoView view;
    view.window = Engine::Current().CreateObject("Rewarded Video", &root);
    Stretch(*view.window);
    // The background catches taps, which keeps them from reaching the game behind the video.
    Fill(*view.window, kVideoBackground, true);

    const Vec2 centre{0.5f, 0.5f};
    Label(*Place("Network", *view.window, centre, {0, 260}, {1300, 240}), std::string(network), 150,
          kWhite, true);
    Label(*Place("Caption", *view.window, centre, {0, 60}, {1300, 120}), "Rewarded video", 72,
          {200, 200, 220, 255}, false);
    // Starts empty; the owner of the view writes the remaining time into it.
    view.countdown = Label(*Place("Countdown", *view.window, centre, {0, -140}, {1300, 140}), "",
                           80, {250, 200, 40, 255}, true);
    // Anchor and pivot are both the top right corner, so the negative position moves the button 60
    // units inwards from each edge.
    view.skip = LabelledButton("Skip", *view.window, {1, 1}, {-60, -60}, {320, 150}, kSkipColour)
                    ->GetComponent<Button>();
    view.close = LabelledButton("Close", *view.window, centre, {0, -520}, {640, 190}, kCloseColour);
    // Hidden at first, which leaves Skip as the only way out until the video has run its time.
    view.close->SetActive(false);
    return view;
}

GameObject* BuildBannerStrip(GameObject& root, std::string_view network) {
    GameObject* strip =
        Place(std::string(network) + " Banner", root, {0.5f, 1}, {0, 0}, {0, kBannerHeight});
    // Replaces the single anchor point set by Place with the parent's whole top edge. The width of
    // 0 then adds nothing to the parent's width, and the pivot kept from Place lets the strip hang
    // down 200 units from the top.
    strip->rect().anchorMin = {0, 1};
    strip->rect().anchorMax = {1, 1};
    Fill(*strip, kBannerColour, true);
    GameObject* badge = Place("Badge", *strip, {0, 0.5f}, {40, 0}, {140, 100});
    badge->rect().pivot = {0, 0.5f};
    Fill(*badge, kBadgeColour, false);
    GameObject* badgeLabel = Engine::Current().CreateObject("Label", badge);
    Stretch(*badgeLabel);
    Label(*badgeLabel, "Ad", 64, kBannerText, true);
    Label(*Place("Network", *strip, {0.5f, 0.5f}, {0, 0}, {1000, kBannerHeight}),
          std::string(network), 80, kBannerText, true);
    return strip;
}

}  // namespace engine
