#pragma once

#include <array>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Sequence.h"
#include "platform/reflection/TypeDescription.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"

namespace zintra {

// The consent window: four obligation switches (ads, analytics, privacy
// policy, terms of use), a master switch over them, and one button that
// declines while a switch is off and accepts once all four are on. Consent is
// stored only when the player presses accept; declining asks for
// confirmation and offers to quit instead.
class HandlePrivacyConsent : public engine::Component {
public:
    static constexpr const char* kConsentKey = "_PrivacyConsent";

    // Every switch has its knob as first child and the clips "ToggleOn" and
    // "ToggleOff" on its animation.
    engine::Handle<engine::Toggle> toggleAll;
    engine::Handle<engine::Toggle> toggleAds;
    engine::Handle<engine::Toggle> toggleAnalytics;
    engine::Handle<engine::Toggle> togglePrivacy;
    engine::Handle<engine::Toggle> toggleTerms;
    // Child 0 is the decline label, child 1 the accept label.
    engine::Handle<engine::Button> acceptOrDecline;
    engine::Handle<engine::GameObject> windowDecline;
    engine::Color32 green{35, 202, 133, 255};
    engine::Color32 red{255, 33, 0, 255};
    engine::Handle<engine::ScrollView> scrollRect;
    bool acceptPrivacyConsent = false;

    // Bound to the value change of each obligation switch.
    void ToggleChanged(bool on);
    // Bound to the value change of the master switch.
    void ToggleAll(bool on);
    void AcceptOrDecline();
    // The decline window's two buttons.
    void Cancel();
    void Quit();

    static void Describe(engine::TypeDescription<HandlePrivacyConsent>& d) {
        d.Field("toggleAll", &HandlePrivacyConsent::toggleAll)
            .Field("toggleAds", &HandlePrivacyConsent::toggleAds)
            .Field("toggleAnalytics", &HandlePrivacyConsent::toggleAnalytics)
            .Field("togglePrivacy", &HandlePrivacyConsent::togglePrivacy)
            .Field("toggleTerms", &HandlePrivacyConsent::toggleTerms)
            .Field("acceptOrDecline", &HandlePrivacyConsent::acceptOrDecline)
            .Field("windowDecline", &HandlePrivacyConsent::windowDecline)
            .Field("green", &HandlePrivacyConsent::green)
            .Field("red", &HandlePrivacyConsent::red)
            .Operation("ToggleChanged", &HandlePrivacyConsent::ToggleChanged)
            .Operation("ToggleAll", &HandlePrivacyConsent::ToggleAll)
            .Operation("AcceptOrDecline", &HandlePrivacyConsent::AcceptOrDecline)
            .Operation("Cancel", &HandlePrivacyConsent::Cancel)
            .Operation("Quit", &HandlePrivacyConsent::Quit);
    }

protected:
    // Each opening: every switch off, the decline state, and the text
    // scrolled to its top once the window has opened.
    void OnEnable() override;

private:
    std::array<engine::Toggle*, 4> Obligations() const;
    bool AllObligationsOn() const;
    void ShowDeclineState();
    void ShowAcceptState();
    void ShowButton(bool accept);
    // Sets a switch as the master switch does: colour and clip, no handler.
    void SetSwitch(engine::Toggle* toggle, bool on);
    void PaintKnob(engine::Toggle* toggle, bool on);
    void Remember();

    engine::Sequence Opening();
    engine::Sequence ClosingAccepted();
    engine::Sequence ClosingDecline();

    // The obligation switches' states as this window last saw them, so a
    // change can be told apart from the others.
    std::array<bool, 4> known_{};
};

}  // namespace zintra
