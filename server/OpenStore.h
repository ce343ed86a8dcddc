#pragma once

#include <memory>
#include <string>

#include "server/CommandLine.h"
#include "server/Store.h"

namespace stats {

// The store the choice names, its folder created when needed; throws
// StoreError when it cannot be opened.
std::unique_ptr<Store> OpenStore(const StorageChoice& choice);

// "PostgreSQL" or the SQLite file's path, for log lines. The URL is not
// shown: it may carry a password.
std::string DescribeStore(const StorageChoice& choice);

}  // namespace stats
