#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "level/Shuffle.h"
#include "platform/Random.h"

namespace {

using zintra::ShuffleList;
using zintra::ShuffleLists;

// The next draw of the generator, to tell whether a shuffle drew at all.
int NextDraw() {
    return engine::Random::Range(0, 1 << 30);
}

std::string Word(int i) {
    std::string word = "w";
    word += std::to_string(i);
    return word;
}

int DrawAfterSeed(std::uint64_t seed) {
    engine::Random::Seed(seed);
    return NextDraw();
}

TEST(ShuffleTest, EmptyListsDrawNothing) {
    const int undisturbed = DrawAfterSeed(7);
    engine::Random::Seed(7);
    std::vector<int> empty;
    std::vector<std::string> alsoEmpty;
    ShuffleList(empty);
    ShuffleLists(empty, alsoEmpty);
    EXPECT_EQ(NextDraw(), undisturbed);
}

TEST(ShuffleTest, SingleEntryStaysInPlace) {
    for (std::uint64_t seed = 0; seed < 50; ++seed) {
        engine::Random::Seed(seed);
        std::vector<int> one{42};
        std::vector<std::string> partner{"only", "extra"};
        ShuffleList(one);
        ShuffleLists(one, partner);
        ASSERT_EQ(one, std::vector<int>{42});
        ASSERT_EQ(partner, (std::vector<std::string>{"only", "extra"}));
    }
}

// A draw outside [0, n - i) would lose or duplicate entries, or read past the
// list; every shuffle must give back the same entries.
TEST(ShuffleTest, ShuffleIsAPermutationForEverySize) {
    for (int size = 1; size <= 48; ++size) {
        std::vector<int> list(static_cast<std::size_t>(size));
        for (int i = 0; i < size; ++i) {
            list[static_cast<std::size_t>(i)] = i;
        }
        std::vector<int> shuffled = list;
        ShuffleList(shuffled);
        std::vector<int> sorted = shuffled;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, list) << "size " << size;
    }
}

// Each of the six orders of three entries comes up about equally often; an
// off-by-one in the drawn range would make some orders impossible.
TEST(ShuffleTest, EveryOrderIsEquallyLikely) {
    std::map<std::vector<int>, int> seen;
    constexpr int kRounds = 6000;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<int> list{0, 1, 2};
        ShuffleList(list);
        ++seen[list];
    }
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) {
        EXPECT_NEAR(count, kRounds / 6, 150);
    }
}

TEST(ShuffleTest, TwoListsMoveInLockstep) {
    std::vector<int> numbers;
    std::vector<std::string> words;
    for (int i = 0; i < 20; ++i) {
        numbers.push_back(i);
        words.push_back(Word(i));
    }
    words.push_back("beyond");
    ShuffleLists(numbers, words);
    ASSERT_NE(numbers, std::vector<int>(
                           {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        EXPECT_EQ(words[i], Word(numbers[i]));
    }
    EXPECT_EQ(words.back(), "beyond") << "entries without a partner stay in place";
}

// A second list shorter than the first is never read past its end: only the
// pairs both lists hold are shuffled.
TEST(ShuffleTest, ShorterSecondListLimitsTheShuffle) {
    std::vector<int> numbers{0, 1, 2, 3, 4, 5};
    std::vector<std::string> words{"w0", "w1", "w2"};
    ShuffleLists(numbers, words);
    EXPECT_THAT(std::vector<int>(numbers.begin() + 3, numbers.end()),
                testing::ElementsAre(3, 4, 5));
    for (std::size_t i = 0; i < words.size(); ++i) {
        EXPECT_EQ(words[i], Word(numbers[i]));
    }
}

}  // namespace
