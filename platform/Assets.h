#pragma once

#include <memory>
#include <string>

namespace engine {

// A picture known to the resources: its path ("Sprites/_Heart"), its name (the
// last path piece, which cards take as their own) and its pixel size.
struct PictureAsset {
    std::string path;
    std::string name;
    std::string file;
    int width = 0;
    int height = 0;
};
using Picture = std::shared_ptr<const PictureAsset>;

struct SoundAsset {
    std::string path;
    std::string name;
    std::string file;
    float duration = 0;  // seconds
};
using Sound = std::shared_ptr<const SoundAsset>;

}  // namespace engine
