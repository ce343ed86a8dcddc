/*
 * Reads animation clips from JSON and poses objects by them. Load finds the file, then answers
 * from a cache or has FromJson check and parse it, track by track through ReadTrack; one bad track
 * rejects the whole clip. A player first takes StartScalesOn, then hands the result to Apply with
 * a time for each pose. Apply samples the tracks in turn and writes the values to their targets,
 * relying on ReadTrack to have let through only nonempty, time-ordered keys with the right number
 * of values.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/reflection/JsonFloat.h"
#include "platform/ui/Image.h"

namespace engine {
namespace {

// The number beside each property is how many values its keys hold after the time. ReadTrack
// enforces it and ApplyValues indexes by it without checking, so the two must change together.
const std::map<std::string, std::pair<AnimationClip::Property, std::size_t>, std::less<>>&
PropertyTable() {
    using P = AnimationClip::Property;
    static const std::map<std::string, std::pair<P, std::size_t>, std::less<>> table{
        {"position", {P::Position, 3}}, {"scale", {P::Scale, 3}}, {"rotation", {P::Rotation, 1}},
        {"color", {P::Color, 4}},       {"alpha", {P::Alpha, 1}}, {"active", {P::Active, 1}},
        {"shown", {P::Shown, 1}}};
    return table;
}

// A member no reader knows is a misspelling that would otherwise go unnoticed.
bool OnlyKnownMembers(const Json& object, std::initializer_list<std::string_view> known,
                      std::string& error) {
    for (const auto& [member, value] : object.items()) {
        if (std::find(known.begin(), known.end(), member) == known.end()) {
            error = "unknown member " + member;
            return false;
        }
    }
    return true;
}

bool IsSwitch(AnimationClip::Property property) {
    return property == AnimationClip::Property::Active ||
           property == AnimationClip::Property::Shown;
}

// Before the first key and after the last, the nearest key's values hold. With linear easing and
// keys of 1 at 0 s and 0 at 0.3 s, time 0.15 gives f = 0.5 and the value 0.5.
std::vector<float> Sample(const AnimationClip::Track& track, float time) {
    const auto& keys = track.keys;
    if (time <= keys.front().time) {
        return keys.front().values;
    }
    if (time >= keys.back().time) {
        return keys.back().values;
    }
    // The returns above leave a time strictly between the first and last key, so upper_bound finds
    // a key that is neither begin nor end, and `next - 1` exists. It passes all keys of equal
    // time, so the last of them is the one to start from.
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time,
                         [](float t, const AnimationClip::Key& key) { return t < key.time; });
    auto previous = next - 1;
    if (IsSwitch(track.property)) {
        return previous->values;
    }
    const float span = next->time - previous->time;
    const float f = Ease(track.ease, span > 0 ? (time - previous->time) / span : 1.0f);
    std::vector<float> values(previous->values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = previous->values[i] + (next->values[i] - previous->values[i]) * f;
    }
    return values;
}

// Key values are not limited when read, so 300 becomes 255 and -5 becomes 0; without the clamp
// they would not fit the byte.
std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

GameObject* TargetOf(GameObject& object, const AnimationClip::Track& track) {
    return track.target.empty() ? &object : object.FindDescendant(track.target);
}

// An absolute track's start scale is one, so its values are its scale.
void ApplyValues(GameObject& target, AnimationClip::Property property, const std::vector<float>& v,
                 Vec3 startScale) {
    using P = AnimationClip::Property;
    auto& rect = target.rect();
    switch (property) {
        case P::Position:
            rect.position = {v[0], v[1], v[2]};
            break;
        case P::Scale:
            // Scaling from the start scale, not the current one, keeps poses from compounding: a
            // start of 2 and a value of 0.5 give 1 however often it is applied.
            rect.scale = {startScale.x * v[0], startScale.y * v[1], startScale.z * v[2]};
            break;
        case P::Rotation:
            rect.rotation = v[0];
            break;
        case P::Color:
            if (auto* image = target.GetComponent<Image>()) {
                image->color = {Channel(v[0]), Channel(v[1]), Channel(v[2]), Channel(v[3])};
            }
            break;
        case P::Alpha:
            if (auto* image = target.GetComponent<Image>()) {
                // Only the alpha channel changes, so a color track listed later overwrites it; 0.5
                // becomes 127.5 and rounds to 128.
                image->color.a = Channel(v[0] * 255.0f);
            }
            break;
        case P::Active:
            target.SetActive(v[0] >= 0.5f);
            break;
        case P::Shown:
            if (auto* image = target.GetComponent<Image>()) {
                image->SetEnabled(v[0] >= 0.5f);
            }
            break;
    }
}

// Fills the track while checking it, so after a false return it may be half filled and has to be
// dropped.
bool ReadTrack(const Json& data, AnimationClip::Track& track, std::string& error) {
    if (!data.is_object() || !data.contains("property") || !data["property"].is_string() ||
        !data.contains("keys") || !data["keys"].is_array() || data["keys"].empty()) {
        error = "a track needs a property and keys";
        return false;
    }
    if (!OnlyKnownMembers(data, {"target", "property", "ease", "keys", "relative"}, error)) {
        return false;
    }
    const auto found = PropertyTable().find(data["property"].get<std::string>());
    if (found == PropertyTable().end()) {
        error = "unknown property " + data["property"].get<std::string>();
        return false;
    }
    track.property = found->second.first;
    const std::size_t width = found->second.second;
    if (const auto target = data.find("target"); target != data.end()) {
        if (!target->is_string()) {
            error = "a track's target is a path";
            return false;
        }
        track.target = target->get<std::string>();
    }
    if (data.contains("ease")) {
        const auto ease = data["ease"].is_string()
                              ? EnumFromName<Easing>(data["ease"].get<std::string>())
                              : std::nullopt;
        if (!ease) {
            error = "ease is one of linear, in, out, inOut, back";
            return false;
        }
        track.ease = *ease;
    }
    if (data.contains("relative")) {
        // Even an explicit false is refused on a track that does not move scale.
        if (!data["relative"].is_boolean() || track.property != AnimationClip::Property::Scale) {
            error = "relative is true or false, on a scale track";
            return false;
        }
        track.relative = data["relative"].get<bool>();
    }
    for (const auto& key : data["keys"]) {
        // A scale key such as [0.3, 0, 1, 1] has four entries, the time and three values; a
        // rotation key has two.
        if (!key.is_array() || key.size() != width + 1 ||
            !std::all_of(key.begin(), key.end(),
                         [](const Json& n) { return JsonFloat(n).has_value(); })) {
            error = "a key of " + data["property"].get<std::string>() + " is [time, " +
                    std::to_string(width) + " numbers]";
            return false;
        }
        AnimationClip::Key parsed{*JsonFloat(key[0]), {}};
        for (std::size_t i = 1; i < key.size(); ++i) {
            parsed.values.push_back(*JsonFloat(key[i]));
        }
        // Equal times pass: two keys at one moment make a jump there.
        if (!track.keys.empty() && parsed.time < track.keys.back().time) {
            error = "keys must be in time order";
            return false;
        }
        track.keys.push_back(std::move(parsed));
    }
    return true;
}

}  // namespace

std::shared_ptr<const AnimationClip> AnimationClip::FromJson(const Json& data,
                                                             std::string_view name,
                                                             std::string& error) {
    const auto duration =
        data.is_object() && data.contains("duration") ? JsonFloat(data["duration"]) : std::nullopt;
    // Data that is not an object fails here too, so the lookups below can count on one. Zero is
    // allowed: Animation::Play then poses once and drops the clip.
    if (!duration || *duration < 0) {
        error = "a clip needs a duration of zero or more seconds";
        return nullptr;
    }
    if (!OnlyKnownMembers(data, {"duration", "realtime", "tracks"}, error)) {
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    clip->name_ = std::string(name);
    clip->duration_ = *duration;
    if (const auto realtime = data.find("realtime"); realtime != data.end()) {
        if (!realtime->is_boolean()) {
            error = "realtime is true or false";
            return nullptr;
        }
        clip->realtime_ = realtime->get<bool>();
    }
    const auto tracks = data.find("tracks");
    if (tracks != data.end() && !tracks->is_array()) {
        error = "tracks is a list";
        return nullptr;
    }
    for (const auto& trackData : tracks != data.end() ? *tracks : Json::array()) {
        Track track;
        if (!ReadTrack(trackData, track, error)) {
            return nullptr;
        }
        clip->tracks_.push_back(std::move(track));
    }
    return clip;
}

std::shared_ptr<const AnimationClip> AnimationClip::Load(Resources& resources,
                                                         std::string_view name) {
    // Parsed clips stay for the life of the process. The key is the found file's path, so a name
    // that later resolves to another file is parsed anew. A failure is not stored, so the next
    // call tries again.
    static std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> cache;
    const std::string relative = "animations/" + std::string(name) + ".json";
    const auto file = resources.FindFile(relative);
    const std::string key = file ? file->string() : relative;
    if (auto it = cache.find(key); it != cache.end()) {
        return it->second;
    }
    const Json* data = resources.Document(relative);
    if (data == nullptr) {
        return nullptr;
    }
    std::string error;
    auto clip = FromJson(*data, name, error);
    if (!clip) {
        Log::Error("Animation clip " + key + ": " + error);
        return nullptr;
    }
    cache.emplace(key, clip);
    return clip;
}

// The result runs parallel to tracks_; absolute tracks and targets not found keep one. It has to
// be taken before the new clip's first pose changes the scales. If a turn from scale 1 is cut
// short at x = 0.4, the next relative track on that target still gets 1.
AnimationClip::StartScales AnimationClip::StartScalesOn(GameObject& object,
                                                        const AnimationClip* cutShort,
                                                        const StartScales& cutShortScales) const {
    StartScales scales(tracks_.size(), Vec3{1, 1, 1});
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        const Track& track = tracks_[i];
        if (!track.relative) {
            continue;
        }
        const Vec3* carried = cutShort != nullptr
                                  ? cutShort->RelativeStartScaleOf(track.target, cutShortScales)
                                  : nullptr;
        if (carried != nullptr) {
            // Copied by value, because Animation::Play assigns the result over the vector that
            // `carried` points into.
            scales[i] = *carried;
        } else if (const GameObject* target = TargetOf(object, track)) {
            scales[i] = target->rect().scale;
        }
    }
    return scales;
}

// Targets match by path text, and the first relative track wins. The pointer leads into
// `startScales` and lasts no longer than its contents.
const Vec3* AnimationClip::RelativeStartScaleOf(const std::string& target,
                                                const StartScales& startScales) const {
    for (std::size_t i = 0; i < tracks_.size() && i < startScales.size(); ++i) {
        if (tracks_[i].relative && tracks_[i].target == target) {
            return &startScales[i];
        }
    }
    return nullptr;
}

// Tracks apply in list order, so of two on the same property of one target the later wins. The
// caller must hold the clip during the loop, since an active track can deactivate the object and
// make Animation let go of it.
void AnimationClip::Apply(GameObject& object, float time, const StartScales& startScales) const {
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        const Track& track = tracks_[i];
        if (GameObject* target = TargetOf(object, track)) {
            const Vec3 startScale = i < startScales.size() ? startScales[i] : Vec3{1, 1, 1};
            ApplyValues(*target, track.property, Sample(track, time), startScale);
        }
    }
}

}  // namespace engine
