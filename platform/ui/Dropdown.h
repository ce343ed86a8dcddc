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

namespace engine {

// A drop-down list: the caption shows the chosen option; a click opens the
// list of options over everything else, as objects the player taps:
//   "Dropdown List/Item N: OPTION" (a button each, one caption high, below
//   the control, or above it when there is no room below)
// and a full-canvas "Dropdown Blocker" under it that closes the list when
// tapped outside. Bindings without an argument receive the chosen index.
class Dropdown : public Selectable {
public:
    std::vector<std::string> options;
    int value = 0;
    Handle<Text> caption;
    std::vector<Binding> onValueChanged;
    // Code listeners, called after the bindings.
    Event<int> valueChanged;

    // Clamps to the options; raises the value-changed events on a change.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }

    void OnClick() override;

    static void Describe(TypeDescription<Dropdown>& d) {
        DescribeSelectable(d);
        d.Field("options", &Dropdown::options)
            .Field("value", &Dropdown::value)
            .Field("caption", &Dropdown::caption)
            .Field("onValueChanged", &Dropdown::onValueChanged)
            .Operation("SetValue", &Dropdown::SetValue)
            .Operation("Show", &Dropdown::Show)
            .Operation("Hide", &Dropdown::Hide);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int Clamped(int index) const;
    void ShowCaption();
    void Choose(int index);
    void AddItem(GameObject& list, int index, float width, float height);

    Handle<GameObject> list_;
    Handle<GameObject> blocker_;
};

}  // namespace engine
