/*
 * Turns an object tree into pixels in two steps: Collect walks the active objects depth first and
 * records clipped, coloured quads in a DrawList, and Execute plays that list back through SDL in
 * the same order. Culling, text rendering and the choice of picture level happen while collecting,
 * so executing only deals with quads that may show. The list points at cached textures that a
 * later Collect may evict, so it should be executed before the next one is collected. With SDL's
 * software renderer, Execute also lets a backdrop handle the bottom commands and replaces scaled
 * or tinted textures by prepared copies, as blending and scaling are costly there.
 */
#include "platform/sdl/SceneRenderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/sdl/FocusRing.h"
#include "platform/sdl/QuadGeometry.h"
#include "platform/sdl/RendererKind.h"
#include "platform/sdl/TextStyle.h"
#include "platform/ui/Bounds.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectGeometry.h"
#include "platform/ui/Text.h"

namespace engine::sdl {
namespace {

// White multiplies each channel by one, so a texture with this tint is drawn as stored.
// SoftwareSource also returns it with copies that already contain their tint.
constexpr Color32 kUntinted{255, 255, 255, 255};

// Named by y in the object's own units, where y grows upwards: High is the upper edge.
enum class Band { Low, Middle, High };

Band VerticalBand(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::UpperLeft:
        case TextAlignment::UpperCenter:
        case TextAlignment::UpperRight:
            return Band::High;
        case TextAlignment::LowerLeft:
        case TextAlignment::LowerCenter:
        case TextAlignment::LowerRight:
            return Band::Low;
        default:
            return Band::Middle;
    }
}

// Where a block of the given size sits inside the rect under the alignment.
LocalRect AlignBlock(const LocalRect& rect, float width, float height, TextAlignment alignment) {
    // Centred unless a side is asked for: a block 40 wide in a rect from 0 to 100 starts at 30. A
    // block wider than the rect spills equally on both sides: 140 wide, it starts at -20.
    float x0 = (rect.x0 + rect.x1 - width) / 2;
    if (LinesOf(alignment) == LineAlignment::Left) {
        x0 = rect.x0;
    } else if (LinesOf(alignment) == LineAlignment::Right) {
        x0 = rect.x1 - width;
    }
    float y0 = (rect.y0 + rect.y1 - height) / 2;
    if (VerticalBand(alignment) == Band::Low) {
        y0 = rect.y0;
    } else if (VerticalBand(alignment) == Band::High) {
        y0 = rect.y1 - height;
    }
    return {x0, y0, x0 + width, y0 + height};
}

// Null means missing or disabled alike, so callers need a single test.
template <class T>
const T* EnabledComponent(const GameObject& object) {
    const T* component = object.GetComponent<T>();
    return component != nullptr && component->enabled() ? component : nullptr;
}

SDL_Rect ToSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.w, rect.h};
}

float Length(Vec2 from, Vec2 to) {
    return std::hypot(to.x - from.x, to.y - from.y);
}

// The tolerance absorbs the rounding error that transforms leave in whole coordinates.
bool IsWhole(float value) {
    return std::abs(value - std::round(value)) < 1e-3f;
}

// True when the quad paints every pixel of the area opaquely, so clearing the
// area first would be wasted. Edges must lie on whole pixels or a pixel beyond
// the area, since SDL rounds quads to whole pixels.
bool HidesCanvas(const DrawCommand& command, const PixelRect& area) {
    // Corner 0 is the texture's top left, and the others follow round the quad: 0 to 1 runs along
    // its width, 0 to 3 along its height.
    const WindowCorners& c = command.corners;
    if (command.color.a != 255 || (command.texture.texture != nullptr && !command.texture.opaque) ||
        !(command.clip == area) || !IsAxisAligned(c)) {
        return false;
    }
    // For an area from 0 to 1920, edges at exactly 0 and 1920 cover it. Edges at -0.4 and 1920.4
    // do not, because one fractional edge makes both need a full pixel to spare.
    const auto covers = [](float low, float high, int from, int to) {
        const bool exact = IsWhole(low) && IsWhole(high);
        const float margin = exact ? 0.0f : 1.0f;
        return low <= static_cast<float>(from) - margin && high >= static_cast<float>(to) + margin;
    };
    return covers(std::min(c[0].x, c[1].x), std::max(c[0].x, c[1].x), area.x, area.x + area.w) &&
           covers(std::min(c[0].y, c[3].y), std::max(c[0].y, c[3].y), area.y, area.y + area.h);
}

