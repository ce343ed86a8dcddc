#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One piece of keyboard entry for a text field.
struct TextInputEvent {
    enum class Kind { Text, Backspace, Submit };
    Kind kind = Kind::Text;
    std::string text;  // UTF-8, for Kind::Text
};

// Keyboard entry on its way to the text field being edited. Backends report
// typed text, backspace and enter between frames; the event system hands the
// frame's entries to the selected field and drops them when no field edits.
class TextInput {
public:
    // Backend side.
    static void Type(std::string_view utf8);
    static void Backspace();
    static void Submit();
    // Whether a field is being edited: backends start or stop their text entry
    // (an on-screen keyboard, the window's text events) by it.
    static bool Receiving() { return receiving_; }

    // Event system side.
    static std::vector<TextInputEvent> Take();
    static void SetReceiving(bool receiving) { receiving_ = receiving; }
    static void Clear();

private:
    static inline std::vector<TextInputEvent> pending_;
    static inline bool receiving_ = false;
};

}  // namespace engine
