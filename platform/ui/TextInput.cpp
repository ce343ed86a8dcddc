/*
 * Queues typed text, backspaces and submits in arrival order in state shared by the whole program,
 * until Take hands over the batch and leaves the queue empty.
 */
#include "platform/ui/TextInput.h"

#include <utility>

namespace engine {

void TextInput::Type(std::string_view utf8) {
    if (!utf8.empty()) {
        pending_.push_back({TextInputEvent::Kind::Text, std::string(utf8)});
    }
}

void TextInput::Backspace() {
    pending_.push_back({TextInputEvent::Kind::Backspace, {}});
}

void TextInput::Submit() {
    pending_.push_back({TextInputEvent::Kind::Submit, {}});
}

std::vector<TextInputEvent> TextInput::Take() {
    return std::exchange(pending_, {});
}

void TextInput::Clear() {
    pending_.clear();
    receiving_ = false;
}

}  // namespace engine