// The placement arguments of SDL_RenderCopyExF. The degrees turn clockwise about the centre of
// dst, and the flip applies to the texture within it.
struct CopyPlacement {
    SDL_FRect dst;
    double degrees = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
};

// Where SDL copies a texture to draw a quad with right angles.
CopyPlacement PlaceCopy(const WindowCorners& c, const TurnedRect& turned,
                        const TextureRef& texture) {
    // For a turned quad, dst is the box before turning, around the same centre: centre (100, 50)
    // with size 40 by 20 starts at (80, 40). One flip direction is enough, since a vertical flip
    // equals a horizontal one plus half a turn.
    if (!IsAxisAligned(c)) {
        return {{turned.centre.x - turned.width / 2, turned.centre.y - turned.height / 2,
                 turned.width, turned.height},
                turned.degrees,
                turned.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE};
    }
    // A mirrored quad has its corners swapped, while SDL wants a positive size. With corner 0 at x
    // 50 and corner 1 at x 10, dst starts at 10 and is 40 wide, and the swap survives as a
    // horizontal flip below.
    SDL_FRect dst{std::min(c[0].x, c[1].x), std::min(c[0].y, c[3].y), std::abs(c[1].x - c[0].x),
                  std::abs(c[3].y - c[0].y)};
    // A texture drawn at its own size lands on whole pixels, so texts stay crisp.
    if (std::abs(dst.w - static_cast<float>(texture.width)) < 0.5f &&
        std::abs(dst.h - static_cast<float>(texture.height)) < 0.5f) {
        // The size is snapped along with the position. A 200 pixel texture drawn 199.7 wide would
        // otherwise be cut to 199 on the software path and count as scaled there.
        dst = {std::round(dst.x), std::round(dst.y), static_cast<float>(texture.width),
               static_cast<float>(texture.height)};
    }
    const int flip =
        (c[1].x < c[0].x ? SDL_FLIP_HORIZONTAL : 0) | (c[3].y < c[0].y ? SDL_FLIP_VERTICAL : 0);
    return {dst, 0, static_cast<SDL_RendererFlip>(flip)};
}

// A box that only touches the clip's edge shows nothing; a box of no width
// or height still shows as a line of one pixel.
bool BeforeStart(int start, int length, int clipStart) {
    // With the clip starting at 0, a box from -10 of length 10 ends on the edge and is outside,
    // while a box at 0 of length 0 is kept.
    return length > 0 ? start + length <= clipStart : start + length < clipStart;
}

// The clip's far edges are exclusive, so a box starting there is outside whatever its length; only
// the near edges need the special case for empty boxes.
bool WhollyOutside(const PixelRect& box, const PixelRect& clip) {
    return box.x >= clip.x + clip.w || BeforeStart(box.x, box.w, clip.x) ||
           box.y >= clip.y + clip.h || BeforeStart(box.y, box.h, clip.y);
}

// Adds the quad unless it lies wholly outside its clip. A quad of no width
// stays: the renderer fills a line of one pixel for it.
void AddVisible(DrawList& out, const DrawCommand& command) {
    // List order is paint order: commands are appended, and later ones cover earlier ones.
    if (!WhollyOutside(BoundingBox(command.corners), command.clip)) {
        out.commands.push_back(command);
    }
}

// The keyboard focus ring, in canvas units: a dark outline with a light one
// inside it, so that it shows on any colour.
constexpr float kRingGap = 10;
constexpr float kRingRadius = 36;
constexpr float kRingDark = 16;
constexpr float kRingLight = 9;
constexpr Color32 kRingDarkColor{20, 20, 40, 255};
constexpr Color32 kRingLightColor{255, 220, 60, 255};

