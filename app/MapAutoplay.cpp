/*
 * Plays challenge after challenge from the map by finding scene objects by path and tapping them,
 * with the engine's frames advanced in between. Run repeats one round: wait until the map takes
 * taps, pick a node, open its pop-up, hand the level to Autoplay, then tap the way back. The waits
 * go through FramesUntil, whose condition is polled once a frame and may itself tap, as the ones
 * for the map and for the way back do. The UI driver is shared with the first-start answers and
 * runs its frames through the same Frame method. A step that fails makes Run return 1 at once.
 */
#include "app/MapAutoplay.h"

#include "app/Autoplay.h"
#include "app/BotControls.h"
#include "app/FirstRunAnswers.h"
#include "challenge/Challenger.h"
#include "challenge/HandleMaps.h"
#include "core/ZintraInfo.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/ScrollView.h"

namespace zintra {
namespace {

// Game time moves by this fixed step whatever the machine's speed, so frame counts here read as
// time: 60 frames are one second.
constexpr double kFrameSeconds = 1.0 / 60.0;
// Every wait on the map is far shorter: a stuck screen ends the run.
constexpr long long kMostFramesOnTheMap = 60LL * 60;
constexpr const char* kScrollView = "Canvas/Panel Main/Scroll View";
// The settings column and its blocker stand over the map until they fold away.
constexpr const char* kSettingsCovers[] = {"Canvas/Settings Panel", "Canvas/Settings Blocker"};
constexpr const char* kPopUpWindow = "Canvas/Challenge Container/Window";
constexpr const char* kPlayButton = "Canvas/Challenge Container/Window/Unlocked/Play";
constexpr const char* kVideo = "Ads/Rewarded Video";
constexpr const char* kVideoClose = "Ads/Rewarded Video/Close";
constexpr const char* kMessageCloses[] = {
    "Canvas/Last Chapter Container/Panel/Close",
    "Canvas/Skipped Ad Container/Panel/Close",
};
constexpr const char* kBackToMap[] = {
    "Canvas/Panel Challenge Completed/Back To Map",
    "Canvas/Times Up/Panel/Back To Map",
};

// A control whose window has finished opening.
bool IsSettled(const engine::GameObject* object) {
    // IsTappable must come first and must refuse null: callers pass the result of Find unchecked,
    // and the second test reads the object's parent.
    return IsTappable(object) && !IsAnimating(object->parent());
}

// Builds the path the driver looks a node up by. The topmost object is left out because paths
// start below the scene root: root > Canvas > Map > Node gives "Canvas/Map/Node".
std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::GameObject* up = object.parent(); up != nullptr && up->parent() != nullptr;
         up = up->parent()) {
        path = up->name() + "/" + path;
    }
    return path;
}

}  // namespace

// The driver's callback holds this object's address and firstRun_ refers to driver_, so the bot
// has to stay where it was built.
MapAutoplay::MapAutoplay(engine::Engine& engine, int missesPerLevel, int challenges)
    : engine_(engine),
      driver_(engine, [this] { Frame(); }),
      firstRun_(engine, driver_),
      missesPerLevel_(missesPerLevel),
      challenges_(challenges) {}

void MapAutoplay::Frame() {
    engine_.RunFrame(kFrameSeconds);
}

// The condition is checked before each frame and once more after the last, so a limit of 0 still
// checks it once. Frames that the driver runs inside a condition do not count towards the limit.
template <class Condition>
bool MapAutoplay::FramesUntil(Condition condition, long long frames) {
    for (long long i = 0; i < frames; ++i) {
        if (condition()) {
            return true;
        }
        // Tested after the condition, so a frame that both meets it and asks to quit still counts
        // as a success.
        if (engine_.QuitRequested()) {
            return false;
        }
        Frame();
    }
    return condition();
}

// A node that is played but still has no star is picked again in the next round and uses up
// another of challenges_. Running out of nodes early is no failure: with a count of 3 and two
// nodes left that each earn a star, the third round breaks out and the result is still that of
// SettleOnMap.
int MapAutoplay::Run(long long framesPerChallenge) {
    for (int played = 0; played < challenges_; ++played) {
        if (!FramesUntil([this] { return MapIsReady(); }, kMostFramesOnTheMap)) {
            return Fail("the map did not open");
        }
        Challenger* node = NextNode();
        if (node == nullptr) {
            engine::Log::Debug("Autoplay: every node of the mode holds a starred record");
            break;
        }
        if (!PlayFromNode(*node, framesPerChallenge)) {
            return 1;
        }
    }
    return SettleOnMap() ? 0 : Fail("the map did not open after the last challenge");
}

// The map takes taps once its opening is over and no message covers it.
bool MapAutoplay::MapIsReady() {
    // The order matters because Step may tap: it is reached only when the menu scene is loaded and
    // its maps exist.
    if (engine_.LoadedSceneName() != "Menu" || HandleMaps::Instance() == nullptr ||
        firstRun_.Step()) {
        return false;
    }
    const engine::GameObject* scroll = engine_.Find(kScrollView);
    const auto* scrolling =
        scroll != nullptr ? scroll->GetComponent<engine::ScrollView>() : nullptr;
    // Messages are looked for only once scrolling is enabled. A message that is found makes the
    // map not ready for this check even if its close button was just tapped; a later check has to
    // find none.
    return scrolling != nullptr && scrolling->enabled() && !CloseOpenMessages() &&
           !SettingsCoverTheMap();
}

