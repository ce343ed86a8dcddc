#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/PictureDecoding.h"
#include "platform/ui/Image.h"
#include "sdl/SdlTestSupport.h"
#include "support/EngineFixture.h"
#include "support/TempDirectory.h"

namespace {

using engine::GameObject;
using engine::sdl::DecodeAhead;
using engine::sdl::PicturesShown;
using engine::sdl::TakeDecodedAhead;

class PictureDecodingTest : public testsupport::EngineFixture {
protected:
    ~PictureDecodingTest() override { engine::sdl::DropDecodedAhead(); }

    std::string Write(const std::string& name, int width, int height) {
        return sdltest::WritePicture(temp_.Path() / name, width, height, {255, 0, 0, 255},
                                     {0, 0, 255, 255})
            .string();
    }

    engine::Image* Show(const std::string& name, const std::string& file, GameObject* parent) {
        auto* image = Engine().CreateObject(name, parent)->AddComponent<engine::Image>();
        image->picture = std::make_shared<engine::PictureAsset>(
            engine::PictureAsset{"Sprites/" + name, name, file, 0, 0});
        return image;
    }

    test_support::TempDirectory temp_;
};

TEST_F(PictureDecodingTest, PicturesShownAreThoseOfEnabledImagesOnActiveObjectsEachOnce) {
    GameObject* panel = Engine().CreateObject("Panel");
    Show("Island", "island.png", panel);
    Show("Button", "button.png", panel);
    Show("Second Button", "button.png", panel);
    Show("Hidden", "hidden.png", panel)->gameObject().SetActive(false);
    Show("Disabled", "disabled.png", panel)->SetEnabled(false);
    GameObject* closed = Engine().CreateObject("Closed Window");
    Show("Inside", "inside.png", closed);
    closed->SetActive(false);
    Show("Blank", "", panel);

    EXPECT_EQ(PicturesShown(Engine().SceneRoot()),
              (std::vector<std::string>{"island.png", "button.png"}));
}

TEST_F(PictureDecodingTest, APictureDecodedAheadIsHandedOutOnceAtItsSize) {
    const std::string island = Write("island.png", 64, 48);
    const std::string button = Write("button.png", 32, 16);
    const std::string missing = (temp_.Path() / "missing.png").string();
    DecodeAhead({island, missing});

    auto decoded = TakeDecodedAhead(island);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->w, 64);
    EXPECT_EQ(decoded->h, 48);
    EXPECT_EQ(SDL_BYTESPERPIXEL(decoded->format->format), 4);
    EXPECT_FALSE(TakeDecodedAhead(island)) << "handed out once";
    EXPECT_FALSE(TakeDecodedAhead(missing)) << "unreadable: decoded on the spot, with its error";
    EXPECT_FALSE(TakeDecodedAhead(button)) << "not asked for";
}

}  // namespace