// Adds the outline as untextured quads, each tested against the clip on its own, so a ring partly
// out of sight costs only its visible pieces.
void AddOutline(Vec2 topLeft, Vec2 size, float radius, float thickness, Color32 color,
                const PixelRect& clip, DrawList& out) {
    for (const WindowCorners& quad : RoundedOutline(topLeft, size, radius, thickness)) {
        AddVisible(out, {{}, quad, color, clip});
    }
}

// Drawn over everything, around the focused control's box.
void AddFocusRing(const CanvasView& view, DrawList& out) {
    // No ring without an event system or a focused object, nor when the focused object has become
    // inactive, since it is not drawn then either.
    const EventSystem* events = EventSystem::Current();
    const GameObject* focused = events != nullptr ? events->focused() : nullptr;
    if (focused == nullptr || !focused->activeInHierarchy()) {
        return;
    }
    const Bounds box = CanvasBoundsOf(*focused);
    // Canvas y grows upwards and window y downwards, so the window's top left corner comes from
    // the smallest x and the largest y. The ring is clipped to the canvas only, so masks around
    // the control do not cut it.
    const Vec2 topLeft = view.CanvasToWindow({box.min.x - kRingGap, box.max.y + kRingGap});
    const Vec2 bottomRight = view.CanvasToWindow({box.max.x + kRingGap, box.min.y - kRingGap});
    const Vec2 size{bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    const float scale = view.scale();
    AddOutline(topLeft, size, kRingRadius * scale, kRingDark * scale, kRingDarkColor,
               out.canvasArea, out);
    // Half the difference in thickness, (16 - 9) / 2 = 3.5 canvas units, scaled to window pixels.
    // The size loses it on both sides, and the radius shrinks by the same amount so that the
    // corners of both outlines share their centres.
    const float inset = (kRingDark - kRingLight) / 2 * scale;
    AddOutline({topLeft.x + inset, topLeft.y + inset}, {size.x - 2 * inset, size.y - 2 * inset},
               kRingRadius * scale - inset, kRingLight * scale, kRingLightColor, out.canvasArea,
               out);
}

// A text may spill over its box; one box's size around it holds what spills.
PixelRect WithSpill(const PixelRect& box) {
    // A box at x 100, 50 wide, becomes one from 50 to 200. This serves only as an early test;
    // AddVisible later checks the real text block.
    return {box.x - box.w, box.y - box.h, box.w * 3, box.h * 3};
}

}  // namespace

// The caches create textures with this renderer and release them on destruction, so the renderer
// must outlive this object.
SceneRenderer::SceneRenderer(SDL_Renderer* renderer)
    : renderer_(renderer),
      software_(IsSoftwareRenderer(renderer)),
      pictures_(renderer),
      texts_(renderer),
      copies_(renderer),
      backdrop_(renderer) {}

// Both caches learn of the new frame before the first lookup. The text cache spares entries used
// in the current frame from eviction, which keeps the texture pointers in this list valid.
DrawList SceneRenderer::Collect(const GameObject& root, const CanvasView& view) {
    texts_.BeginFrame();
    pictures_.BeginFrame();
    DrawList list;
    list.windowWidth = view.windowWidth();
    list.windowHeight = view.windowHeight();
    list.canvasArea = view.CanvasArea();
    // An inactive root yields a list with no commands, without a focus ring too. Otherwise the
    // ring is added after the whole tree, so it ends up on top.
    if (root.activeInHierarchy()) {
        CollectObject(root, view, list.canvasArea, list);
        AddFocusRing(view, list);
    }
    return list;
}

