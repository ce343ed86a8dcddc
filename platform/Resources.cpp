/*
 * Finds asset files under a list of root folders and turns them into parsed JSON, template
 * prototypes, pictures and sounds. Requests pass through FindFile, which tries the roots in order,
 * and successful results are cached under the name or path asked for. Templates take a longer way:
 * name to file, file to document, document to a prototype built once by SceneBuilder. For pictures
 * and sounds only the headers are read here, for size and duration.
 */
#include "platform/Resources.h"

#include <array>
#include <cstdint>
#include <fstream>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneBuilder.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// PNG stores numbers with the high byte first: 00 00 02 1C reads as 540. Each byte is widened to
// unsigned before the shift, so a high bit cannot land in the sign of an int.
std::uint32_t BigEndian32(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

// WAV files store numbers with the low byte first, the reverse of PNG.
std::uint32_t LittleEndian32(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} | (std::uint32_t{bytes[1]} << 8) |
           (std::uint32_t{bytes[2]} << 16) | (std::uint32_t{bytes[3]} << 24);
}

// Width and height from the PNG header, without decoding the picture.
bool ReadPngSize(const fs::path& file, int& width, int& height) {
    std::ifstream in(file, std::ios::binary);
    // 24 bytes reach just far enough: 8 of signature, 8 of chunk length and type, then width at 16
    // and height at 20.
    std::array<unsigned char, 24> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) {
        return false;
    }
    static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P',  'N',  'G',
                                                             '\r', '\n', 0x1A, '\n'};
    if (!std::equal(kSignature.begin(), kSignature.end(), header.begin())) {
        return false;
    }
    width = static_cast<int>(BigEndian32(&header[16]));
    height = static_cast<int>(BigEndian32(&header[20]));
    // A stored value of 2^31 or more turns negative in the cast and is refused here together with
    // zero.
    return width > 0 && height > 0;
}

