/*
 * Checks the choice between accelerated and software drawing. A table of machines is run through
 * ChooseRendererKind, OpenGL renderer names are sorted into CPU and GPU ones, and a real window on
 * SDL's dummy driver shows that the software path keeps its window surface unaccelerated.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/sdl/PresentationPath.h"
#include "sdl/SdlTestSupport.h"

namespace {

using engine::sdl::ChooseRendererKind;
using engine::sdl::PresentationFacts;
using engine::sdl::RendererKind;

struct ChoiceCase {
    PresentationFacts facts;
    RendererKind expected;
};

class RendererChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(RendererChoice, AcceleratesOnlyWhereAGpuCanPresent) {
    EXPECT_EQ(ChooseRendererKind(GetParam().facts), GetParam().expected);
}

// Without a request, the third fact decides, except on the dummy and offscreen drivers, which have
// no screen to present to. A request for software or accelerated overrides that fact in either
// direction. A word that is neither counts as no request.
INSTANTIATE_TEST_SUITE_P(
    Machines, RendererChoice,
    testing::Values(ChoiceCase{{"x11", "", true}, RendererKind::Accelerated},
                    ChoiceCase{{"wayland", "", true}, RendererKind::Accelerated},
                    ChoiceCase{{"x11", "", false}, RendererKind::Software},
                    ChoiceCase{{"dummy", "", true}, RendererKind::Software},
                    ChoiceCase{{"offscreen", "", true}, RendererKind::Software},
                    ChoiceCase{{"x11", "software", true}, RendererKind::Software},
                    ChoiceCase{{"x11", "accelerated", false}, RendererKind::Accelerated},
                    ChoiceCase{{"x11", "sideways", false}, RendererKind::Software}));

// The vendor's name is not enough to tell: Mesa appears both in a CPU rasterizer and in an Intel
// GPU. An empty name is not taken for software.
TEST(SoftwareGl, RecognisesTheCpuRasterizers) {
    EXPECT_TRUE(engine::sdl::IsSoftwareGlRenderer("llvmpipe (LLVM 15.0.6, 256 bits)"));
    EXPECT_TRUE(engine::sdl::IsSoftwareGlRenderer("softpipe"));
    EXPECT_TRUE(engine::sdl::IsSoftwareGlRenderer("Mesa X11 Software Rasterizer"));
    EXPECT_FALSE(engine::sdl::IsSoftwareGlRenderer("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"));
    EXPECT_FALSE(engine::sdl::IsSoftwareGlRenderer("AMD Radeon RX 6600 (radeonsi, navi23)"));
    EXPECT_FALSE(engine::sdl::IsSoftwareGlRenderer(""));
}

// An accelerated window surface in the environment would load the very
// OpenGL stack that the software path is there to avoid.
TEST(SoftwarePath, KeepsTheWindowSurfaceUnacceleratedWhateverTheEnvironmentSays) {
    // The variables must be set before SDL starts its video, since the driver is picked then.
    sdltest::ScopedEnv video{"SDL_VIDEODRIVER", "dummy"};
    sdltest::ScopedEnv path{"ZINTRA_RENDERER", "software"};
    sdltest::ScopedEnv surface{"SDL_FRAMEBUFFER_ACCELERATION", "1"};
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("path", 0, 0, 64, 64, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = engine::sdl::CreateWindowRenderer(window);
    ASSERT_NE(renderer, nullptr);
    // SDL lets an environment variable win over a hint set at normal priority, so reading 0 here
    // while the variable says 1 takes a hint set with override priority.
    const char* hint = SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    ASSERT_NE(hint, nullptr);
    EXPECT_STREQ(hint, "0");
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    // Hints last for the whole process; without this the override would reach later tests.
    SDL_ResetHints();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