bool MapAutoplay::SettingsCoverTheMap() const {
    for (const char* cover : kSettingsCovers) {
        if (engine_.Find(cover) != nullptr) {
            return true;
        }
    }
    return false;
}

// True while a message window stands over the map; the bot closes it.
bool MapAutoplay::CloseOpenMessages() {
    for (const char* close : kMessageCloses) {
        if (engine::GameObject* button = engine_.Find(close)) {
            // A button that is still moving is left for a later frame, yet its message already
            // counts as covering the map.
            if (IsSettled(button)) {
                driver_.Tap(close);
            }
            return true;
        }
    }
    return false;
}

Challenger* MapAutoplay::NextNode() const {
    const HandleMaps* maps = HandleMaps::Instance();
    const ZintraInfo* player = ZintraInfo::instance;
    if (maps == nullptr || player == nullptr) {
        return nullptr;
    }
    // Any mode other than "kids" plays the adult maps.
    const auto& sections = player->gameMode == "kids" ? maps->mapsForKids : maps->mapsForAdults;
    for (const auto& section : sections) {
        if (!section) {
            continue;
        }
        for (Challenger* node : section->GetComponentsInChildren<Challenger>()) {
            // One star is enough to pass a node over, and nodes marked availableSoon are never
            // picked.
            if (!node->availableSoon && player->GetChallengeStars(node->gameObject().name()) < 1) {
                return node;
            }
        }
    }
    return nullptr;
}

bool MapAutoplay::PlayFromNode(Challenger& node, long long frames) {
    const engine::Handle<Challenger> next(&node);
    if (!FramesUntil([&next] { return !next || next->unlocked; }, kMostFramesOnTheMap) || !next) {
        Fail(node.gameObject().name() + " never unlocked");
        return false;
    }
    if (!PressPlay(PathOf(next->gameObject()))) {
        return false;
    }
    if (!FramesUntil([this] { return engine_.LoadedSceneName() == "Challenge"; },
                     kMostFramesOnTheMap)) {
        Fail("the challenge did not start");
        return false;
    }
    // Autoplay gets its own frame limit from the caller; the waits around it use
    // kMostFramesOnTheMap. When it returns non-zero, nothing further is logged here.
    if (Autoplay(engine_, missesPerLevel_).Run(frames) != 0) {
        return false;
    }
    return BackToMap();
}

bool MapAutoplay::PressPlay(const std::string& nodePath) {
    if (!driver_.Tap(nodePath)) {
        Fail("no node at " + nodePath);
        return false;
    }
    if (!FramesUntil(
            [this] {
                // IsSettled looks only at the button's direct parent, "Unlocked". The window that
                // slides or grows is one level higher, so it needs its own test.
                return IsSettled(engine_.Find(kPlayButton)) &&
                       !IsAnimating(engine_.Find(kPopUpWindow));
            },
            kMostFramesOnTheMap)) {
        Fail("the pop-up of " + nodePath + " offers no play button");
        return false;
    }
    driver_.Tap(kPlayButton);
    // The pop-up starts after a quarter second; a video may come first.
    FramesUntil(
        [this] {
            return engine_.LoadedSceneName() == "Challenge" || engine_.Find(kVideo) != nullptr;
        },
        kMostFramesOnTheMap);
    return engine_.Find(kVideo) == nullptr || SitThroughVideo();
}

bool MapAutoplay::SitThroughVideo() {
    if (!FramesUntil([this] { return IsSettled(engine_.Find(kVideoClose)); },
                     kMostFramesOnTheMap)) {
        Fail("the rewarded video never offered its close button");
        return false;
    }
    // Nothing waits here for the video to go away; the caller's wait for the challenge scene
    // covers that.
    driver_.Tap(kVideoClose);
    return true;
}

bool MapAutoplay::BackToMap() {
    // The two buttons belong to the two ways a challenge can end, completed or out of time. The
    // condition returns the tap's own result, so a tap that did not succeed is tried again on the
    // next frame.
    const bool tapped = FramesUntil(
        [this] {
            for (const char* back : kBackToMap) {
                if (IsSettled(engine_.Find(back))) {
                    return driver_.Tap(back);
                }
            }
            return false;
        },
        kMostFramesOnTheMap);
    if (!tapped ||
        !FramesUntil([this] { return engine_.LoadedSceneName() == "Menu"; }, kMostFramesOnTheMap)) {
        Fail("the challenge did not lead back to the map");
        return false;
    }
    return true;
}

// The map is laid out and saved by the time it is ready; the next node's
// unlock then plays out.
bool MapAutoplay::SettleOnMap() {
    if (!FramesUntil([this] { return MapIsReady(); }, kMostFramesOnTheMap)) {
        return false;
    }
    if (Challenger* node = NextNode()) {
        // The waits below run frames in which the node may go away, so both test the handle first
        // and end at once when it is empty.
        const engine::Handle<Challenger> next(node);
        FramesUntil([&next] { return !next || next->unlocked; }, kMostFramesOnTheMap);
        // At most 120 frames, two seconds. Neither wait's result is used: a node that stays locked
        // or keeps moving does not fail the run.
        FramesUntil([&next] { return !next || !IsAnimating(&next->gameObject()); }, 120);
    }
    return true;
}

// Returns the exit code so that Run can pass it straight on. The helpers ignore it and return
// false, and Run then adds no second message.
int MapAutoplay::Fail(const std::string& why) const {
    engine::Log::Error("Autoplay: " + why);
    return 1;
}

}  // namespace zintra