// Adds the object's image, then its text, then its children, so that each paints over the one
// before. The object's own image and text use the incoming clip; its mask narrows only the clip
// handed to the children.
void SceneRenderer::CollectObject(const GameObject& object, const CanvasView& view,
                                  const PixelRect& clip, DrawList& out) {
    const Image* image = EnabledComponent<Image>(object);
    const Text* text = EnabledComponent<Text>(object);
    const Mask* mask = EnabledComponent<Mask>(object);
    PixelRect childClip = clip;
    // Objects that merely group others skip the cost of working out a placement.
    if (image != nullptr || text != nullptr || mask != nullptr) {
        const Placement placement = PlacementOf(object);
        if (image != nullptr) {
            AddImage(*image, placement, view, clip, out);
        }
        if (text != nullptr) {
            AddText(*text, placement, view, clip, out);
        }
        if (mask != nullptr) {
            // The clip is an upright pixel box, so a turned mask clips to the box around it.
            // Intersecting with the incoming clip means a nested mask can narrow the area but
            // never widen it.
            childClip =
                Intersection(clip, BoundingBox(ToWindow(placement, OwnRect(placement), view)));
        }
    }
    // With no area left, the whole subtree is skipped, its pictures and texts included.
    if (childClip.w <= 0 || childClip.h <= 0) {
        return;
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        const GameObject* child = object.GetChild(i);
        if (child->activeInHierarchy()) {
            CollectObject(*child, view, childClip, out);
        }
    }
}

void SceneRenderer::AddImage(const Image& image, const Placement& placement, const CanvasView& view,
                             const PixelRect& clip, DrawList& out) {
    // The control's state tint (disabled, pressed) on top of the image's own colour.
    const Color32 color = image.DrawnColor();
    // A fully transparent image returns before any picture is looked up.
    if (color.a == 0) {
        return;
    }
    LocalRect rect = OwnRect(placement);
    // Without a picture, the image is a plain rectangle in its colour.
    if (!image.picture) {
        AddVisible(out, {{}, ToWindow(placement, rect, view), color, clip});
        return;
    }
    // If the picture's size cannot be had, the rect stays as it is and the picture is stretched
    // over it.
    if (image.preserveAspect) {
        if (const auto size = pictures_.FullSize(*image.picture)) {
            rect = FitProportions(rect, static_cast<float>(size->first),
                                  static_cast<float>(size->second));
        }
    }
    const WindowCorners corners = ToWindow(placement, rect, view);
    // Checked before the picture is asked for: pictures out of sight (the
    // map's other islands) are never decoded or scaled.
    if (WhollyOutside(BoundingBox(corners), clip)) {
        return;
    }
    // The size is measured along the quad's edges, not its bounding box, so turning does not
    // change it: corners at (0, 0) and (30, 40) give a length of 50.
    const TextureRef* level = pictures_.Level(*image.picture, Length(corners[0], corners[1]),
                                              Length(corners[0], corners[3]));
    // Without a level, the picture is left out of this list.
    if (level != nullptr) {
        AddVisible(out, {*level, corners, color, clip});
    }
}

void SceneRenderer::AddText(const Text& text, const Placement& placement, const CanvasView& view,
                            const PixelRect& clip, DrawList& out) {
    const Vec2 pixels = PixelsPerUnit(placement, view);
    // The block below is computed by dividing by these scales, so zero or negative ones must leave
    // here.
    if (text.color.a == 0 || text.text.empty() || pixels.x <= 0 || pixels.y <= 0) {
        return;
    }
    const LocalRect rect = OwnRect(placement);
    if (WhollyOutside(WithSpill(BoundingBox(ToWindow(placement, rect, view))), clip)) {
        return;  // never rendered while out of sight
    }
    const TextureRef* rendered = texts_.Find(LabelStyle(text, rect.width(), pixels));
    if (rendered == nullptr) {
        return;
    }
    // The rendered size goes back to own units for alignment: 300 pixels at 1.5 pixels per unit
    // make 200 units. ToWindow brings that back to about 300 pixels, so PlaceCopy finds the
    // texture at its own size and snaps it to whole pixels.
    const LocalRect block =
        AlignBlock(rect, static_cast<float>(rendered->width) / pixels.x,
                   static_cast<float>(rendered->height) / pixels.y, text.alignment);
    AddVisible(out, {*rendered, ToWindow(placement, block, view), text.color, clip});
}

