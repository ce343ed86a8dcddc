#pragma once

namespace engine {

// A label that shows a translated text: the localization service asks every
// registered one to write its text again when the language or a parameter
// changes.
class LocalizedText {
public:
    virtual ~LocalizedText() = default;
    virtual void Relocalize() = 0;

protected:
    LocalizedText() = default;
    LocalizedText(const LocalizedText&) = default;
    LocalizedText& operator=(const LocalizedText&) = default;
};

}  // namespace engine
