#pragma once

#include "platform/sdl/Backdrop.h"
#include "platform/sdl/CanvasView.h"
#include "platform/sdl/DrawList.h"
#include "platform/sdl/PictureTextures.h"
#include "platform/sdl/PreparedCopies.h"
#include "platform/sdl/QuadGeometry.h"
#include "platform/sdl/TextTextures.h"

struct SDL_FRect;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {
class GameObject;
struct Placement;
class Image;
class Text;
}  // namespace engine

namespace engine::sdl {

// Draws an object tree with one SDL renderer, straight at the target's
// resolution: objects that are effectively active, parents before children,
// children in sibling order; images, texts, and masks that clip descendants.
class SceneRenderer {
public:
    explicit SceneRenderer(SDL_Renderer* renderer);

    // What the tree under the root draws in the view.
    DrawList Collect(const GameObject& root, const CanvasView& view);
    // Clears the target, letterbox bars included, and draws the list.
    void Execute(const DrawList& list);

private:
    void CollectObject(const GameObject& object, const CanvasView& view, const PixelRect& clip,
                       DrawList& out);
    void AddImage(const Image& image, const Placement& placement, const CanvasView& view,
                  const PixelRect& clip, DrawList& out);
    void AddText(const Text& text, const Placement& placement, const CanvasView& view,
                 const PixelRect& clip, DrawList& out);
    void Clear(const DrawList& list);
    void ClearBars(const DrawList& list);
    void DrawCommands(const DrawList& list, std::size_t begin, std::size_t end);
    void Draw(const DrawCommand& command, long long largestCopy);
    void Fill(const DrawCommand& command, long long largestCopy);
    bool BlendSolid(const SDL_FRect& rect, Color32 color, long long largestCopy);
    void Copy(const DrawCommand& command, long long largestCopy);
    struct TintedTexture {
        const TextureRef* texture = nullptr;
        Color32 tint;
    };
    // What the software renderer copies for the texture drawn at dst, turned
    // or mirrored unless plain: a prepared copy where that is cheaper; no
    // texture when nothing would be drawn.
    TintedTexture SoftwareSource(const TintedTexture& source, const SDL_FRect& dst, bool plain,
                                 long long largestCopy);
    void DrawGeometry(SDL_Texture* texture, const WindowCorners& corners, Color32 color);

    SDL_Renderer* renderer_;
    bool software_;
    PictureTextures pictures_;
    TextTextures texts_;
    // Software renderer only: scaled and tinted copies drawn 1:1, and the
    // bottom layers that stay put kept drawn.
    PreparedCopies copies_;
    Backdrop backdrop_;
};

}  // namespace engine::sdl
