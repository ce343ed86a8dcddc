/*
 * Turns the text of an input script into a list of typed commands, or into one error message.
 * ParseScript cuts the text into lines and each line into a command word and the rest; ParseLine
 * checks the rest against that command's form and fills the matching variant type. Numbers have to
 * fill their whole word, and the wrong number of arguments is refused. Object paths are not looked
 * up here, so a path that names nothing still parses.
 */
#include "app/Script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

namespace zintra {
namespace {

// The carriage return is stripped too, so files with CRLF line ends read the same. Text of blanks
// alone gives an empty string; "  tap x " has first 2 and last 6, hence 5 characters, "tap x".
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    const auto last = text.find_last_not_of(" \t\r");
    return first == std::string::npos ? std::string{} : text.substr(first, last - first + 1);
}

// Coordinates and times are finite: "nan" and "inf" read as numbers but mean none.
bool ToFloat(const std::string& word, float& value) {
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    // Comparing ptr with end refuses trailing characters: "1.5s" stops at the s. The value may
    // have been written even so, so callers must not use it after false.
    return result.ec == std::errc{} && result.ptr == end && std::isfinite(value);
}

bool ToCount(const std::string& word, long long& value) {
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    // "3.5" stops at the point and fails, "-1" parses but is refused, and a number too large for
    // long long reports an error.
    return result.ec == std::errc{} && result.ptr == end && value >= 0;
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// Needs room for `count` floats in `out`, which may be partly filled when the result is false.
bool Numbers(const std::vector<std::string>& words, std::size_t count, float* out) {
    if (words.size() != count) {
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!ToFloat(words[i], out[i])) {
            return false;
        }
    }
    return true;
}

using KeyName = std::pair<std::string_view, engine::Key>;
// Names match exactly, including case: "up" finds no key, and the line is then reported as
// unreadable.
constexpr std::array<KeyName, 9> kKeyNames{
    KeyName{"Up", engine::Key::Up},         KeyName{"Down", engine::Key::Down},
    KeyName{"Left", engine::Key::Left},     KeyName{"Right", engine::Key::Right},
    KeyName{"Space", engine::Key::Space},   KeyName{"Enter", engine::Key::Enter},
    KeyName{"Escape", engine::Key::Escape}, KeyName{"F11", engine::Key::F11},
    KeyName{"M", engine::Key::M},
};

std::optional<engine::Key> KeyNamed(const std::string& name) {
    for (const auto& [keyName, key] : kKeyNames) {
        if (keyName == name) {
            return key;
        }
    }
    return std::nullopt;
}

// Paths may hold spaces ("Canvas/Panel Main"); a hold's seconds or a wheel's
// notches are the last word.
bool PathAndNumber(const std::string& rest, std::string& path, float& number) {
    // "Canvas/Panel Main 1.5" splits into "Canvas/Panel Main" and 1.5. The number can't be left
    // out: an object named "Slot 2" without one would be read as "Slot" and 2. The rest must
    // arrive trimmed, or the last word would be empty.
    const auto space = rest.find_last_of(" \t");
    if (space == std::string::npos) {
        return false;
    }
    path = Trim(rest.substr(0, space));
    return !path.empty() && ToFloat(rest.substr(space + 1), number);
}

// A new command needs a branch here and its name in kCommands in ParseScript; without the latter,
// its malformed lines are reported as unknown commands.
bool ParseLine(const std::string& command, const std::string& rest, ScriptCommand& out) {
    const auto words = Words(rest);
    // Room for the longest list, the five numbers of a swipe. Each branch reads only what its own
    // Numbers call has just filled.
    float n[5];
    if (command == "tap" && !rest.empty()) {
        out = script::Tap{rest};
    } else if (command == "touch" && Numbers(words, 2, n)) {
        out = script::Touch{n[0], n[1]};
    } else if (command == "swipe" && Numbers(words, 5, n) && n[4] >= 0) {
        out = script::Swipe{n[0], n[1], n[2], n[3], n[4]};
    } else if (command == "hold") {
        script::Hold hold;
        if (!PathAndNumber(rest, hold.path, hold.seconds) || hold.seconds < 0) {
            return false;
        }
        out = hold;
    } else if (command == "wheel") {
        script::Wheel wheel;
        // Unlike a hold's seconds, notches may be negative, since the sign gives the direction.
        if (!PathAndNumber(rest, wheel.path, wheel.notches)) {
            return false;
        }
        out = wheel;
    } else if (command == "type" && !rest.empty()) {
        out = script::Type{rest};
    } else if (command == "enter" && rest.empty()) {
        // Commands without arguments refuse extra words, so "quit now" is an error and not a quit.
        out = script::Enter{};
    } else if (command == "mute" && rest.empty()) {
        out = script::Mute{};
    } else if (command == "key" && words.size() == 1) {
        const auto key = KeyNamed(words[0]);
        if (!key) {
            return false;
        }
        out = script::Key{*key};
    } else if (command == "wait" && Numbers(words, 1, n) && n[0] >= 0) {
        out = script::Wait{n[0]};
    } else if (command == "frames" && words.size() == 1) {
        long long count;
        if (!ToCount(words[0], count)) {
            return false;
        }
        out = script::Frames{count};
    } else if (command == "screenshot" && !rest.empty()) {
        out = script::Screenshot{rest};
    } else if (command == "quit" && rest.empty()) {
        out = script::Quit{};
    } else {
        return false;
    }
    return true;
}

}  // namespace

// Empty text is a valid script with no commands. Lines after a quit are still parsed, so a mistake
// there also fails the script.
ParsedScript ParseScript(const std::string& text) {
    ParsedScript parsed;
    std::istringstream lines(text);
    std::string line;
    // Blank and comment lines are counted as well, so the number in an error matches the line in
    // the file.
    for (int number = 1; std::getline(lines, line); ++number) {
        line = Trim(line);
        // A # starts a comment only at the front of a line; in "tap A # b" it is part of the path.
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const auto space = line.find_first_of(" \t");
        // For a line of one word, space is npos and substr takes the whole line.
        const std::string command = line.substr(0, space);
        const std::string rest = space == std::string::npos ? "" : Trim(line.substr(space));
        ScriptCommand parsedCommand;
        if (!ParseLine(command, rest, parsedCommand)) {
            static const std::vector<std::string> kCommands{
                "tap",  "touch", "swipe", "hold",   "wheel",      "type", "enter",
                "mute", "key",   "wait",  "frames", "screenshot", "quit"};
            const bool known =
                std::find(kCommands.begin(), kCommands.end(), command) != kCommands.end();
            // The commands read so far are dropped, so a failed script can't be played in part.
            parsed.commands.clear();
            parsed.error =
                "script line " + std::to_string(number) + ": " +
                (known ? "cannot read '" + line + "'" : "unknown command '" + command + "'");
            return parsed;
        }
        parsed.commands.push_back(std::move(parsedCommand));
    }
    return parsed;
}

}  // namespace zintra
