/*
 * Edits one line of UTF-8 text by whole characters and mirrors it into a caption and a
 * placeholder. Typed entries arrive through Receive, which appends, deletes or ends the edit;
 * changes to the text finish in Show. A single focus flag guards it all: a press sets it, and
 * EndEdit raises its events only while it is set, so an edit ends once.
 */
#include "platform/ui/InputField.h"

namespace engine {
namespace {

bool IsContinuationByte(char c) {
    // Bytes of the form 10xxxxxx continue a character: in "é" (C3 A9), A9 masks to 80 and C3 to
    // C0, so only A9 matches.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::size_t CharacterCount(const std::string& utf8) {
    std::size_t count = 0;
    for (char c : utf8) {
        count += IsContinuationByte(c) ? 0 : 1;
    }
    return count;
}

// The bytes of the first `limit` characters.
std::string FirstCharacters(const std::string& utf8, std::size_t limit) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Counts lead bytes and cuts at the one after the limit: for "aéb" and limit 2, the cut
        // falls at "b", byte 3, leaving "aé" whole.
        if (!IsContinuationByte(utf8[i]) && count++ == limit) {
            return utf8.substr(0, i);
        }
    }
    return utf8;
}

void RemoveLastCharacter(std::string& utf8) {
    // Continuation bytes go first, then the lead byte, so "aé" becomes "a" and never ends in half
    // a character.
    while (!utf8.empty() && IsContinuationByte(utf8.back())) {
        utf8.pop_back();
    }
    if (!utf8.empty()) {
        utf8.pop_back();
    }
}

// One line of printable text: control characters (line breaks, tabs) are dropped.
std::string Printable(const std::string& typed) {
    std::string kept;
    for (char c : typed) {
        // Unsigned, so the bytes of multi-byte characters are 0x80 and above and pass the test
        // below.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            kept.push_back(c);
        }
    }
    return kept;
}

}  // namespace

void InputField::SetText(std::string value) {
    text = characterLimit > 0 ? FirstCharacters(value, static_cast<std::size_t>(characterLimit))
                              : std::move(value);
    Show();
}

void InputField::Receive(const TextInputEvent& entry) {
    // Checked for each entry: after a submit, text typed later in the same batch is ignored.
    if (!focused_ || !IsInteractable()) {
        return;
    }
    switch (entry.kind) {
        case TextInputEvent::Kind::Text:
            Append(entry.text);
            break;
        case TextInputEvent::Kind::Backspace:
            RemoveLastCharacter(text);
            Show();
            break;
        case TextInputEvent::Kind::Submit:
            EndEdit();
            break;
    }
}

void InputField::Append(const std::string& typed) {
    std::string added = Printable(typed);
    if (characterLimit > 0) {
        const std::size_t used = CharacterCount(text);
        const std::size_t limit = static_cast<std::size_t>(characterLimit);
        // With limit 10 and 8 characters present, 5 typed ones are cut to 2. The comparison comes
        // first because the subtraction is unsigned and would wrap if the text were already over
        // the limit.
        added = used >= limit ? std::string{} : FirstCharacters(added, limit - used);
    }
    text += added;
    Show();
}

void InputField::OnPointerDown() {
    Selectable::OnPointerDown();
    focused_ = true;
}

void InputField::OnDeselect() {
    EndEdit();
}

void InputField::EndEdit() {
    if (!focused_) {
        return;
    }
    // Cleared before the events, so logic that moves the selection cannot end the same edit again.
    focused_ = false;
    InvokeBindings(onEndEdit, text);
    endEdit.Invoke(text);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    // Applies the limit to text that came from data and refreshes the caption and placeholder.
    SetText(text);
}

// Leaving the screen drops the focus quietly: nothing may answer an edit of a
// field whose window is closing.
void InputField::OnDisable() {
    focused_ = false;
    Selectable::OnDisable();
}

void InputField::Show() {
    if (Text* shown = caption.Get()) {
        shown->text = text;
    }
    if (GameObject* hint = placeholder.Get()) {
        hint->SetActive(text.empty());
    }
}

}  // namespace engine
