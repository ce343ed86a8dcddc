#pragma once

#include <nlohmann/json.hpp>

namespace engine {

// Insertion-ordered, so that written documents keep the order of the field tables.
using Json = nlohmann::ordered_json;

}  // namespace engine
