// One frame of a 48-card table drawn by the SDL backend's software renderer at
// the default window size: every card animating, pictures scaled and blended.
// Draws into a real window when a display is there (run under Xvfb), else
// into an offscreen surface.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/PicturedCommands.h"
#include "bench/support/SoftwareTarget.h"
#include "platform/Engine.h"
#include "platform/sdl/RunWindowed.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/ui/Image.h"

namespace {

constexpr int kCards = 48;
constexpr int kColumns = 6;
// Larger than the 210-unit cards that show it, so that drawing a card has to scale its picture.
constexpr int kPictureSize = 256;

// A card face: a light rounded body with a coloured disc, transparent corners.
void WriteCardPicture(const std::filesystem::path& file, int index) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kPictureSize, kPictureSize, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        return;  // the card is left without its picture, which the benchmark reports
    }
    // With half the picture at 128 and a corner radius of 40, the corner arcs are centred 88
    // pixels from the middle on each axis.
    const float c = kPictureSize / 2.0f, corner = 40;
    for (int y = 0; y < kPictureSize; ++y) {
        // The pitch counts bytes and may exceed the width times four, so the row's start is found
        // in bytes before the cast to 32-bit pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * surface->pitch);
        const float fromCentreY = static_cast<float>(y) - c;
        for (int x = 0; x < kPictureSize; ++x) {
            const float fromCentreX = static_cast<float>(x) - c;
            // How far the pixel lies beyond the arc centres, zero along the straight sides. Pixel
            // (0, 0) is 128 from the middle on both axes, which gives 40 and 40.
            const float dx = std::max(std::abs(fromCentreX) - (c - corner), 0.0f);
            const float dy = std::max(std::abs(fromCentreY) - (c - corner), 0.0f);
            // Opacity falls from 1 to 0 over the last pixel of the radius. The corner pixel is
            // about 56.6 from its arc centre, so 40 - 56.6 clamps to 0 and it is transparent.
            const float edge = std::clamp(corner - std::hypot(dx, dy), 0.0f, 1.0f);
            const bool disc = std::hypot(fromCentreX, fromCentreY) < 80;
            // The remainder is taken before the sum, which keeps each channel within a byte: red
            // 60 to 249, green at least 51, blue at most 249. Card 12 gets 204 % 190 = 14, so red
            // 74.
            const Uint8 r = disc ? static_cast<Uint8>(60 + index * 17 % 190) : 250;
            const Uint8 g = disc ? static_cast<Uint8>(200 - index * 29 % 150) : 246;
            const Uint8 b = disc ? static_cast<Uint8>(90 + index * 41 % 160) : 236;
            row[x] = SDL_MapRGBA(surface->format, r, g, b, static_cast<Uint8>(edge * 255));
        }
    }
    IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
}

