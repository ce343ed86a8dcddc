/*
 * Turns a submitted form into a typed request or a refusal text. CheckRequest picks a checker by
 * the action field; the checker fetches its fields through Require, validates them and fills
 * either request or refusal. Checks run in a fixed order and stop at the first failure, so the
 * refusal describes that one. The code keeps no state and does not touch the store.
 */
#include "server/StatsRequest.h"

#include <charconv>

namespace stats {
namespace {

// Counted without a leading "_", so a name may be 65 characters in all.
constexpr std::size_t kMaxNameLength = 64;
constexpr std::size_t kMaxDeviceLength = 64;
constexpr std::size_t kMaxValueLength = 1024;

bool IsLetter(char c) {
    // Plain ranges keep the answer independent of the locale.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsPrintable(char c) {
    // Bytes above 0x7f fail whether char is signed (negative) or unsigned (above 0x7e), so
    // non-ASCII text is refused.
    return c >= 0x20 && c <= 0x7e;
}

// The named field, or nullptr and a refusal naming it.
const std::string* Require(const Form& form, std::string_view name, std::string& refusal) {
    const auto found = form.find(name);
    if (found == form.end()) {
        refusal = "missing field \"" + std::string(name) + "\"";
        return nullptr;
    }
    // Points into the form, so it is valid only as long as the form is.
    return &found->second;
}

std::optional<EntryKey> CheckKey(const Form& form, std::string& refusal) {
    const auto* table = Require(form, "table", refusal);
    // Each lookup runs only if the one before succeeded, which keeps the first refusal from being
    // overwritten. The device field must be present even though its text may be empty.
    const auto* field = table ? Require(form, "field", refusal) : nullptr;
    const auto* device = field ? Require(form, "device", refusal) : nullptr;
    if (!device) {
        return std::nullopt;
    }
    if (!IsValidName(*table) || !IsValidName(*field)) {
        refusal = "table or field is not a valid name";
        return std::nullopt;
    }
    if (!IsValidDevice(*device)) {
        refusal = "device is not valid";
        return std::nullopt;
    }
    return EntryKey{*table, *field, *device};
}

CheckedRequest CheckAddAmount(const Form& form) {
    CheckedRequest checked;
    auto key = CheckKey(form, checked.refusal);
    // Looked up only after the key has passed, so a refusal from CheckKey stays in place.
    const auto* amountText = key ? Require(form, "amount", checked.refusal) : nullptr;
    if (!amountText) {
        return checked;
    }
    const auto amount = ParseAmount(*amountText);
    if (!amount) {
        checked.refusal = "amount is not a 32-bit integer";
        return checked;
    }
    checked.request = AddAmount{Increment{std::move(*key), *amount}};
    return checked;
}

CheckedRequest CheckGetValue(const Form& form) {
    CheckedRequest checked;
    if (auto key = CheckKey(form, checked.refusal)) {
        checked.request = GetValue{std::move(*key)};
    }
    return checked;
}

CheckedRequest CheckIncreaseChapter(const Form& form) {
    CheckedRequest checked;
    const auto* chapter = Require(form, "chapter", checked.refusal);
    if (!chapter) {
        return checked;
    }
    if (!IsValidName(*chapter)) {
        checked.refusal = "chapter is not a valid name";
        return checked;
    }
    // The chapter becomes the field, hence the name check above: "c1" adds 1 to the key
    // {"_Chapters", "c1", ""}.
    checked.request = IncreaseChapter{Increment{{std::string(kChapterTable), *chapter, ""}, 1}};
    return checked;
}

}  // namespace

bool IsValidName(std::string_view name) {
    // Drops one underscore at most: "_a" passes, "__a" fails the letter test and "_" alone is left
    // empty and fails.
    if (!name.empty() && name.front() == '_') {
        name.remove_prefix(1);
    }
    if (name.empty() || name.size() > kMaxNameLength || !IsLetter(name.front())) {
        return false;
    }
    for (const char c : name) {
        if (!IsLetter(c) && !IsDigit(c) && c != '_') {
            return false;
        }
    }
    return true;
}

bool IsValidDevice(std::string_view device) {
    if (device.size() > kMaxDeviceLength) {
        return false;
    }
    for (const char c : device) {
        if (!IsPrintable(c)) {
            return false;
        }
    }
    return true;
}

bool IsValidValue(std::string_view value) {
    if (value.size() > kMaxValueLength) {
        return false;
    }
    for (const char c : value) {
        if (!IsPrintable(c)) {
            return false;
        }
    }
    return true;
}

std::optional<std::int32_t> ParseAmount(std::string_view text) {
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    // Refuses an empty text, a lone "-", "+5" and " 5" before any parsing.
    if (digits.empty() || !IsDigit(digits.front())) {
        return std::nullopt;
    }
    std::int32_t amount = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
    // Parsing must use up the whole text, so "12a" is refused. 2147483648 is out of range and
    // refused too, while -2147483648 still fits.
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return amount;
}

CheckedRequest CheckRequest(const Form& form) {
    const auto action = form.find("action");
    if (action == form.end()) {
        return {std::nullopt, "missing field \"action\""};
    }
    // Actions match by their exact text, including case.
    if (action->second == "wk_AddAmount") {
        return CheckAddAmount(form);
    }
    if (action->second == "wk_GetDataBaseValue") {
        return CheckGetValue(form);
    }
    if (action->second == "wk_IncreaseChapter") {
        return CheckIncreaseChapter(form);
    }
    return {std::nullopt, "unknown action"};
}

}  // namespace stats
