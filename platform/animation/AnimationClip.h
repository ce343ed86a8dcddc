#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/animation/Easing.h"
#include "platform/reflection/Json.h"

namespace engine {

class GameObject;
class Resources;

// A clip as data (animations/NAME.json): a duration and tracks, each moving
// one property of the animated object or of a descendant by path.
//   {"duration": 0.3, "realtime": false, "tracks": [
//     {"target": "Face", "property": "scale", "keys": [[0, 1, 1, 1], [0.3, 0, 1, 1]]}]}
// Properties: position (x y z), scale (x y z), rotation, color (r g b a as
// 0..255), alpha (0..1), active (0/1), shown (0/1, the image is enabled).
// Between keys values follow the track's "ease" ("linear" when absent, "in",
// "out", "inOut", "back"); switches take the earlier key. A scale track marked
// "relative": true multiplies the scale its target has when the clip starts,
// so a turn leaves an object at the size it was given.
class AnimationClip {
public:
    enum class Property { Position, Scale, Rotation, Color, Alpha, Active, Shown };
    struct Key {
        float time;
        std::vector<float> values;
    };
    struct Track {
        std::string target;
        Property property;
        Easing ease = Easing::Linear;
        bool relative = false;
        std::vector<Key> keys;
    };
    // Per track, the scale of its target when the clip started: what a
    // relative track multiplies.
    using StartScales = std::vector<Vec3>;

    // Null, with an error line, when the clip is missing or malformed.
    static std::shared_ptr<const AnimationClip> Load(Resources& resources, std::string_view name);
    static std::shared_ptr<const AnimationClip> FromJson(const Json& data, std::string_view name,
                                                         std::string& error);

    const std::string& name() const { return name_; }
    float duration() const { return duration_; }
    bool realtime() const { return realtime_; }

    // The start scales of a clip starting now on the object. A relative track
    // on a target that `cutShort` was moving relatively keeps that clip's start
    // scale, so a turn cut short by another does not shrink the object for good.
    StartScales StartScalesOn(GameObject& object, const AnimationClip* cutShort,
                              const StartScales& cutShortScales) const;

    // Poses the object as the clip has it at that time.
    void Apply(GameObject& object, float time, const StartScales& startScales) const;

private:
    const Vec3* RelativeStartScaleOf(const std::string& target,
                                     const StartScales& startScales) const;

    std::string name_;
    float duration_ = 0;
    bool realtime_ = false;
    std::vector<Track> tracks_;
};

}  // namespace engine
