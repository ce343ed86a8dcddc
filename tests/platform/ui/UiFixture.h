#pragma once

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiDriver.h"
#include "support/EngineFixture.h"

namespace uitest {

// A running engine with an event system, a full-canvas "Canvas" root with a
// background image, and a driver that steps this fixture's frames.
class UiFixture : public testsupport::EngineFixture {
protected:
    explicit UiFixture(std::vector<std::filesystem::path> roots = {})
        : EngineFixture(std::move(roots)), driver_(Engine(), [this] { Frames(1); }) {
        Engine().CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        canvas_ = Engine().CreateObject("Canvas");
        engine::RectTransform& rect = canvas_->rect();
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        canvas_->AddComponent<engine::Image>();
    }

    // An object with an image, centred at a point measured from its parent's
    // bottom-left corner (the canvas's, for children of the Canvas).
    engine::GameObject* Box(std::string name, engine::Vec2 centre, engine::Vec2 size,
                            engine::GameObject* parent = nullptr) {
        engine::GameObject* box = Engine().CreateObject(std::move(name), parent ? parent : canvas_);
        engine::RectTransform& rect = box->rect();
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.size = size;
        rect.position = {centre.x, centre.y, 0};
        box->AddComponent<engine::Image>();
        return box;
    }

    engine::GameObject* Selected() const { return engine::EventSystem::Current()->selected(); }

    engine::GameObject* canvas_ = nullptr;
    engine::UiDriver driver_;
};

}  // namespace uitest
