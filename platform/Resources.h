#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Assets.h"
#include "platform/reflection/Json.h"

namespace engine {

class GameObject;

// The application's resources under one or more asset roots: templates
// (templates/**/*.json, by path or by name), scenes (scenes/NAME.json),
// pictures (PATH.png) and sounds (PATH.wav). Everything loaded is cached;
// what is missing or malformed gives one error line and an empty result.
class Resources {
public:
    explicit Resources(std::vector<std::filesystem::path> roots);
    ~Resources();

    [[nodiscard]] const Json* TemplateData(std::string_view name);
    // Whether a template of that name exists, without an error line when not.
    [[nodiscard]] bool HasTemplate(std::string_view name);
    // A template as data: built once, never activated, so its children can be
    // read (a deck's pictures) without any of its logic running. It is no
    // scene object: it cannot be moved, activated or destroyed.
    [[nodiscard]] GameObject* Prototype(std::string_view name);
    [[nodiscard]] const Json* SceneData(std::string_view name);
    // Any JSON document under the roots, by relative path with extension.
    [[nodiscard]] const Json* Document(std::string_view relativePath);

    [[nodiscard]] Picture LoadPicture(std::string_view path);
    [[nodiscard]] Sound LoadSound(std::string_view path);

    [[nodiscard]] std::optional<std::filesystem::path> FindFile(
        std::string_view relativePath) const;
    const std::vector<std::filesystem::path>& roots() const { return roots_; }

private:
    const Json* LoadDocument(const std::filesystem::path& file, const std::string& what);
    std::optional<std::filesystem::path> FindTemplateFile(std::string_view name);
    void IndexTemplates();

    std::vector<std::filesystem::path> roots_;
    // Every object built from a template looks its files up again; a file
    // once found is not searched for on disk a second time. Misses are not
    // kept, so a file added later is still found.
    mutable std::map<std::string, std::filesystem::path, std::less<>> found_;
    std::map<std::string, std::optional<Json>, std::less<>> documents_;
    std::map<std::string, std::filesystem::path, std::less<>> templatesByName_;
    // Templates are asked for by name for every object made from them.
    std::map<std::string, const Json*, std::less<>> templates_;
    bool templatesIndexed_ = false;
    std::map<std::string, std::unique_ptr<GameObject>, std::less<>> prototypes_;
    std::map<std::string, Picture, std::less<>> pictures_;
    std::map<std::string, Sound, std::less<>> sounds_;
};

}  // namespace engine
