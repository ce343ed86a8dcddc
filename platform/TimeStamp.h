#pragma once

#include <string>

namespace engine {

// The local time as "YYYYMMDD-HHMMSS", for the names of what is set aside.
std::string LocalTimeStamp();

}  // namespace engine
