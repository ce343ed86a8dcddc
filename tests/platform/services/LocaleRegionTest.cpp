/*
 * Checks how a locale string becomes an answer about the European Economic Area, which environment
 * variable supplies that string, and when the engine delivers the answer. The first two parts are
 * plain calls; the last needs a running engine, because the answer waits for a frame.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/LocaleRegion.h"
#include "support/EngineFixture.h"

namespace {

using engine::RegionAnswer;

TEST(LocaleRegionTest, TheLocalesCountryDecides) {
    // Norway and Iceland count although they aren't in the EU, while Britain and Switzerland
    // don't. The country is read without regard to case, as in sv_se. A locale without a
    // two-letter country, such as en_ or en_USA, gives Unknown rather than a guess.
    const std::vector<std::pair<std::string, RegionAnswer>> cases{
        {"de_DE.UTF-8", RegionAnswer::InEEA},
        {"fr_FR", RegionAnswer::InEEA},
        {"nb_NO.UTF-8", RegionAnswer::InEEA},
        {"is_IS@euro", RegionAnswer::InEEA},
        {"sv_se.utf8", RegionAnswer::InEEA},
        {"en_US.UTF-8", RegionAnswer::NotInEEA},
        {"en_GB.UTF-8", RegionAnswer::NotInEEA},
        {"de_CH.UTF-8", RegionAnswer::NotInEEA},
        {"C", RegionAnswer::Unknown},
        {"C.UTF-8", RegionAnswer::Unknown},
        {"POSIX", RegionAnswer::Unknown},
        {"", RegionAnswer::Unknown},
        {"en", RegionAnswer::Unknown},
        {"en_", RegionAnswer::Unknown},
        {"en_USA", RegionAnswer::Unknown},
    };
    for (const auto& [locale, answer] : cases) {
        EXPECT_EQ(engine::RegionOfLocale(locale), answer) << locale;
    }
}

// Restores the locale variables a test changes.
class MessagesLocaleTest : public testing::Test {
protected:
    MessagesLocaleTest() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    ~MessagesLocaleTest() override {
        for (std::size_t i = 0; i < saved_.size(); ++i) {
            Set(kNames[i], saved_[i] ? saved_[i]->c_str() : nullptr);
        }
    }
    // A null value removes the variable, whereas an empty string leaves it set but empty. The test
    // below needs both, and the destructor uses null for variables that weren't set before.
    static void Set(const char* name, const char* value) {
        if (value == nullptr) {
            unsetenv(name);
        } else {
            setenv(name, value, 1);
        }
    }
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

private:
    std::vector<std::optional<std::string>> saved_;
};

TEST_F(MessagesLocaleTest, LcAllThenLcMessagesThenLangNameTheLocale) {
    Set("LC_ALL", "de_AT.UTF-8");
    Set("LC_MESSAGES", "en_US.UTF-8");
    Set("LANG", "pt_BR.UTF-8");
    EXPECT_EQ(engine::MessagesLocale(), "de_AT.UTF-8");
    // LC_ALL is now set but empty, and it is passed over just as an unset variable is.
    Set("LC_ALL", "");
    EXPECT_EQ(engine::MessagesLocale(), "en_US.UTF-8");
    Set("LC_MESSAGES", nullptr);
    EXPECT_EQ(engine::MessagesLocale(), "pt_BR.UTF-8");
    Set("LANG", nullptr);
    EXPECT_EQ(engine::MessagesLocale(), "");
}

class LocaleRegionAnswerTest : public testsupport::EngineFixture {};

TEST_F(LocaleRegionAnswerTest, TheAnswerComesAtTheNextFrameNotDuringTheQuestion) {
    engine::LocaleRegion region(RegionAnswer::InEEA);
    Engine().SetPrivacy(&region);
    std::vector<RegionAnswer> answers;
    Engine().privacy().CheckEEARegion([&answers](RegionAnswer a) { answers.push_back(a); });
    EXPECT_TRUE(answers.empty());
    // A pending answer asks for a frame at once, so an engine that is idling would still deliver
    // it.
    EXPECT_EQ(Engine().SecondsUntilFrameNeeded(), 0);
    Frames(1);
    EXPECT_EQ(answers, std::vector<RegionAnswer>{RegionAnswer::InEEA});
    Frames(1);
    EXPECT_EQ(answers.size(), 1u);
    // The region is a local and the engine was given its address, so it is withdrawn before the
    // region goes out of scope.
    Engine().SetPrivacy(nullptr);
}

}  // namespace
