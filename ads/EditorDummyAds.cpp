/*
 * Plays out a pretended video: the enable step labels the window, a button records the outcome in
 * adFinished, and the CloseDummy sequence shows that outcome, waits, closes the panel and acts on
 * it. Finishing also resets stored settings and ends in the "Challenge" scene, while skipping
 * leaves the settings alone.
 */
#include "ads/EditorDummyAds.h"

#include "ads/AdWindows.h"
#include "core/PanelControl.h"
#include "core/Welkap.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/localization/KeyedText.h"
#include "platform/settings/SettingsStore.h"

namespace zintra {

void EditorDummyAds::OnEnable() {
    SetLabelText(dummyText, engine::KeyedText("DummyAd.Playing", "Video Ad from {ADSPROVIDER}...",
                                              {{"ADSPROVIDER", Welkap::adsProvider}}));
}

void EditorDummyAds::DummyFinished() {
    engine::SettingsStore& settings = engine::Engine::Current().settings();
    settings.SetInt("_chaptersPlayed", 0);
    settings.Delete("_showAd");
    // Set before the sequence starts, because CloseDummy reads it twice: for the label, and again
    // after the waits to decide on the scene change.
    adFinished = true;
    StartSequence(CloseDummy());
}

void EditorDummyAds::DummySkipped() {
    adFinished = false;
    StartSequence(CloseDummy());
}

void EditorDummyAds::CloseDummyWindow() {
    engine::Engine::Current().settings().Delete("_showAd");
    StartSequence(CloseDummy());
}

engine::Sequence EditorDummyAds::CloseDummy() {
    if (adFinished) {
        SetLabelText(dummyText, engine::KeyedText("DummyAd.Completed",
                                                  "Video Ad from {ADSPROVIDER} is Completed...",
                                                  {{"ADSPROVIDER", Welkap::adsProvider}}));
    } else {
        // Opens at once, two seconds before this window's own panel starts to close.
        OpenCanvasWindow("Skipped Ad Container");
        SetLabelText(dummyText, engine::KeyedText("DummyAd.Skipped",
                                                  "Video Ad from {ADSPROVIDER} is Skipped...",
                                                  {{"ADSPROVIDER", Welkap::adsProvider}}));
    }
    co_await engine::WaitSeconds{2.0};
    // Without a child the handle stays empty rather than asking for child 0 of nothing.
    const engine::Handle<engine::GameObject> panel(
        gameObject().ChildCount() > 0 ? gameObject().GetChild(0) : nullptr);
    PlayObjectClip(panel, "ClosePanel");
    // clang-tidy 16 takes the closure's copy constructor for a coroutine parameter.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
    co_await engine::WaitWhile{[panel] { return IsObjectAnimating(panel); }};
    SetObjectActive(panel, false);
    // The scene request has to come before the deactivation below, which would end the sequence
    // first.
    if (adFinished) {
        engine::Engine::Current().LoadScene("Challenge");
    }
    // Last: deactivating its own object ends this sequence.
    gameObject().SetActive(false);
}

}  // namespace zintra
