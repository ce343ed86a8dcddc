/*
 * Tests the cache that keeps the lowest, unchanging layers of a scene as one picture, so that they
 * need not be drawn again each frame. The first fixture feeds hand-made draw lists to Backdrop and
 * counts its calls to redraw layers. Draw returns how many layers at the bottom of the list are
 * covered by the kept picture, and zero means none. The second fixture renders real scene objects
 * and compares the pixels with those of a renderer that has no history. Both depend on frames
 * being drawn in sequence, since layers are kept after they have stayed the same for a while.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "platform/sdl/Backdrop.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/ui/Image.h"
#include "sdl/SdlTestSupport.h"
#include "support/EngineFixture.h"
#include "support/TempDirectory.h"

namespace {

using engine::Color32;
using engine::GameObject;
using engine::Image;
using engine::sdl::Backdrop;
using engine::sdl::DrawCommand;
using engine::sdl::DrawList;

constexpr std::size_t kSettling = Backdrop::kSettlingFrames;

// The clip covers the whole 100 x 100 window, so no quad is cut and two commands differ in corners
// and colour alone.
DrawCommand Quad(float x, float y, float size, Color32 color) {
    DrawCommand command;
    command.corners = {{{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}}};
    command.color = color;
    command.clip = {0, 0, 100, 100};
    return command;
}

// A frame of a 100 x 100 window: an opaque ground, a large translucent panel
// and a small quad that moves with the frame number.
DrawList Frame(int frame, Color32 panel = {255, 255, 255, 70}) {
    DrawList list;
    list.windowWidth = list.windowHeight = 100;
    list.canvasArea = {0, 0, 100, 100};
    // The list runs from bottom to top. The red quad's left edge is the frame number modulo 50, so
    // it shifts between consecutive frames, while passing the same number again, such as 300,
    // holds it still at 0.
    list.commands = {Quad(0, 0, 100, {20, 40, 60, 255}), Quad(10, 10, 80, panel),
                     Quad(static_cast<float>(frame % 50), 20, 10, {255, 0, 0, 255})};
    return list;
}

class BackdropTest : public ::testing::Test {
protected:
    // The renderer draws into target_'s surface, so target_ has to be declared first: members are
    // initialised in the order of declaration.
    BackdropTest()
        : target_(sdltest::MakeSurface(100, 100)),
          renderer_(SDL_CreateSoftwareRenderer(target_.get())) {}
    // Runs before the members are destroyed, so the renderer goes while its surface still exists.
    ~BackdropTest() override { SDL_DestroyRenderer(renderer_); }

    // Draws frames from `first` on until the backdrop holds layers; how many it took.
    std::size_t FramesUntilKept(Backdrop& backdrop, int first, Color32 panel) {
        // Gives up after twice the settling time and returns 0, which no successful run can yield.
        // The frame number rises with each draw to keep the small quad moving.
        for (std::size_t frames = 1; frames <= 2 * kSettling; ++frames) {
            if (backdrop.Draw(Frame(first++, panel), count_) > 0) {
                return frames;
            }
        }
        return 0;
    }

    sdltest::Surface target_;
    SDL_Renderer* renderer_;
    int redraws_ = 0;
    std::size_t firstDrawn_ = 0;
    std::size_t drawnLayers_ = 0;
    // Stands in for real drawing and records the request. The layers run from begin up to but not
    // including end, so 0 and 2 mean the ground and the panel.
    Backdrop::DrawLayers count_ = [this](const DrawList&, std::size_t begin, std::size_t end) {
        ++redraws_;
        firstDrawn_ = begin;
        drawnLayers_ = end;
    };
};

TEST_F(BackdropTest, KeepsTheLayersThatStayOnceTheyHaveSettledAndRedrawsThemOnlyWhenTheyChange) {
    Backdrop backdrop(renderer_);
    // The layers have to stay the same for kSettling frames, and the draw after those is the first
    // to report them as kept.
    EXPECT_EQ(FramesUntilKept(backdrop, 0, {255, 255, 255, 70}), kSettling + 1);
    EXPECT_EQ(redraws_, 1);
    EXPECT_EQ(drawnLayers_, 2u);  // the ground and the panel, not the moving quad
    // Frame's default panel has the colour used above, so the two lower layers count as unchanged
    // and no further redraw is due.
    for (int frame = 100; frame < 110; ++frame) {
        EXPECT_EQ(backdrop.Draw(Frame(frame), count_), 2u);
    }
    EXPECT_EQ(redraws_, 1);

    // A layer that stops moving is drawn over the ones kept once it settles.
    for (std::size_t frame = 0; frame < kSettling; ++frame) {
        // Frame 109 had the quad at 9 and frame 300 puts it at 0, so it moves once more and
        // settles from there. The redraw then covers layer 2 alone, on top of the picture already
        // kept.
        EXPECT_EQ(backdrop.Draw(Frame(300), count_), 2u);
    }
    EXPECT_EQ(backdrop.Draw(Frame(300), count_), 3u);
    EXPECT_EQ(redraws_, 2);
    EXPECT_EQ(firstDrawn_, 2u);
    EXPECT_EQ(drawnLayers_, 3u);

    // A changed panel is drawn as usual until it settles again, then kept anew.
    EXPECT_EQ(FramesUntilKept(backdrop, 200, {255, 255, 255, 90}), kSettling + 1);
    EXPECT_EQ(redraws_, 3);
    EXPECT_EQ(firstDrawn_, 0u);
    EXPECT_EQ(drawnLayers_, 2u);
}

TEST_F(BackdropTest, LayersThatStayOnlySomeFramesAreNotKept) {
    Backdrop backdrop(renderer_);
    for (int frame = 0; frame < 10 * static_cast<int>(kSettling); ++frame) {
        DrawList list = Frame(frame);
        if (frame % 6 != 0) {  // moves on most frames
            // Shifts one corner of the panel by frame modulo 7. Frames 5 to 8 have shifts of 5, 0,
            // 0 and 1, so the panel does repeat itself briefly, but not for long enough to settle.
            list.commands[1].corners[0].x += static_cast<float>(frame % 7);
        }
        EXPECT_EQ(backdrop.Draw(list, count_), 0u);
    }
    EXPECT_EQ(redraws_, 0);
}

TEST_F(BackdropTest, OpaqueFillsAloneAreNotWorthKeeping) {
    Backdrop backdrop(renderer_);
    for (int frame = 0; frame < 3 * static_cast<int>(kSettling); ++frame) {
        DrawList list = Frame(frame);
        // Removes the translucent panel, which leaves the opaque ground as the one layer that
        // stays. It holds still long enough to settle, yet must not be kept.
        list.commands.erase(list.commands.begin() + 1);
        EXPECT_EQ(backdrop.Draw(list, count_), 0u);
    }
    EXPECT_EQ(redraws_, 0);
}

// The renderer over a kept backdrop draws exactly what a fresh renderer draws.
class SceneOverBackdropTest : public testsupport::EngineFixture {
protected:
    SceneOverBackdropTest()
        : kept_(sdltest::MakeSurface(180, 320)),
          fresh_(sdltest::MakeSurface(180, 320)),
          renderer_(SDL_CreateSoftwareRenderer(kept_.get())),
          scene_(std::make_unique<engine::sdl::SceneRenderer>(renderer_)) {}
    // The scene renderer was built on renderer_ and has to go first. The surface that renderer_
    // draws into goes last, with the members.
    ~SceneOverBackdropTest() override {
        scene_.reset();
        SDL_DestroyRenderer(renderer_);
    }

    GameObject* Box(const char* name, float x, float y, float size, Color32 color) {
        GameObject* object = Engine().CreateObject(name);
        sdltest::Place(*object, x, y, size, size);
        object->AddComponent<Image>()->color = color;
        return object;
    }
    // Uses the one long-lived scene renderer, so what it keeps carries over from call to call.
    void DrawKept() {
        scene_->Execute(scene_->Collect(Engine().SceneRoot(), View()));
        // SDL may queue drawing until the frame is presented, so the surface is complete only
        // after this call.
        SDL_RenderPresent(renderer_);
    }
    // Draws the current scene with a new renderer and compares every pixel exactly. It has to
    // follow a DrawKept of the same scene, as it does not draw the kept side itself. The inner
    // block ends the scene renderer before its SDL renderer is destroyed.
    bool SameAsFresh() {
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(fresh_.get());
        {
            engine::sdl::SceneRenderer scene(renderer);
            scene.Execute(scene.Collect(Engine().SceneRoot(), View()));
            SDL_RenderPresent(renderer);
        }
        SDL_DestroyRenderer(renderer);
        for (int y = 0; y < kept_->h; ++y) {
            // Rows are reached through the pitch, which may be larger than the visible width. The
            // comparison covers width times four bytes and so leaves out any padding.
            const auto* a = static_cast<const Uint8*>(kept_->pixels) + y * kept_->pitch;
            const auto* b = static_cast<const Uint8*>(fresh_->pixels) + y * fresh_->pitch;
            if (std::memcmp(a, b, static_cast<std::size_t>(kept_->w) * 4) != 0) {
                return false;
            }
        }
        return true;
    }
    static engine::sdl::CanvasView View() { return engine::sdl::CanvasView::Fit(180, 320); }

    test_support::TempDirectory temp_;
    sdltest::Surface kept_;
    sdltest::Surface fresh_;
    SDL_Renderer* renderer_;
    std::unique_ptr<engine::sdl::SceneRenderer> scene_;
};

TEST_F(SceneOverBackdropTest, FramesMatchFreshOnesWhileLayersStaySettleAndChange) {
    GameObject* ground = Box("Ground", 720, 1280, 2560, {40, 90, 140, 255});
    auto panelPicture = std::make_shared<engine::PictureAsset>();
    panelPicture->path = "Sprites/Panel";
    panelPicture->file = sdltest::WritePicture(temp_.Path() / "panel.png", 64, 64,
                                               {255, 255, 255, 200}, {255, 220, 0, 120});
    GameObject* panel = Box("Panel", 720, 1280, 1200, {255, 255, 255, 70});
    panel->GetComponent<Image>()->picture = panelPicture;
    GameObject* mover = Box("Mover", 300, 1280, 200, {255, 0, 0, 160});
    // The mover is translucent and slides across the panel, so a stale or doubly blended backdrop
    // would show up in the pixels beneath it.
    for (int frame = 0; frame < 3 * static_cast<int>(kSettling); ++frame) {
        mover->rect().position.x = 300 + 25.0f * static_cast<float>(frame);
        DrawKept();
    }
    EXPECT_TRUE(SameAsFresh());
    // Runs kSettling + 1 frames, the number that the tests above need before a layer is kept.
    for (std::size_t frame = 0; frame <= kSettling; ++frame) {
        DrawKept();  // the mover has stopped and is kept too
    }
    EXPECT_TRUE(SameAsFresh());

    panel->GetComponent<Image>()->color = {255, 255, 255, 140};
    // One draw after the change must already show it; waiting for the layers to settle again would
    // leave the old panel visible.
    DrawKept();
    EXPECT_TRUE(SameAsFresh());
    ground->GetComponent<Image>()->color = {200, 30, 30, 255};
    DrawKept();
    EXPECT_TRUE(SameAsFresh());
}

}  // namespace
