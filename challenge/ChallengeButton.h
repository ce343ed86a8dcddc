#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/reflection/TypeDescription.h"

namespace zintra {

// A menu entry that starts one challenge template straight away, for the
// demo challenges that no map lists yet.
class ChallengeButton : public engine::Component {
public:
    std::string challenge;

    // Bound to the entry's button: counts the chapter on the statistics server,
    // then starts as the launcher does (a rewarded video may come first).
    void Play();

    static void Describe(engine::TypeDescription<ChallengeButton>& d) {
        d.Field("challenge", &ChallengeButton::challenge).Operation("Play", &ChallengeButton::Play);
    }
};

}  // namespace zintra
