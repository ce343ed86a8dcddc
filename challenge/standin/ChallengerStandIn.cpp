// The map node's steps come with the map builder; until the game library holds
// them, the game and its tests link these, which do nothing. A definition in
// the game library is found first and replaces them.
#include "challenge/Challenger.h"

namespace zintra {

void Challenger::UnlockMeNow() {}

void Challenger::OnEnable() {}

engine::Sequence Challenger::Unlocking() {
    co_return;
}

}  // namespace zintra
