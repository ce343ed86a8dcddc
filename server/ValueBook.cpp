/*
 * Answers lookups from an in-memory map that is replaced as a whole. Lookup first lets
 * RefreshWhenOld renew the shared copy, then reads through the calling thread's own pointer to it.
 * Refresh publishes a new map and raises version_, which tells each thread to fetch the pointer
 * again.
 */
#include "server/ValueBook.h"

#include "platform/Log.h"

namespace stats {
namespace {

// Starts at 1, so a fresh ThreadCopy with bookId 0 matches no book and is filled on first use.
std::atomic<std::uint64_t> nextBookId = 1;

struct ThreadCopy {
    std::uint64_t bookId = 0;
    std::uint64_t version = 0;
    std::shared_ptr<const ValueBook::Values> values;
};

}  // namespace

ValueBook::ValueBook(Store& store, Clock::duration refreshInterval)
    : store_(store), refreshInterval_(refreshInterval), id_(nextBookId++) {
    Refresh();
}

std::string ValueBook::Lookup(const EntryKey& key) {
    RefreshWhenOld();
    const auto& values = ThisThreadsCopy();
    if (const auto found = values.find(key); found != values.end()) {
        return found->second;
    }
    if (const auto shared = values.find({key.table, key.field, ""}); shared != values.end()) {
        return shared->second;
    }
    return {};
}

// One reader takes the new copy; the others answer from the old one meanwhile.
void ValueBook::RefreshWhenOld() {
    const auto age = Clock::now().time_since_epoch().count() - takenAt_.load();
    if (age < refreshInterval_.count()) {
        return;
    }
    const std::unique_lock refreshing(refreshMutex_, std::try_to_lock);
    if (!refreshing) {
        return;
    }
    // A failing store is asked again only after another interval.
    takenAt_ = Clock::now().time_since_epoch().count();
    try {
        Refresh();
    } catch (const StoreError& error) {
        engine::Log::Error(std::string("zintra-stats: values kept from before: ") + error.what());
    }
}

void ValueBook::Refresh() {
    // Built before locking, so copyMutex_ is held just for the swap and not during the store's
    // read.
    auto values = std::make_shared<Values>();
    for (auto& entry : store_.Values()) {
        values->emplace(std::move(entry.key), std::move(entry.value));
    }
    const std::lock_guard lock(copyMutex_);
    values_ = std::move(values);
    ++version_;
    takenAt_ = Clock::now().time_since_epoch().count();
}

const ValueBook::Values& ValueBook::ThisThreadsCopy() {
    thread_local ThreadCopy copy;
    if (copy.bookId != id_ || copy.version != version_.load()) {
        const std::lock_guard lock(copyMutex_);
        // Version and pointer are read under the lock that Refresh changes them under, so they
        // belong together. The pointer keeps an older map alive while this thread still reads it.
        copy = {id_, version_.load(), values_};
    }
    return *copy.values;
}

}  // namespace stats
