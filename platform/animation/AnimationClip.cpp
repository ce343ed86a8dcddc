#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/ui/Image.h"

namespace engine {
namespace {

const std::map<std::string, std::pair<AnimationClip::Property, std::size_t>, std::less<>>&
PropertyTable() {
    using P = AnimationClip::Property;
    static const std::map<std::string, std::pair<P, std::size_t>, std::less<>> table{
        {"position", {P::Position, 3}}, {"scale", {P::Scale, 3}}, {"rotation", {P::Rotation, 1}},
        {"color", {P::Color, 4}},       {"alpha", {P::Alpha, 1}}, {"active", {P::Active, 1}},
        {"shown", {P::Shown, 1}}};
    return table;
}

bool IsSwitch(AnimationClip::Property property) {
    return property == AnimationClip::Property::Active ||
           property == AnimationClip::Property::Shown;
}

std::vector<float> Sample(const AnimationClip::Track& track, float time) {
    const auto& keys = track.keys;
    if (time <= keys.front().time) {
        return keys.front().values;
    }
    if (time >= keys.back().time) {
        return keys.back().values;
    }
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

std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

void ApplyValues(GameObject& target, AnimationClip::Property property,
                 const std::vector<float>& v) {
    using P = AnimationClip::Property;
    auto& rect = target.rect();
    switch (property) {
        case P::Position:
            rect.position = {v[0], v[1], v[2]};
            break;
        case P::Scale:
            rect.scale = {v[0], v[1], v[2]};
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

bool ReadTrack(const Json& data, AnimationClip::Track& track, std::string& error) {
    if (!data.is_object() || !data.contains("property") || !data["property"].is_string() ||
        !data.contains("keys") || !data["keys"].is_array() || data["keys"].empty()) {
        error = "a track needs a property and keys";
        return false;
    }
    const auto found = PropertyTable().find(data["property"].get<std::string>());
    if (found == PropertyTable().end()) {
        error = "unknown property " + data["property"].get<std::string>();
        return false;
    }
    track.property = found->second.first;
    const std::size_t width = found->second.second;
    track.target = data.value("target", std::string{});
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
    for (const auto& key : data["keys"]) {
        if (!key.is_array() || key.size() != width + 1 ||
            !std::all_of(key.begin(), key.end(), [](const Json& n) { return n.is_number(); })) {
            error = "a key of " + data["property"].get<std::string>() + " is [time, " +
                    std::to_string(width) + " numbers]";
            return false;
        }
        AnimationClip::Key parsed{key[0].get<float>(), {}};
        for (std::size_t i = 1; i < key.size(); ++i) {
            parsed.values.push_back(key[i].get<float>());
        }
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
    if (!data.is_object() || !data.contains("duration") || !data["duration"].is_number() ||
        data["duration"].get<float>() < 0) {
        error = "a clip needs a duration of zero or more seconds";
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    clip->name_ = std::string(name);
    clip->duration_ = data["duration"].get<float>();
    clip->realtime_ = data.value("realtime", false);
    for (const auto& trackData : data.value("tracks", Json::array())) {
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
        Log::Error("Animation clip " + std::string(name) + ": " + error);
        return nullptr;
    }
    cache.emplace(key, clip);
    return clip;
}

void AnimationClip::Apply(GameObject& object, float time) const {
    for (const auto& track : tracks_) {
        GameObject* target = track.target.empty() ? &object : object.FindDescendant(track.target);
        if (target != nullptr) {
            ApplyValues(*target, track.property, Sample(track, time));
        }
    }
}

}  // namespace engine
