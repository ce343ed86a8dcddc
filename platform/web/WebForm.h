#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

// The fields of a URL-encoded form, in the order they were added.
class WebForm {
public:
    WebForm& Add(std::string name, std::string value) {
        fields_.emplace_back(std::move(name), std::move(value));
        return *this;
    }
    const std::vector<std::pair<std::string, std::string>>& Fields() const { return fields_; }
    // The value of the first field of that name, "" when there is none.
    std::string Value(const std::string& name) const;
    // "name=value&..." with every name and value percent-escaped (space as %20).
    std::string Encoded() const;

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace engine
