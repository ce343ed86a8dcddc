/*
 * Measures texts by rendering them with SDL_ttf and keeps each size by its style, so a repeated
 * style is not rendered again. One regular and one bold font are opened up front and resized for
 * each request. A separate check splits a text into code points and lists those the chosen font
 * lacks.
 */
#include "app/RenderedTextSizes.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "platform/sdl/TextSurface.h"

namespace apptest {

using engine::sdl::TextStyle;

RenderedTextSizes::RenderedTextSizes() : ttfReady_(TTF_Init() == 0) {
    if (ttfReady_) {
        regular_ = TTF_OpenFont(engine::sdl::kRegularFontFile, 32);
        bold_ = TTF_OpenFont(engine::sdl::kBoldFontFile, 32);
    }
}

RenderedTextSizes::~RenderedTextSizes() {
    // Fonts must be closed while the library is still initialised, so this comes before TTF_Quit.
    for (TTF_Font* font : {regular_, bold_}) {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
    if (ttfReady_) {
        TTF_Quit();
    }
}

TTF_Font* RenderedTextSizes::FontFor(const TextStyle& style) {
    TTF_Font* font = style.bold ? bold_ : regular_;
    // The font object is shared by all styles of its weight, so the size holds only until the next
    // call for that weight.
    TTF_SetFontSize(font, engine::sdl::FontPixelSize(style));
    return font;
}

std::pair<int, int> RenderedTextSizes::Size(const TextStyle& style) {
    if (const auto known = sizes_.find(style); known != sizes_.end()) {
        return known->second;
    }
    std::pair<int, int> size{-1, -1};
    if (SDL_Surface* surface = engine::sdl::RenderTextSurface(FontFor(style), style)) {
        size = {surface->w, surface->h};
        SDL_FreeSurface(surface);
    }
    // Failures are stored too, so a style that cannot be rendered is not tried again.
    sizes_.emplace(style, size);
    return size;
}

std::vector<char32_t> RenderedTextSizes::MissingGlyphs(const std::string& text, bool bold) const {
    std::vector<char32_t> missing;
    for (const char32_t character : CodePoints(text)) {
        if (character != U'\n' && TTF_GlyphIsProvided32(bold ? bold_ : regular_, character) == 0) {
            missing.push_back(character);
        }
    }
    return missing;
}

std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        // A stray continuation byte or a sequence cut off by the end advances by one byte, so the
        // loop always ends.
        if ((lead >= 0x80 && lead < 0xC0) || i + length > text.size()) {
            points.push_back(lead);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits. For C3 A9 the length is 2: C3 & 1F gives 3,
        // then 3 << 6 | 29 gives E9, é.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        points.push_back(point);
        i += length;
    }
    return points;
}

}  // namespace apptest