// A table of cards whose pictures are files in a temporary directory of its own, deleted with the
// table. The engine owns the objects, and cards_ only points at them for Animate.
class CardTable {
public:
    CardTable() : engine_(engine::Engine::Config{}) {
        // A writable array, because mkdtemp replaces the X's in place with the name it made.
        char pattern[] = "/tmp/zintra-bench-XXXXXX";
        directory_ = mkdtemp(pattern);
        GameObject* background = engine_.CreateObject("Background");
        background->rect().anchorMin = {0, 0};
        background->rect().anchorMax = {1, 1};
        background->AddComponent<engine::Image>()->color = {40, 90, 140, 255};
        for (int i = 0; i < kCards; ++i) {
            const auto file = directory_ / ("card" + std::to_string(i) + ".png");
            WriteCardPicture(file, i);
            auto picture = std::make_shared<engine::PictureAsset>();
            // Path and file both differ from card to card, so the table holds 48 separate pictures
            // rather than one shared.
            picture->path = "Cards/" + std::to_string(i);
            picture->file = file.string();
            GameObject* card = engine_.CreateObject("Card" + std::to_string(i));
            // Both anchors on one point give the card a fixed size and a position measured from
            // that corner, unlike the background, which stretches with its parent.
            card->rect().anchorMin = card->rect().anchorMax = {0, 0};
            const int column = i % kColumns;
            const int row = i / kColumns;
            // Columns run from 160 to 1280 and rows from 2100 down to 448. Cards of 210 units
            // therefore stand 14 apart sideways and 26 apart vertically before they are scaled.
            card->rect().position = {160.0f + 224.0f * static_cast<float>(column),
                                     2100.0f - 236.0f * static_cast<float>(row), 0};
            card->rect().size = {210, 210};
            card->AddComponent<engine::Image>()->picture = picture;
            cards_.push_back(card);
        }
    }
    ~CardTable() {
        // The error code overload reports a failed removal without throwing, which would end the
        // program from a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }

    // Every card part-way through a flip, and optionally turning too.
    void Animate(int frame, bool rotate) {
        for (std::size_t i = 0; i < cards_.size(); ++i) {
            // Each card is 0.4 radians, or eight frames, ahead of the one before it, so the widths
            // in one frame differ.
            const float phase = static_cast<float>(frame) * 0.05f + static_cast<float>(i) * 0.4f;
            // The width swings between 0.15 and 1 and never reaches zero, so a card at the middle
            // of its flip still has an area to draw. At phase 0 it is 1, at a quarter turn 0.15.
            cards_[i]->rect().scale = {0.15f + 0.85f * std::abs(std::cos(phase)), 1.05f, 1};
            cards_[i]->rect().rotation = rotate ? 25.0f * std::sin(phase) : 0.0f;
        }
    }
    const engine::GameObject& root() { return engine_.SceneRoot(); }

private:
    using GameObject = engine::GameObject;
    engine::Engine engine_;
    std::filesystem::path directory_;
    std::vector<GameObject*> cards_;
};

// Measures setting the poses, collecting, drawing and presenting. The engine's own frame is not
// run, so its logic is not in the time.
void DrawFrames(benchmark::State& state, int width, int height, bool rotate) {
    CardTable table;
    benchsupport::SoftwareTarget target(width, height, engine::sdl::DisplayAvailable());
    if (target.renderer() == nullptr) {
        state.SkipWithError("no software renderer");
        return;
    }
    state.SetLabel(target.label());
    // Declared after the target whose renderer it uses, so it is destroyed first.
    engine::sdl::SceneRenderer scene(target.renderer());
    bool everyCardDrawn = true;
    int frame = 0;
    for (auto _ : state) {
        table.Animate(frame++, rotate);
        const engine::sdl::DrawList list = scene.Collect(table.root(), target.view());
        // The background has no picture and does not count, so a full frame has exactly 48. One
        // short frame keeps the flag false to the end, and the run is then reported as an error
        // instead of a time.
        everyCardDrawn = everyCardDrawn &&
                         benchsupport::PicturedCommands(list) == static_cast<std::size_t>(kCards);
        scene.Execute(list);
        SDL_RenderPresent(target.renderer());
    }
    if (!everyCardDrawn) {
        state.SkipWithError("a frame left out card pictures");
    }
}

void BM_CardFrameFlipping(benchmark::State& state) {
    DrawFrames(state, 540, 960, false);
}
void BM_CardFrameFlippingAndTurning(benchmark::State& state) {
    DrawFrames(state, 540, 960, true);
}
// For comparison: the same frame at the reference canvas size, as screenshots draw it.
void BM_CardFrameAtReferenceSize(benchmark::State& state) {
    // About seven times the pixels of the 540 x 960 frame, with the same flip and no turning.
    DrawFrames(state, 1440, 2560, false);
}

BENCHMARK(BM_CardFrameFlipping)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CardFrameFlippingAndTurning)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CardFrameAtReferenceSize)->Unit(benchmark::kMillisecond);

}  // namespace
