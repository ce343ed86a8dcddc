#pragma once

#include <string>

#include "platform/reflection/Operation.h"
#include "platform/reflection/ValueCodec.h"

namespace engine {

// A fixed operation argument as data: absent or null for none, true or false,
// an integer, a number with a fraction, a text, or {"object": PATH} for an
// object of the same tree.
template <>
struct ValueCodec<OperationArgument> {
    static bool Read(const Json& j, OperationArgument& v, BindContext& context, std::string& error);
    static Json Write(const OperationArgument& v);
};

}  // namespace engine
