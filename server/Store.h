#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace stats {

// A counter or a value is addressed by table, field and device; an empty
// device is the entry kept for every device.
struct EntryKey {
    std::string table;
    std::string field;
    std::string device;

    auto operator<=>(const EntryKey&) const = default;
};

struct Increment {
    EntryKey key;
    std::int64_t amount = 0;

    bool operator==(const Increment&) const = default;
};

// One line of a listing: a counter's count or a value's text.
struct Entry {
    EntryKey key;
    std::string value;

    auto operator<=>(const Entry&) const = default;
};

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where counters and values live. Every call either completes durably or
// throws StoreError with nothing of it applied. Implementations serialise
// their own calls, so any thread may use them.
class Store {
public:
    virtual ~Store() = default;

    // Adds every increment in one transaction, committed before returning.
    virtual void AddAll(const std::vector<Increment>& increments) = 0;
    virtual void SetValue(const Entry& entry) = 0;
    virtual std::vector<Entry> Values() = 0;
    // Counters and values together, sorted by table, field, device, value.
    virtual std::vector<Entry> List() = 0;
};

}  // namespace stats
