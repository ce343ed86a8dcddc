#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/TextStyle.h"

typedef struct _TTF_Font TTF_Font;

namespace apptest {

// Texts rendered as the window's renderer renders them, with the font
// library alone (no video), each style once.
class RenderedTextSizes {
public:
    RenderedTextSizes();
    ~RenderedTextSizes();
    RenderedTextSizes(const RenderedTextSizes&) = delete;
    RenderedTextSizes& operator=(const RenderedTextSizes&) = delete;

    bool Ready() const { return regular_ != nullptr && bold_ != nullptr; }
    // Width and height in pixels; {-1, -1} when the text cannot be rendered.
    std::pair<int, int> Size(const engine::sdl::TextStyle& style);
    // The characters of `text` the font has no glyph for.
    std::vector<char32_t> MissingGlyphs(const std::string& text, bool bold) const;
    std::size_t Rendered() const { return sizes_.size(); }

private:
    TTF_Font* FontFor(const engine::sdl::TextStyle& style);

    bool ttfReady_ = false;
    TTF_Font* regular_ = nullptr;
    TTF_Font* bold_ = nullptr;
    std::map<engine::sdl::TextStyle, std::pair<int, int>> sizes_;
};

// The code points of a UTF-8 text; a malformed byte stands for itself.
std::vector<char32_t> CodePoints(const std::string& text);

}  // namespace apptest
