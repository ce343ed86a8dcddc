#pragma once

#include <cstdint>
#include <string>

#include "platform/Assets.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Sequence.h"
#include "platform/reflection/TypeDescription.h"

namespace zintra {

// A challenge node on an island map. Its object's name is the challenge's
// node name; child 0 is the outer coloured layer, whose child 0 is the inner
// one; the first text among its descendants is its chapter number. Each time
// the node is enabled it reads the active player's record of its challenge:
// stars, whether it is unlocked, and whether it is the next one to play.
class Challenger : public engine::Component {
public:
    // The challenge template the node starts (its name becomes the player
    // record's `realChallenge`).
    std::string loadChallenge;
    engine::Picture previewChallenge;
    bool firstChallenge = false;
    bool lastChallenge = false;
    bool availableSoon = false;
    bool unlocked = false;
    engine::Handle<engine::GameObject> star1;
    engine::Handle<engine::GameObject> star2;
    engine::Handle<engine::GameObject> star3;
    bool useCustomColor = false;
    engine::Color32 challengeBackground{32, 32, 32, 255};
    std::string alias;
    std::int32_t stars = 0;
    float delay = 1.5F;
    engine::Color32 darkGreen{0, 44, 0, 255};
    engine::Color32 lightGreen{0, 88, 0, 255};
    engine::Color32 darkRed{88, 0, 0, 255};
    engine::Color32 lightRed{128, 0, 0, 255};
    engine::Color32 starOff{128, 128, 128, 255};
    engine::Color32 starOn{255, 255, 255, 255};
    engine::Color32 white{255, 255, 255, 255};

    static void Describe(engine::TypeDescription<Challenger>& d) {
        d.Field("loadChallenge", &Challenger::loadChallenge)
            .Field("previewChallenge", &Challenger::previewChallenge)
            .Field("firstChallenge", &Challenger::firstChallenge)
            .Field("lastChallenge", &Challenger::lastChallenge)
            .Field("availableSoon", &Challenger::availableSoon)
            .Field("unlocked", &Challenger::unlocked)
            .Field("star1", &Challenger::star1)
            .Field("star2", &Challenger::star2)
            .Field("star3", &Challenger::star3)
            .Field("useCustomColor", &Challenger::useCustomColor)
            .Field("challengeBackground", &Challenger::challengeBackground)
            .Operation("UnlockMeNow", &Challenger::UnlockMeNow);
    }

    // The unlock: after `delay` seconds the "UnlockChallengeTM" clip plays,
    // and the node counts as unlocked once it has finished.
    void UnlockMeNow();

protected:
    // Enable step, each time the node's map is shown: stars, colours and
    // whether the node is unlocked, from the active player's record; the next
    // challenge of the mode starts its unlock.
    void OnEnable() override;

private:
    // The two coloured layers as unlocked (green) or locked (red).
    void ShowLayers(bool open);
    engine::Sequence Unlocking();
};

}  // namespace zintra
