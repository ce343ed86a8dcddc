/*
 * Taps controls in a scene loaded from the test fixtures and checks which operations they call,
 * then checks on its own how JSON arguments are decoded. The fixture loads the scene, and the
 * driver advances frames through the callback it is given. Receiver records the calls it gets in
 * `calls`, in order, while operations that cannot be delivered are looked for in the captured log.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/ui/ArgumentCodec.h"
#include "platform/ui/Receiver.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiDriver.h"
#include "support/EngineFixture.h"

namespace {

using engine::Json;
using engine::OperationArgument;
using uitest::Receiver;

class BindingTest : public testsupport::EngineFixture {
protected:
    BindingTest()
        : EngineFixture({std::filesystem::path(ZINTRA_TEST_FIXTURES) / "ui"}),
          driver_(Engine(), [this] { Frames(1); }) {
        // Comes before the load so that the type is known when the scene's Receiver component is
        // built.
        Receiver::Register();
        EXPECT_TRUE(Engine().LoadSceneNow("Bindings"));
        EXPECT_TRUE(log_.errors.empty()) << log_.errors.front();
        Frames(1);
    }

    // Dereferences both lookups unchecked, so the scene must contain Canvas/Logic with a Receiver
    // on it.
    Receiver& Logic() { return *Engine().Find("Canvas/Logic")->GetComponent<Receiver>(); }

    engine::UiDriver driver_;
};

TEST_F(BindingTest, ClickCallsEachOperationByNameWithItsArgument) {
    ASSERT_TRUE(driver_.Tap("Canvas/Button"));
    // Five calls arrive although the same tap also logs two undeliverable operations, so one
    // failure does not stop the others.
    EXPECT_EQ(Logic().calls, (std::vector<std::string>{"Flag true", "Count 7", "Amount 2.500000",
                                                       "Name hello", "Ping"}));
    EXPECT_TRUE(log_.HasError("Receiver on Logic has no operation Missing"));
    EXPECT_TRUE(log_.HasError("Logic has no component Animation"));
    EXPECT_FALSE(Engine().SceneRoot().FindDescendant("Canvas/Lamp")->activeSelf())
        << "the object's own SetActive";
}

TEST_F(BindingTest, ValueChangeWithoutArgumentPassesTheNewValue) {
    ASSERT_TRUE(driver_.Tap("Canvas/Switch"));
    // The switch starts off: the first tap passes true and the second false.
    EXPECT_EQ(Logic().calls, (std::vector<std::string>{"Flag true"}));
    EXPECT_NE(Engine().Find("Canvas/Switch/Mark"), nullptr) << "the checkmark shows";
    ASSERT_TRUE(driver_.Tap("Canvas/Switch"));
    EXPECT_EQ(Logic().calls.back(), "Flag false");
}

TEST_F(BindingTest, MissingTargetIsReportedAndTheRestStillRun) {
    Engine().Destroy(Engine().Find("Canvas/Lamp"));
    Frames(1);
    ASSERT_TRUE(driver_.Tap("Canvas/Button"));
    EXPECT_TRUE(log_.HasError("GameObject.SetActive: the target object is missing"));
    // The same five calls as with the lamp present; SetActive acts on the lamp itself and is not
    // recorded by Receiver.
    EXPECT_EQ(Logic().calls.size(), 5u);
}

struct ArgumentCase {
    const char* json;
    OperationArgument expected;
    bool readable;
};

class ArgumentCodecTest : public testing::TestWithParam<ArgumentCase> {};

TEST_P(ArgumentCodecTest, ReadsTheArgumentKinds) {
    const ArgumentCase& entry = GetParam();
    // A recognisable start value shows that a failed read leaves the output untouched, and that
    // reading null really overwrites it.
    OperationArgument read = std::string("unchanged");
    engine::BindContext context;
    std::string error;
    const bool ok =
        engine::ValueCodec<OperationArgument>::Read(Json::parse(entry.json), read, context, error);
    EXPECT_EQ(ok, entry.readable) << entry.json;
    EXPECT_EQ(read, entry.expected) << entry.json;
    EXPECT_EQ(error.empty(), entry.readable);
}

// 4000000000 is above the int maximum of 2147483647 and must be refused, neither wrapped nor
// turned into a float.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ArgumentCodecTest,
    testing::Values(ArgumentCase{"null", std::monostate{}, true}, ArgumentCase{"true", true, true},
                    ArgumentCase{"7", 7, true}, ArgumentCase{"2.5", 2.5f, true},
                    ArgumentCase{"\"ClosePanel\"", std::string("ClosePanel"), true},
                    ArgumentCase{"[1]", std::string("unchanged"), false},
                    ArgumentCase{"{\"a\": 1}", std::string("unchanged"), false},
                    ArgumentCase{"4000000000", std::string("unchanged"), false}));

}  // namespace
