#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/Random.h"

namespace zintra {

// Swaps each entry i with an entry drawn from [i, n): every order is equally
// likely, and each draw comes from the process's one generator.
template <class T>
void ShuffleList(std::vector<T>& list) {
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < n; ++i) {
        const int j = i + engine::Random::Range(0, n - i);
        std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }
}

// The same shuffle applied to two parallel lists in lockstep, so entry i of
// one still belongs to entry i of the other. Only the pairs that both lists
// hold take part; a longer list keeps its extra entries in place.
template <class A, class B>
void ShuffleLists(std::vector<A>& first, std::vector<B>& second) {
    const int n = static_cast<int>(std::min(first.size(), second.size()));
    for (int i = 0; i < n; ++i) {
        const int j = i + engine::Random::Range(0, n - i);
        std::swap(first[static_cast<std::size_t>(i)], first[static_cast<std::size_t>(j)]);
        std::swap(second[static_cast<std::size_t>(i)], second[static_cast<std::size_t>(j)]);
    }
}

}  // namespace zintra