// Duration of a PCM WAV file from its format and data chunk sizes.
bool ReadWavDuration(const fs::path& file, float& seconds) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size()) ||
        std::string(riff.begin(), riff.begin() + 4) != "RIFF" ||
        std::string(riff.begin() + 8, riff.end()) != "WAVE") {
        return false;
    }
    std::uint32_t byteRate = 0;
    std::array<unsigned char, 8> chunk{};
    // Walks the chunks, each with a 4-byte id and a 4-byte size, until the data chunk; unknown
    // ones are skipped. A file that ends before its data chunk has no duration.
    while (in.read(reinterpret_cast<char*>(chunk.data()), chunk.size())) {
        const std::string id(chunk.begin(), chunk.begin() + 4);
        const std::uint32_t size = LittleEndian32(&chunk[4]);
        if (id == "fmt ") {
            std::array<unsigned char, 16> format{};
            if (size < format.size() ||
                !in.read(reinterpret_cast<char*>(format.data()), format.size())) {
                return false;
            }
            byteRate = LittleEndian32(&format[8]);
            // Skips whatever the format chunk holds beyond the 16 bytes read, plus the padding
            // byte that follows a chunk of odd size.
            in.seekg(static_cast<std::streamoff>(size - format.size() + (size & 1)), std::ios::cur);
        } else if (id == "data") {
            // The rate is still zero when the data chunk comes before the format chunk; stopping
            // here also avoids a division by zero.
            if (byteRate == 0) {
                return false;
            }
            // The sound itself is not read: 88200 bytes at 176400 bytes per second give 0.5
            // seconds.
            seconds = static_cast<float>(static_cast<double>(size) / byteRate);
            return true;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return false;
}

// "cards/back" gives "back"; a path without a slash is returned whole.
std::string LastPiece(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

Resources::Resources(std::vector<fs::path> roots) : roots_(std::move(roots)) {}

Resources::~Resources() = default;

std::optional<fs::path> Resources::FindFile(std::string_view relativePath) const {
    // Only hits are remembered, so a file that was missing is looked for again on the next call.
    if (auto known = found_.find(relativePath); known != found_.end()) {
        return known->second;
    }
    // Paths come from data: nothing may climb out of the asset roots.
    const fs::path relative(relativePath);
    // The test looks for two dots anywhere, so a name such as "a..b" is refused as well.
    if (relative.is_absolute() || relativePath.find("..") != std::string_view::npos) {
        return std::nullopt;
    }
    // The first root that has the file wins, so earlier roots override later ones.
    for (const auto& root : roots_) {
        const fs::path candidate = root / relative;
        std::error_code error;
        // With the error code overload, a path that cannot be examined counts as absent instead of
        // throwing.
        if (fs::is_regular_file(candidate, error)) {
            found_.emplace(std::string(relativePath), candidate);
            return candidate;
        }
    }
    return std::nullopt;
}

// Parses each file once, keyed by its full path; the second argument only words the error line.
// Callers get a pointer into documents_, and templates_ keeps such pointers, so stored documents
// must stay in place.
const Json* Resources::LoadDocument(const fs::path& file, const std::string& what) {
    const std::string key = file.string();
    if (auto it = documents_.find(key); it != documents_.end()) {
        return it->second ? &*it->second : nullptr;
    }
    std::ifstream in(file);
    std::optional<Json> parsed;
    try {
        parsed = Json::parse(in);
    } catch (const Json::exception& e) {
        Log::Error(what + " file " + key + " is not valid JSON: " + e.what());
    }
    // A failed parse is stored too, as an empty value: later calls return null without reading the
    // file or logging again.
    auto& stored = documents_[key] = std::move(parsed);
    return stored ? &*stored : nullptr;
}

const Json* Resources::Document(std::string_view relativePath) {
    const auto file = FindFile(relativePath);
    if (!file) {
        Log::Error("Resource " + std::string(relativePath) + " not found");
        return nullptr;
    }
    return LoadDocument(*file, "Resource");
}

void Resources::IndexTemplates() {
    // The folders are scanned once; template files added afterwards are found only by their path.
    templatesIndexed_ = true;
    for (const auto& root : roots_) {
        const fs::path folder = root / "templates";
        std::error_code error;
        if (!fs::is_directory(folder, error)) {
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") {
                continue;
            }
            const std::string stem = entry.path().stem().string();
            // By name, the shallowest file wins, so a template named like a
            // deck's picture never hides a top-level one.
            auto existing = templatesByName_.find(stem);
            // Depth counts the pieces of the whole path, root included. At equal depth the file
            // met first stays.
            const auto depth = std::distance(entry.path().begin(), entry.path().end());
            if (existing == templatesByName_.end() ||
                depth < std::distance(existing->second.begin(), existing->second.end())) {
                templatesByName_[stem] = entry.path();
            }
        }
    }
}

std::optional<fs::path> Resources::FindTemplateFile(std::string_view name) {
    // The name is tried as a path below templates first, so "ui/Button" means exactly that file. A
    // bare "Button" that is not at the top level falls back to the index of file names.
    if (auto byPath = FindFile("templates/" + std::string(name) + ".json")) {
        return byPath;
    }
    if (!templatesIndexed_) {
        IndexTemplates();
    }
    if (auto it = templatesByName_.find(name); it != templatesByName_.end()) {
        return it->second;
    }
    return std::nullopt;
}

const Json* Resources::TemplateData(std::string_view name) {
    if (auto known = templates_.find(name); known != templates_.end()) {
        return known->second;
    }
    const auto file = FindTemplateFile(name);
    if (!file) {
        Log::Error("Template " + std::string(name) + " not found");
        return nullptr;
    }
    const Json* data = LoadDocument(*file, "Template");
    if (data != nullptr) {
        templates_.emplace(std::string(name), data);
    }
    return data;
}

// Tells only that a file exists: it is not parsed, so TemplateData can still return null for it.
// No error line is written for a missing one, which makes this the way to ask quietly.
bool Resources::HasTemplate(std::string_view name) {
    return templates_.contains(name) || FindTemplateFile(name).has_value();
}

GameObject* Resources::Prototype(std::string_view name) {
    if (auto it = prototypes_.find(name); it != prototypes_.end()) {
        return it->second.get();
    }
    const Json* data = TemplateData(name);
    if (data == nullptr) {
        return nullptr;
    }
    auto built = SceneBuilder::BuildTemplate(*data, name, *this);
    // Taken before the move below, which leaves built empty.
    GameObject* raw = built.get();
    if (built) {
        // The mark sets the prototype apart from scene objects. A build that yields nothing is not
        // stored, so the next request tries again.
        built->isPrototype_ = true;
        prototypes_.emplace(std::string(name), std::move(built));
    }
    return raw;
}

const Json* Resources::SceneData(std::string_view name) {
    const auto file = FindFile("scenes/" + std::string(name) + ".json");
    if (!file) {
        Log::Error("Scene " + std::string(name) + " not found");
        return nullptr;
    }
    return LoadDocument(*file, "Scene");
}

// The path is given without its extension. Later calls for the same path share one asset, while a
// failure is not remembered and logs again each time.
Picture Resources::LoadPicture(std::string_view path) {
    if (auto it = pictures_.find(path); it != pictures_.end()) {
        return it->second;
    }
    const auto file = FindFile(std::string(path) + ".png");
    auto asset = std::make_shared<PictureAsset>();
    // The file is tested first, so the header is read only when there is one; reading it fills in
    // the asset's size directly.
    if (!file || !ReadPngSize(*file, asset->width, asset->height)) {
        Log::Error("Picture " + std::string(path) + " not found or not a PNG");
        return nullptr;
    }
    asset->path = std::string(path);
    asset->name = LastPiece(path);
    asset->file = file->string();
    pictures_.emplace(std::string(path), asset);
    return asset;
}

Sound Resources::LoadSound(std::string_view path) {
    if (auto it = sounds_.find(path); it != sounds_.end()) {
        return it->second;
    }
    const auto file = FindFile(std::string(path) + ".wav");
    auto asset = std::make_shared<SoundAsset>();
    // Works as for pictures, with the duration taken from the WAV chunks; an asset enters the
    // cache only once that has succeeded.
    if (!file || !ReadWavDuration(*file, asset->duration)) {
        Log::Error("Sound " + std::string(path) + " not found or not a WAV file");
        return nullptr;
    }
    asset->path = std::string(path);
    asset->name = LastPiece(path);
    asset->file = file->string();
    sounds_.emplace(std::string(path), asset);
    return asset;
}

}  // namespace engine
