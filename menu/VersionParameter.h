#pragma once

#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/localization/ParameterProvider.h"
#include "platform/reflection/TypeDescription.h"

namespace zintra {

// "VERSION" for the texts of the window that carries it: this build's
// version, while the window is open.
class VersionParameter : public engine::Component, public engine::ParameterProvider {
public:
    static void Describe(engine::TypeDescription<VersionParameter>& /*d*/) {}

    std::optional<std::string> ParameterValue(const std::string& name) const override;

protected:
    // Enable step: before the window's texts localize themselves.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zintra