void SceneRenderer::Execute(const DrawList& list) {
    // The number of leading commands the backdrop has taken care of. At zero, the target is
    // cleared and the whole list drawn here; otherwise drawing resumes after them.
    std::size_t kept = 0;
    if (software_) {
        // Must come before the backdrop draws, because its callback runs DrawCommands, which may
        // look up prepared copies.
        copies_.BeginFrame();
        kept = backdrop_.Draw(list,
                              [this](const DrawList& layers, std::size_t begin, std::size_t end) {
                                  // Only a range starting at the bottom command clears first; a
                                  // later range goes on top of what is already there.
                                  if (begin == 0) {
                                      Clear(layers);
                                  }
                                  DrawCommands(layers, begin, end);
                              });
    }
    if (kept == 0) {
        Clear(list);
    }
    DrawCommands(list, kept, list.commands.size());
}

void SceneRenderer::Clear(const DrawList& list) {
    // DrawCommands leaves the last command's clip set, which would cut the bars filled by
    // ClearBars.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    if (!list.commands.empty() && HidesCanvas(list.commands.front(), list.canvasArea)) {
        ClearBars(list);
    } else {
        SDL_RenderClear(renderer_);
    }
}

// Clears only the letterbox bars, for a frame whose first quad covers the canvas.
void SceneRenderer::ClearBars(const DrawList& list) {
    // Relies on Clear having lifted the clip and set black. A 1920 by 1200 window with a canvas of
    // 1920 by 1080 at y 60 gets bars 60 high above and below; the side bars have no width and are
    // skipped. Side bars span only the canvas height, so no pixel is filled twice.
    const PixelRect& area = list.canvasArea;
    const SDL_Rect bars[4] = {
        {0, 0, list.windowWidth, area.y},
        {0, area.y + area.h, list.windowWidth, list.windowHeight - area.y - area.h},
        {0, area.y, area.x, area.h},
        {area.x + area.w, area.y, list.windowWidth - area.x - area.w, area.h}};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    for (const SDL_Rect& bar : bars) {
        if (bar.w > 0 && bar.h > 0) {
            SDL_RenderFillRect(renderer_, &bar);
        }
    }
}

void SceneRenderer::DrawCommands(const DrawList& list, std::size_t begin, std::size_t end) {
    // A copy larger than this would cost more memory than the frame itself.
    const long long largestCopy = 2LL * list.windowWidth * list.windowHeight;
    // Matches no collected clip, so the first command sets its own, whatever clip the renderer was
    // left with. After that, SDL is called only when the clip changes.
    PixelRect clip{-1, -1, -1, -1};
    for (std::size_t i = begin; i < end; ++i) {
        const DrawCommand& command = list.commands[i];
        if (!(command.clip == clip)) {
            clip = command.clip;
            const SDL_Rect rect = ToSdl(clip);
            SDL_RenderSetClipRect(renderer_, &rect);
        }
        Draw(command, largestCopy);
    }
}

void SceneRenderer::Draw(const DrawCommand& command, long long largestCopy) {
    if (command.texture.texture == nullptr) {
        Fill(command, largestCopy);
    } else {
        Copy(command, largestCopy);
    }
}

void SceneRenderer::Fill(const DrawCommand& command, long long largestCopy) {
    const WindowCorners& c = command.corners;
    const Color32 color = command.color;
    // SDL fills only upright rectangles, so turned ones go through triangles.
    if (!IsAxisAligned(c)) {
        DrawGeometry(nullptr, c, color);
        return;
    }
    const SDL_FRect rect{std::min(c[0].x, c[1].x), std::min(c[0].y, c[3].y),
                         std::abs(c[1].x - c[0].x), std::abs(c[3].y - c[0].y)};
    // In software, a translucent fill is tried as a copy of a prepared solid texture; if that is
    // refused, the ordinary blended fill below does the work.
    if (software_ && color.a != 255 && BlendSolid(rect, color, largestCopy)) {
        return;
    }
    // Blending an opaque colour changes nothing but costs a read of every pixel.
    SDL_SetRenderDrawBlendMode(renderer_,
                               color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer_, &rect);
}

