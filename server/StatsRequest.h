#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "server/Form.h"
#include "server/Store.h"

namespace stats {

// Chapter starts are counted in this table, one field per chapter code, with
// no device.
inline constexpr std::string_view kChapterTable = "_Chapters";

struct AddAmount {
    Increment increment;
};
struct GetValue {
    EntryKey key;
};
struct IncreaseChapter {
    Increment increment;
};
using StatsRequest = std::variant<AddAmount, GetValue, IncreaseChapter>;

// A request the endpoint accepts, or why it does not.
struct CheckedRequest {
    std::optional<StatsRequest> request;
    std::string refusal;
};

CheckedRequest CheckRequest(const Form& form);

// Table and field names: an optional leading "_", a letter, then up to 63
// letters, digits or "_". Nothing else reaches a query, even as a parameter.
bool IsValidName(std::string_view name);
// Devices: up to 64 printable ASCII characters (no tab, so listings stay one
// line per entry); empty means the entry kept for every device.
bool IsValidDevice(std::string_view device);
// Stored values: up to 1024 characters, no control characters.
bool IsValidValue(std::string_view value);
// A decimal 32-bit integer: an optional "-" and digits, nothing around them.
std::optional<std::int32_t> ParseAmount(std::string_view text);

}  // namespace stats
