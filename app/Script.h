#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/Input.h"

namespace zintra {

// One line of an input script. Coordinates are canvas units (1440 x 2560,
// origin bottom-left); paths name scene objects from the scene root.
namespace script {
struct Tap {
    std::string path;
};
struct Touch {
    float x, y;
};
struct Swipe {
    float x1, y1, x2, y2, seconds;
};
struct Hold {
    std::string path;
    float seconds;
};
struct Wheel {
    std::string path;
    float notches;  // positive away from the user
};
// Keyboard entry into the text field being edited; Enter ends the edit.
struct Type {
    std::string text;
};
struct Enter {};
// The mute switch, as the M key flips it in the window.
struct Mute {};
// A key pressed and let go, by its name: Up, Down, Left, Right, Space, Enter,
// Escape, F11, M.
struct Key {
    engine::Key key;
};
struct Wait {
    float seconds;
};
struct Frames {
    long long count;
};
struct Screenshot {
    std::string file;
};
struct Quit {};
}  // namespace script

using ScriptCommand =
    std::variant<script::Tap, script::Touch, script::Swipe, script::Hold, script::Wheel,
                 script::Type, script::Enter, script::Mute, script::Key, script::Wait,
                 script::Frames, script::Screenshot, script::Quit>;

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::string error;  // names the line number when a line cannot be read
    bool ok() const { return error.empty(); }
};

// Blank lines and lines starting with # are skipped; reading stops at the first
// line that is not a command.
ParsedScript ParseScript(const std::string& text);

}  // namespace zintra