bool SceneRenderer::BlendSolid(const SDL_FRect& rect, Color32 color, long long largestCopy) {
    // Filled rectangles are never thinner than a pixel.
    const int width = std::max(static_cast<int>(rect.w), 1);
    const int height = std::max(static_cast<int>(rect.h), 1);
    // Multiplied as long long, so a huge rectangle cannot overflow int before it is refused.
    if (static_cast<long long>(width) * height > largestCopy) {
        return false;
    }
    const TextureRef* solid = copies_.Solid(width, height, color);
    if (solid == nullptr) {
        return false;
    }
    // The destination takes the texture's whole size, so the copy needs no scaling.
    const SDL_FRect dst{rect.x, rect.y, static_cast<float>(width), static_cast<float>(height)};
    SDL_RenderCopyF(renderer_, solid->texture, nullptr, &dst);
    return true;
}

void SceneRenderer::Copy(const DrawCommand& command, long long largestCopy) {
    // Empty for a skewed quad, which no turned rectangle can match.
    const auto turned = AsTurnedRect(command.corners);
    if (!turned) {
        DrawGeometry(command.texture.texture, command.corners, command.color);
        return;
    }
    const CopyPlacement place = PlaceCopy(command.corners, *turned, command.texture);
    TintedTexture source{&command.texture, command.color};
    if (software_) {
        const bool plain = place.degrees == 0 && place.flip == SDL_FLIP_NONE;
        source = SoftwareSource(source, place.dst, plain, largestCopy);
        // The drawn size came down to no pixels, so there is nothing to copy.
        if (source.texture == nullptr) {
            return;
        }
    }
    SDL_Texture* texture = source.texture->texture;
    const Color32 tint = source.tint;
    // Blending is skipped only when neither texture nor tint lets anything through. Mode and tint
    // are set before each copy because they stay on the texture, which other commands may share
    // with other tints.
    SDL_SetTextureBlendMode(texture, source.texture->opaque && tint.a == 255 ? SDL_BLENDMODE_NONE
                                                                             : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_RenderCopyExF(renderer_, texture, nullptr, &place.dst, place.degrees, nullptr, place.flip);
}

SceneRenderer::TintedTexture SceneRenderer::SoftwareSource(const TintedTexture& source,
                                                           const SDL_FRect& dst, bool plain,
                                                           long long largestCopy) {
    // The software renderer cuts the drawn size down to whole pixels.
    const int width = static_cast<int>(dst.w), height = static_cast<int>(dst.h);
    // A quad 0.8 pixels wide is cut to 0 and dropped.
    if (width <= 0 || height <= 0) {
        return {};
    }
    const bool tinted = !(source.tint == kUntinted);
    const bool scaled = width != source.texture->width || height != source.texture->height;
    // Turned or mirrored, the texture goes through a scratch surface of the
    // drawn size anyway; there a copy pays only by taking the tint out.
    if ((tinted || (scaled && plain)) && static_cast<long long>(width) * height <= largestCopy) {
        // The tint is already in the prepared copy, so it is returned untinted; applying it again
        // would darken the result. If no copy is to be had, the source is returned and SDL scales
        // and tints it itself.
        if (const TextureRef* prepared =
                copies_.Find(*source.texture, width, height, source.tint)) {
            return {prepared, kUntinted};
        }
    }
    return source;
}

// Skewed quads are rare and slow to fill in software; triangles draw them.
void SceneRenderer::DrawGeometry(SDL_Texture* texture, const WindowCorners& c, Color32 color) {
    // The tint travels in the vertices here, whereas Copy puts it in the texture's modulation, so
    // the texture is set back to neutral below.
    const SDL_Color tint{color.r, color.g, color.b, color.a};
    const SDL_Vertex vertices[4] = {{{c[0].x, c[0].y}, tint, {0, 0}},
                                    {{c[1].x, c[1].y}, tint, {1, 0}},
                                    {{c[2].x, c[2].y}, tint, {1, 1}},
                                    {{c[3].x, c[3].y}, tint, {0, 1}}};
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, texture, vertices, 4, kIndices, 6);
}

}  // namespace engine::sdl
