// The map node's steps come with the map; until the game library holds them,
// the suites that build nodes link these, which do nothing. A definition in
// the game library is found first and replaces them.
#include "challenge/Challenger.h"

namespace zintra {

void Challenger::UnlockMeNow() {}

void Challenger::OnEnable() {}

engine::Sequence Challenger::Unlocking() {
    co_return;
}

}  // namespace zintra
