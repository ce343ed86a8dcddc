#pragma once

namespace engine {

// Registers every component type of the engine under its data name, so that
// scenes and templates can name them: Image, Text, Mask, Button, Toggle,
// Dropdown, InputField, ScrollView, VerticalLayout, EventSystem, Animation,
// AudioPlayer. Call once at start-up, before any object gets a component.
void RegisterEngineComponents();

}  // namespace engine
