#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/reflection/Json.h"

namespace testsupport {

// A document with one value replaced by a value of another kind.
struct RetypedDocument {
    std::string where;  // "/components/0/tag = null"
    engine::Json document;
    engine::Json original;  // the value that was replaced
    engine::Json replacement;

    // Null in place of a template reference ({"template": NAME}) is the
    // empty reference, not a value of the wrong kind.
    bool IsEmptyTemplateReference() const {
        return replacement.is_null() && original.is_object() && original.contains("template");
    }
};

// Every value of `document` below its root, at any depth, replaced in turn by
// a number, a string, null, a list and an object (each kind but its own): the
// data a loader must answer with an error line, never an exception.
inline std::vector<RetypedDocument> EachMemberRetyped(const engine::Json& document) {
    const engine::Json replacements[] = {7, "x", nullptr, engine::Json::array(),
                                         engine::Json::object()};
    std::vector<RetypedDocument> variants;
    const engine::Json flat = document.flatten();
    std::vector<engine::Json::json_pointer> places;
    // Flattening names the leaves; every prefix of a leaf's path is a value too.
    for (const auto& [leaf, value] : flat.items()) {
        for (auto place = engine::Json::json_pointer(leaf); !place.empty();
             place = place.parent_pointer()) {
            if (std::find(places.begin(), places.end(), place) == places.end()) {
                places.push_back(place);
            }
        }
    }
    for (const auto& place : places) {
        const engine::Json& original = document.at(place);
        for (const auto& replacement : replacements) {
            const bool sameKind = original.type() == replacement.type() ||
                                  (original.is_number() && replacement.is_number());
            if (sameKind) {
                continue;
            }
            engine::Json variant = document;
            variant.at(place) = replacement;
            variants.push_back(
                {place.to_string() + " = " + replacement.dump(), variant, original, replacement});
        }
    }
    return variants;
}

}  // namespace testsupport
