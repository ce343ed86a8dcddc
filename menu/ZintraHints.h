#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "platform/reflection/TypeDescription.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace zintra {

// The help window: a book of pages (header, text, image) leafed through with
// previous and next, over a row of bottom buttons that mirrors the menu's
// buttons and lights the one the page explains. During the first run it can
// only be closed from the last page, and reaching that page ends the first run.
class ZintraHints : public engine::Component {
public:
    engine::Handle<engine::Button> buttonLeft;
    engine::Handle<engine::Button> buttonClose;
    engine::Handle<engine::Button> buttonRight;
    engine::Handle<engine::GameObject> windowEEA;
    // Entry 4 holds the language flag as its first child.
    std::vector<engine::Handle<engine::Button>> buttonList;
    // Each header's object name carries the keyword of the lit bottom button.
    std::vector<engine::Handle<engine::Text>> headers;
    std::vector<engine::Handle<engine::Text>> hints;
    std::vector<engine::Handle<engine::GameObject>> images;
    std::int32_t hintIndex = 0;
    // The welcome page has been shown once since the window opened.
    bool tutorialStarted = false;

    void NextHint();
    void PreviousHint();
    void CloseWindow();
    engine::Sequence Close();
    void ClearAll();
    void ClearHeaders();
    void ClearHints();
    void ClearImages();
    void HandleBottomButtons();
    void HideAllButtons();
    void VisitWelkap();
    void VisitPrivacy();
    void VisitTerms();
    void MailWelkap();

    static void Describe(engine::TypeDescription<ZintraHints>& d) {
        d.Field("buttonLeft", &ZintraHints::buttonLeft)
            .Field("buttonClose", &ZintraHints::buttonClose)
            .Field("buttonRight", &ZintraHints::buttonRight)
            .Field("windowEEA", &ZintraHints::windowEEA)
            .Field("buttonList", &ZintraHints::buttonList)
            .Field("headers", &ZintraHints::headers)
            .Field("hints", &ZintraHints::hints)
            .Field("images", &ZintraHints::images)
            .Operation("NextHint", &ZintraHints::NextHint)
            .Operation("PreviousHint", &ZintraHints::PreviousHint)
            .Operation("CloseWindow", &ZintraHints::CloseWindow)
            .Operation("ClearAll", &ZintraHints::ClearAll)
            .Operation("ClearHeaders", &ZintraHints::ClearHeaders)
            .Operation("ClearHints", &ZintraHints::ClearHints)
            .Operation("ClearImages", &ZintraHints::ClearImages)
            .Operation("HandleBottomButtons", &ZintraHints::HandleBottomButtons)
            .Operation("HideAllButtons", &ZintraHints::HideAllButtons)
            .Operation("VisitWelkap", &ZintraHints::VisitWelkap)
            .Operation("VisitPrivacy", &ZintraHints::VisitPrivacy)
            .Operation("VisitTerms", &ZintraHints::VisitTerms)
            .Operation("MailWelkap", &ZintraHints::MailWelkap);
    }

protected:
    // Enable step: each opening starts at the first page, which shows the version.
    void OnEnable() override;

private:
    int PageCount() const { return static_cast<int>(headers.size()); }
    void ShowPage(int page, bool shown);
    void ReportMissingParts() const;
    // The last page offers the close control and ends the first run.
    void ReachLastPage();
    void LightBottomButton(std::size_t index, bool animate);
    void TintFlag(bool usable);
};

}  // namespace zintra
