#include <gtest/gtest.h>

#include "platform/EngineComponents.h"

namespace {

// Data names resolve only for types registered before their first use in
// code, so registration comes ahead of every test of the program.
class EngineComponentsEnvironment : public testing::Environment {
public:
    void SetUp() override { engine::RegisterEngineComponents(); }
};

const testing::Environment* const kEngineComponents =
    testing::AddGlobalTestEnvironment(new EngineComponentsEnvironment);

}  // namespace
