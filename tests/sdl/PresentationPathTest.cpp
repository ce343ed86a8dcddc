#include <gtest/gtest.h>

#include "platform/sdl/PresentationPath.h"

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

TEST(SoftwareGl, RecognisesTheCpuRasterizers) {
    EXPECT_TRUE(engine::sdl::IsSoftwareGlRenderer("llvmpipe (LLVM 15.0.6, 256 bits)"));
    EXPECT_TRUE(engine::sdl::IsSoftwareGlRenderer("softpipe"));
    EXPECT_TRUE(engine::sdl::IsSoftwareGlRenderer("Mesa X11 Software Rasterizer"));
    EXPECT_FALSE(engine::sdl::IsSoftwareGlRenderer("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"));
    EXPECT_FALSE(engine::sdl::IsSoftwareGlRenderer("AMD Radeon RX 6600 (radeonsi, navi23)"));
    EXPECT_FALSE(engine::sdl::IsSoftwareGlRenderer(""));
}

}  // namespace
