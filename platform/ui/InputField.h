#pragma once

#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/reflection/TypeDescription.h"
#include "platform/ui/Binding.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"

namespace engine {

// A one-line text entry. A press focuses it; while it is focused and selected
// it takes the typed text, backspace and enter that the event system hands it.
// Enter, or another element becoming selected, ends the edit and raises the
// end-edit events with the text. Bindings without an argument receive the text.
class InputField : public Selectable {
public:
    std::string text;
    Handle<Text> caption;            // shows the text
    Handle<GameObject> placeholder;  // active while the text is empty
    int characterLimit = 0;          // in characters; 0 for none
    std::vector<Binding> onEndEdit;
    // Code listeners, called after the bindings.
    Event<std::string> endEdit;

    // Cut to the limit; raises no event.
    void SetText(std::string value);
    bool IsFocused() const { return focused_; }

    // Event system side.
    void Receive(const TextInputEvent& entry);
    void OnPointerDown() override;
    void OnDeselect() override;

    static void Describe(TypeDescription<InputField>& d) {
        DescribeSelectable(d);
        d.Field("text", &InputField::text)
            .Field("caption", &InputField::caption)
            .Field("placeholder", &InputField::placeholder)
            .Field("characterLimit", &InputField::characterLimit)
            .Field("onEndEdit", &InputField::onEndEdit)
            .Operation("SetText", &InputField::SetText);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Append(const std::string& typed);
    void EndEdit();
    void Show();

    bool focused_ = false;
};

}  // namespace engine
