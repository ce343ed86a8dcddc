/*
 * Tests how MorphCards decorates, wraps and styles a card. Most tests run an engine over a
 * temporary asset folder that CardAssets fills, build a card under a level and move time on: right
 * after activation the card has its decorations but no style, and after 0.2 seconds it is wrapped
 * and styled. The looks are table-driven: KindLook gives what the card's kind sets, a StyleCase
 * changes that, and GivesTheCardItsLook compares the result with the real card. The last tests use
 * the shipped templates instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "core/CoreComponents.h"
#include "core/Welkap.h"
#include "core/ZintraInfo.h"
#include "level/CardController.h"
#include "level/LevelComponents.h"
#include "level/LevelManager.h"
#include "level/LevelTypes.h"
#include "level/LoadLayout.h"
#include "level/MorphCards.h"
#include "level/ShippedAssetsFixture.h"
#include "platform/ComponentRegistry.h"
#include "platform/EngineComponents.h"
#include "platform/GameObject.h"
#include "platform/animation/Animation.h"
#include "platform/reflection/EnumNames.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectGeometry.h"
#include "support/EngineFixture.h"
#include "support/TempDirectory.h"

namespace {

using engine::Color32;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using zintra::CardController;
using zintra::CardType;
using zintra::LevelManager;
using zintra::MorphCards;
using zintra::Welkap;

namespace fs = std::filesystem;

// The same image is written under every sprite name. Tests tell pictures apart by name, so its
// content doesn't matter.
constexpr unsigned char kTinyPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
    0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00, 0x0b, 0x49, 0x44, 0x41, 0x54, 0x78,
    0x9c, 0x63, 0xf8, 0x0f, 0x04, 0x00, 0x09, 0xfb, 0x03, 0xfd, 0xfb, 0x5e, 0x6b, 0x2b,
    0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// Each name becomes a file under Sprites. A style that uses a new picture needs its name here, and
// the array size raised with it; a size larger than the list would leave null pointers at the end.
constexpr std::array<const char*, 32> kSprites{
    "TransQuest",       "TransTarget",    "TransSound",     "TransDiamond",
    "TransFlower",      "TransMoon",      "TransWindow",    "TransDots",
    "TransSun",         "TransPennant",   "TransHourglass", "TransLight",
    "TransExclamation", "_Square",        "_Rounded",       "_Circle",
    "_Clock",           "_Star",          "_Heart",         "_AlarmClock",
    "AlarmClockIdle",   "_Smiley",        "_SmileyStar",    "_Squary",
    "_Roundy",          "_FlagRound",     "_EuropeRound",   "_FlagSquare",
    "_Traffic",         "_TrafficDanger", "CardFront",      "Apple"};

void WriteText(const fs::path& file, const std::string& text) {
    // An ofstream doesn't create folders, so the parent must exist before the file is opened.
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Decorations with corner offsets that are not zero, so that the styles that
// clear them show; a two-card layout; tiny pictures under every name used.
class CardAssets {
protected:
    // Writes the whole asset folder during construction, so that it is complete before an engine
    // is started on it.
    CardAssets() {
        const fs::path& root = assets_.Path();
        for (const char* name : kSprites) {
            fs::create_directories(root / "Sprites");
            // Binary mode keeps the bytes unchanged on platforms that translate line ends in text
            // files.
            std::ofstream(root / "Sprites" / (std::string(name) + ".png"), std::ios::binary)
                .write(reinterpret_cast<const char*>(kTinyPng), sizeof kTinyPng);
        }
        // Stretched over the card with size -10, the back is inset by 5 on each side: offsets (5,
        // 5) and (-5, -5), the defaults in Look.
        WriteText(root / "templates/Back.json", R"({
            "name": "Back",
            "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-10, -10]},
            "components": [{"type": "Image"}]})");
        // Size -20 insets the front by 10 on each side. It starts inactive, which the decoration
        // test expects to be kept.
        WriteText(root / "templates/Front.json", R"({
            "name": "Front", "active": false,
            "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-20, -20]},
            "components": [{"type": "Image"}]})");
        WriteText(root / "templates/Container.json", R"({"name": "Container"})");
        // Two playing cards and a target card, which has no CardController. After loading,
        // LevelOrderTest expects only the two among the cards and the target as the level's child
        // 1.
        WriteText(root / "templates/Pair.json", R"({"name": "Pair", "children": [
            {"name": "Card", "rect": {"size": [180, 240], "position": [-100, 0, 0]},
             "components": [{"type": "Image"}, {"type": "CardController"}, {"type": "MorphCards"}]},
            {"name": "Card", "rect": {"size": [180, 240], "position": [100, 0, 0]},
             "components": [{"type": "Image"}, {"type": "CardController"}, {"type": "MorphCards"}]},
            {"name": "Target Card", "rect": {"size": [180, 240]},
             "components": [{"type": "Image"}, {"type": "MorphCards"}]}]})");
    }

    test_support::TempDirectory assets_;
};

// MakeCard gives target and sound cards the same components, so there only the object's name tells
// the two kinds apart.
enum class Kind { Playing, Target, Sound };

const char* NameOf(Kind kind) {
    switch (kind) {
        case Kind::Target:
            return "Target Card";
        case Kind::Sound:
            return "Sound Card";
        case Kind::Playing:
            break;
    }
    // A playing card has no fixed name; it bears that of its picture, and "Apple" is one of
    // kSprites.
    return "Apple";
}

// The order of the bases matters. CardAssets is built first, so the folder is filled when
// EngineFixture receives its path, and destroyed last, so the files outlive the engine.
class MorphCardsTest : protected CardAssets, public testsupport::EngineFixture {
protected:
    MorphCardsTest() : EngineFixture({assets_.Path()}) {
        // Templates name their components as text, so the types must be registered before the
        // first card builds its decorations from them.
        auto& registry = engine::ComponentRegistry::Instance();
        registry.Register<engine::Image>("Image");
        zintra::RegisterCoreComponents();
        zintra::RegisterLevelComponents();
        // The background colour is static and shared by all tests in the process, so it is saved
        // here and put back in the destructor.
        savedBackground_ = Welkap::challengeBackground;
        Welkap::challengeBackground = kChallengeColor;

        GameObject* canvas = Engine().CreateObject("Canvas");
        blocker_ = Engine().CreateObject("InputBlocker", canvas);
        // Transparent white and inactive is the resting state to which the blocker must return
        // after a restyle.
        blocker_->AddComponent<engine::Image>()->color = {255, 255, 255, 0};
        blocker_->SetActive(false);
        level_ = Engine().CreateObject("Level");
        layout_ = Engine().CreateObject("Cards", level_);
    }
    ~MorphCardsTest() override {
        // The engine goes first, so its objects are torn down while the test's background colour
        // is still set.
        engine_.reset();
        Welkap::challengeBackground = savedBackground_;
    }

    static constexpr Color32 kChallengeColor{12, 140, 90, 255};

    // The controller of the level that holds the layout, in the given style.
    LevelManager* StartLevelController(CardType style = CardType::Flat) {
        // The style is set after the component is added to an active level, so a card has to read
        // it when it is styled, not when the controller wakes.
        auto* level = level_->AddComponent<LevelManager>();
        level->cardType = style;
        return level;
    }
    void PlayChallenge(const std::string& alias) {
        // Tests reach this object through ZintraInfo::instance, so it has to exist before the
        // alias is changed there.
        auto* info = Engine().CreateObject("ZintraInfo")->AddComponent<zintra::ZintraInfo>();
        info->realChallenge = alias;
    }

    // A card of a layout, as the layout's template builds it.
    GameObject* MakeCard(Kind kind) {
        GameObject* card = Engine().CreateObject(NameOf(kind), layout_);
        // The card is assembled while inactive, so its components wake together at
        // SetActive(true), with the Image and the controller already in place.
        card->SetActive(false);
        // The Flag style derives its back scale from these proportions, so changing the size
        // changes that expected look too.
        card->rect().size = {180, 240};
        card->AddComponent<engine::Image>();
        if (kind == Kind::Playing) {
            card->AddComponent<CardController>();
        }
        card->AddComponent<MorphCards>();
        card->SetActive(true);
        return card;
    }

    // A level with its controller and its card styled in the given style.
    GameObject* StyledCard(const std::string& style, Kind kind) {
        // value() throws on a name the enum doesn't have, so a misspelt style in the table fails
        // its test rather than testing another style.
        StartLevelController(engine::EnumFromName<CardType>(style).value());
        GameObject* card = MakeCard(kind);
        // Longer than the wait before styling, which WaitsAtLeastOnceEvenWhenTheControllerIsLive
        // shows to end between 0.05 and 0.15 seconds.
        Seconds(0.2);
        return card;
    }

    static engine::Image* ImageOf(const GameObject* object) {
        return object->GetComponent<engine::Image>();
    }

    GameObject* blocker_ = nullptr;
    GameObject* level_ = nullptr;
    GameObject* layout_ = nullptr;
    Color32 savedBackground_;
};

// ---------------------------------------------------------------------------
// The look of every style on every kind of card.

struct Look {
    // The defaults are those of a card whose style changes nothing, so a case names only what
    // differs.
    std::string bodyPicture;  // picture name; empty for none
    Color32 bodyColor{255, 255, 255, 255};
    // The Shown fields stand for the Image being enabled, not for visibility: a body can be shown
    // and still have alpha 0.
    bool bodyShown = true;
    float cardScale = 1;
    std::string backPicture;
    Color32 backColor{255, 255, 255, 255};
    bool backShown = true;
    Vec3 backScale{1, 1, 1};
    // Half of the Back template's size of -10 on each side; the front offsets below follow from
    // -20 in the same way.
    Vec2 backOffsetMin{5, 5};
    Vec2 backOffsetMax{-5, -5};
    Color32 frontColor{255, 255, 255, 255};
    float frontScale = 0.95f;
    Vec2 frontOffsetMin{10, 10};
    Vec2 frontOffsetMax{-10, -10};
    // Matched look; checked on playing cards, which alone have a controller.
    bool vanish = false;
    // Read only from a controller. Values set here for a sound or target card are not compared.
    bool originalColor = false;
    bool customColor = false;
    Color32 cardColor{32, 32, 32, 255};
    bool customImage = false;
    std::string cardImage;
};

// The face-down symbol of a playing card, one of its own per style family.
std::string PlayingBack(const std::string& style) {
    static const std::map<std::string, std::string> backs{
        {"Rounded", "TransDiamond"},      {"Circle", "TransFlower"},
        {"Outline", "TransMoon"},         {"Flag", "TransPennant"},
        {"FlagRound", "TransPennant"},    {"FlagSquare", "TransPennant"},
        {"Clock", "TransHourglass"},      {"AlarmClock", "TransHourglass"},
        {"CombiClock", "TransHourglass"}, {"Smiley", "TransSun"},
        {"Squary", "TransWindow"},        {"Roundy", "TransDots"},
        {"Traffic", "TransLight"},        {"Danger", "TransExclamation"}};
    // Styles not listed fall back to "TransQuest". For Heart and SmileyStar that is only the
    // starting point, as their cases put their own picture on the back.
    const auto back = backs.find(style);
    return back != backs.end() ? back->second : "TransQuest";
}

// Before any style: what the card's kind alone gives it.
Look KindLook(Kind kind, const std::string& style) {
    // Only a playing card's look depends on the style at this stage, through its back picture.
    Look look;
    switch (kind) {
        case Kind::Playing:
            look.backPicture = PlayingBack(style);
            look.backScale = {0.9f, 0.9f, 0.9f};
            break;
        case Kind::Target:
            look.backPicture = "TransTarget";
            break;
        case Kind::Sound:
            look.backPicture = "TransSound";
            // A sound card's body and back are enabled but fully transparent. A style that sets an
            // opaque colour makes them visible, as Clock does.
            look.bodyColor = {255, 255, 255, 0};
            look.backColor = {32, 32, 32, 0};
            look.backScale = {0.9f, 0.9f, 0.9f};
            break;
    }
    return look;
}

constexpr Vec3 Uniform(float s) {
    return {s, s, s};
}
constexpr Vec2 kZero{0, 0};

// Zero offsets on stretched anchors make back and front as large as the card and clear the
// template insets of 5 and 10. The back is then scaled down while the front keeps the full size.
void FillTheCard(Look& l, float backScale) {
    l.backScale = Uniform(backScale);
    l.backOffsetMin = l.backOffsetMax = kZero;
    l.frontScale = 1;
    l.frontOffsetMin = l.frontOffsetMax = kZero;
}

// Shared by AlarmClock and CombiClock, for playing and sound cards alike. It replaces the sound
// card's transparent back with an opaque one, but the body keeps alpha 0.
void AlarmPlayingCard(Look& l) {
    l.bodyPicture = "_AlarmClock";
    l.backScale = {0.375f, 0.75f, 1};
    l.backColor = {139, 255, 77, 255};
    l.customColor = true;
    l.cardColor = {255, 255, 255, 255};
}

// The change is applied on top of KindLook, so the same function can give different looks on
// different kinds: Heart's back has its picture on all three, yet stays transparent on a sound
// card.
struct StyleCase {
    const char* style;
    Kind kind;
    std::function<void(Look&)> change;  // from the kind's own look
};

// GoogleTest finds this by argument-dependent lookup and prints, for example, "Flag on Sound Card"
// on failure instead of the raw bytes of the struct.
void PrintTo(const StyleCase& c, std::ostream* out) {
    *out << c.style << " on " << NameOf(c.kind);
}

const Kind kPlaying = Kind::Playing;
const Kind kTarget = Kind::Target;
const Kind kSound = Kind::Sound;

// Lists 19 styles on three kinds, 57 cases. A new style has to be added by hand, either through
// everyKind or with one case for each kind.
std::vector<StyleCase> StyleCases() {
    std::vector<StyleCase> cases;
    // For styles that make the same change on every kind. Where the kinds differ, the cases are
    // pushed one by one.
    const auto everyKind = [&](const char* style, const std::function<void(Look&)>& change) {
        for (Kind kind : {kPlaying, kTarget, kSound}) {
            cases.push_back({style, kind, change});
        }
    };
    // Flat leaves the kind's look as it is, so the body has no picture at all.
    everyKind("Flat", [](Look&) {});
    everyKind("Square", [](Look& l) { l.bodyPicture = "_Square"; });
    everyKind("Rounded", [](Look& l) { l.bodyPicture = "_Rounded"; });
    everyKind("Circle", [](Look& l) { l.bodyPicture = "_Circle"; });
    // 0.9 × 240 / 180 for a card of 180 × 240.
    everyKind("Flag", [](Look& l) { l.backScale = {1.2f, 0.9f, 0.9f}; });
    // Outline shares its body picture with the Roundy style; on playing cards the back symbol
    // tells them apart, "TransMoon" against "TransDots".
    everyKind("Outline", [](Look& l) { l.bodyPicture = "_Roundy"; });
    everyKind("Heart", [](Look& l) {
        // The body is switched off and the back itself becomes the heart, replacing the symbol of
        // the kind.
        l.bodyShown = false;
        l.backPicture = "_Heart";
    });
    // The common part is a local lambda that the cases capture by value. A reference would dangle,
    // because the cases are used after this function returns.
    const auto clock = [](Look& l) {
        l.bodyPicture = "_Clock";
        l.backScale = Uniform(0.9f);
        // Also replaces the transparent body of a sound card, raising its alpha from 0 to 255.
        l.bodyColor = {255, 192, 192, 255};
    };
    cases.push_back({"Clock", kTarget, clock});
    cases.push_back({"Clock", kPlaying, [clock](Look& l) {
                         clock(l);
                         l.customColor = true;
                         // The matched colour repeats the body's tint, so the two have to be
                         // changed together.
                         l.cardColor = {255, 192, 192, 255};
                         l.backColor = {176, 0, 0, 255};
                     }});
    cases.push_back({"Clock", kSound, [clock](Look& l) {
                         clock(l);
                         l.backColor = {176, 0, 0, 255};
                     }});
    // The back's image is off, yet its colour and scale are still set and compared.
    const auto ulvara = [](Look& l) {
        l.backShown = false;
        l.backColor = {255, 255, 255, 128};
        l.frontColor = {255, 255, 255, 128};
    };
    cases.push_back({"CustomLayoutUlvara", kTarget, [ulvara](Look& l) {
                         ulvara(l);
                         l.bodyShown = false;
                     }});
    for (Kind kind : {kPlaying, kSound}) {
        cases.push_back({"CustomLayoutUlvara", kind, [ulvara](Look& l) {
                             ulvara(l);
                             l.bodyPicture = "_Star";
                             l.backScale = Uniform(0.4f);
                         }});
    }
    // The target has the same green back as the playing card, but with alpha 0, so it can't be
    // seen.
    cases.push_back({"AlarmClock", kTarget, [](Look& l) {
                         l.bodyPicture = "AlarmClockIdle";
                         l.backColor = {139, 255, 77, 0};
                     }});
    cases.push_back({"AlarmClock", kPlaying, AlarmPlayingCard});
    cases.push_back({"AlarmClock", kSound, AlarmPlayingCard});
    // CombiClock joins two styles: its target has the Clock body without the tint, its other cards
    // are those of AlarmClock.
    cases.push_back({"CombiClock", kTarget, [](Look& l) {
                         l.bodyPicture = "_Clock";
                         l.backScale = Uniform(0.9f);
                     }});
    cases.push_back({"CombiClock", kPlaying, AlarmPlayingCard});
    cases.push_back({"CombiClock", kSound, AlarmPlayingCard});
    // Three styles of one pattern. The third entry is the matched behaviour and goes to the
    // playing card alone.
    for (const auto& [style, picture, matched] :
         std::vector<std::tuple<const char*, const char*, std::function<void(Look&)>>>{
             {"Smiley", "_Smiley", [](Look& l) { l.originalColor = true; }},
             {"Squary", "_Squary", [](Look& l) { l.vanish = true; }},
             {"Roundy", "_Roundy", [](Look& l) { l.vanish = true; }}}) {
        const std::string body = picture;
        const auto all = [body](Look& l) {
            l.frontScale = 1;
            l.bodyPicture = body;
        };
        // With body and back both off, only the front is left to show, on a card slightly
        // enlarged.
        cases.push_back({style, kTarget, [all](Look& l) {
                             all(l);
                             l.backShown = false;
                             l.bodyShown = false;
                             l.cardScale = 1.045f;
                         }});
        cases.push_back({style, kPlaying, [all, matched](Look& l) {
                             all(l);
                             matched(l);
                         }});
        // The body picture is set here too, but the sound card's alpha of 0 still hides it.
        cases.push_back({style, kSound, all});
    }
    // Unlike Smiley, this style keeps the front at 0.95 and enlarges the card itself on every
    // kind.
    const auto smileyStar = [](Look& l) {
        l.bodyShown = false;
        l.cardScale = 1.1f;
        l.backPicture = "_SmileyStar";
    };
    cases.push_back({"SmileyStar", kTarget, [smileyStar](Look& l) {
                         smileyStar(l);
                         l.backShown = false;
                     }});
    cases.push_back({"SmileyStar", kPlaying, smileyStar});
    cases.push_back({"SmileyStar", kSound, smileyStar});
    const auto flagRound = [](Look& l) {
        l.bodyPicture = "_FlagRound";
        FillTheCard(l, 0.75f);
    };
    // The target starts with "_EuropeRound", the picture that the playing card below holds for its
    // matched look.
    cases.push_back({"FlagRound", kTarget, [flagRound](Look& l) {
                         flagRound(l);
                         l.bodyPicture = "_EuropeRound";
                         l.backColor = {0, 0, 0, 0};
                     }});
    cases.push_back({"FlagRound", kPlaying, [flagRound](Look& l) {
                         flagRound(l);
                         l.customImage = true;
                         l.cardImage = "_EuropeRound";
                     }});
    cases.push_back({"FlagRound", kSound, flagRound});
    const auto flagSquare = [](Look& l) {
        l.bodyPicture = "_FlagSquare";
        FillTheCard(l, 0.75f);
    };
    cases.push_back({"FlagSquare", kTarget, [flagSquare](Look& l) {
                         flagSquare(l);
                         // The target has from the start the colour that a playing card holds as
                         // its matched colour.
                         l.bodyColor = {254, 180, 0, 255};
                         l.cardScale = 1.035f;
                         l.backColor = {0, 0, 0, 0};
                     }});
    cases.push_back({"FlagSquare", kPlaying, [flagSquare](Look& l) {
                         flagSquare(l);
                         l.customColor = true;
                         l.cardColor = {254, 180, 0, 255};
                         // The controller holds an image here although customImage stays false.
                         // The two fields are set independently, and both are compared.
                         l.cardImage = "_FlagSquare";
                     }});
    cases.push_back({"FlagSquare", kSound, flagSquare});
    // Fills the card as the flag styles do, but with the back at 0.7 instead of 0.75.
    const auto traffic = [](Look& l) {
        l.bodyPicture = "_Traffic";
        FillTheCard(l, 0.7f);
    };
    cases.push_back({"Traffic", kTarget, [traffic](Look& l) {
                         traffic(l);
                         l.cardScale = 1.035f;
                         l.backColor = {255, 255, 255, 0};
                     }});
    cases.push_back({"Traffic", kPlaying, [traffic](Look& l) {
                         traffic(l);
                         l.customColor = true;
                         l.cardColor = {255, 64, 64, 128};
                     }});
    cases.push_back({"Traffic", kSound, traffic});
    const auto danger = [](Look& l) {
        l.bodyPicture = "_TrafficDanger";
        l.backColor = {219, 40, 28, 255};
        l.backScale = Uniform(0.4f);
        // The lower edge reaches 48 below the card, so on a card of 180 × 240 the back is 180 ×
        // 288 before its scale and 72 × 115.2 after 0.4.
        l.backOffsetMin = {0, -48};
        l.backOffsetMax = kZero;
        l.frontScale = 1;
        l.frontOffsetMin = l.frontOffsetMax = kZero;
    };
    cases.push_back({"Danger", kTarget, [danger](Look& l) {
                         danger(l);
                         // This target is made smaller than the card's normal size, while those of
                         // Traffic and FlagSquare are made larger.
                         l.cardScale = 0.975f;
                         l.backColor = {255, 255, 255, 0};
                     }});
    cases.push_back({"Danger", kPlaying, [danger](Look& l) {
                         danger(l);
                         l.customColor = true;
                         l.cardColor = {255, 64, 64, 128};
                     }});
    cases.push_back({"Danger", kSound, danger});
    return cases;
}

std::string PictureName(const engine::Picture& picture) {
    // A null picture becomes the empty string, which is how Look says that there is none.
    return picture ? picture->name : "";
}

// Compares each axis with float tolerance, so a computed scale such as 0.9 × 240 / 180 may differ
// from 1.2 in the last bits.
void ExpectScale(const Vec3& actual, const Vec3& expected, const char* what) {
    EXPECT_FLOAT_EQ(actual.x, expected.x) << what;
    EXPECT_FLOAT_EQ(actual.y, expected.y) << what;
    EXPECT_FLOAT_EQ(actual.z, expected.z) << what;
}

// Offsets are compared rather than sizes, so a rect of the right size in the wrong place fails as
// well.
void ExpectOffsets(const GameObject& object, Vec2 min, Vec2 max) {
    const auto& rect = object.rect();
    EXPECT_FLOAT_EQ(rect.OffsetMin().x, min.x) << object.name();
    EXPECT_FLOAT_EQ(rect.OffsetMin().y, min.y) << object.name();
    EXPECT_FLOAT_EQ(rect.OffsetMax().x, max.x) << object.name();
    EXPECT_FLOAT_EQ(rect.OffsetMax().y, max.y) << object.name();
}

class CardStyleTest : public MorphCardsTest, public testing::WithParamInterface<StyleCase> {};

TEST_P(CardStyleTest, GivesTheCardItsLook) {
    const StyleCase& c = GetParam();
    // The kind's look has to come first: the style's change overwrites parts of it and leaves the
    // rest.
    Look expected = KindLook(c.kind, c.style);
    c.change(expected);

    GameObject* card = StyledCard(c.style, c.kind);
    const auto* morph = card->GetComponent<MorphCards>();
    const GameObject* back = morph->BackCard();
    const GameObject* front = morph->FrontCard();
    // Both decorations are dereferenced below, so the test has to stop here if one is null.
    ASSERT_NE(back, nullptr);
    ASSERT_NE(front, nullptr);
    // Confirms that the card found its level; a card that didn't would be Flat, and every
    // difference below would follow from that.
    EXPECT_EQ(morph->CardTypeName(), c.style);

    EXPECT_EQ(PictureName(ImageOf(card)->picture), expected.bodyPicture);
    EXPECT_EQ(ImageOf(card)->color, expected.bodyColor);
    EXPECT_EQ(ImageOf(card)->enabled(), expected.bodyShown);
    ExpectScale(card->rect().scale, Uniform(expected.cardScale), "card");

    EXPECT_EQ(PictureName(ImageOf(back)->picture), expected.backPicture);
    EXPECT_EQ(ImageOf(back)->color, expected.backColor);
    EXPECT_EQ(ImageOf(back)->enabled(), expected.backShown);
    ExpectScale(back->rect().scale, expected.backScale, "back");
    ExpectOffsets(*back, expected.backOffsetMin, expected.backOffsetMax);

    EXPECT_EQ(ImageOf(front)->color, expected.frontColor);
    ExpectScale(front->rect().scale, Uniform(expected.frontScale), "front");
    ExpectOffsets(*front, expected.frontOffsetMin, expected.frontOffsetMax);

    // Only playing cards get past this, so the matched fields are not checked on the other two
    // kinds.
    if (const auto* controller = card->GetComponent<CardController>()) {
        EXPECT_EQ(controller->vanish, expected.vanish);
        EXPECT_EQ(controller->originalColor, expected.originalColor);
        EXPECT_EQ(controller->customColor, expected.customColor);
        EXPECT_EQ(controller->cardColor, expected.cardColor);
        EXPECT_EQ(controller->customImage, expected.customImage);
        EXPECT_EQ(PictureName(controller->cardImage), expected.cardImage);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStyleAndKind, CardStyleTest, testing::ValuesIn(StyleCases()),
                         [](const testing::TestParamInfo<StyleCase>& info) {
                             // Test names may hold no spaces and must be unique: Flat on a target
                             // card becomes "FlatTargetCard". Style and kind together occur once
                             // in the table.
                             std::string name = info.param.style;
                             name += NameOf(info.param.kind);
                             std::erase(name, ' ');
                             return name;
                         });

// ---------------------------------------------------------------------------
// Which style a level gets.

TEST_F(MorphCardsTest, EachCardTakesTheStyleOfItsOwnLevel) {
    StartLevelController(CardType::Heart);
    GameObject* heart = MakeCard(Kind::Playing);
    Seconds(0.2);
    EXPECT_EQ(heart->GetComponent<MorphCards>()->CardTypeName(), "Heart");
    EXPECT_FALSE(ImageOf(heart)->enabled());
    // Takes the layout and the heart card along, as both are below level_. None of the three
    // pointers may be used after this.
    Engine().Destroy(level_);
    Frames(1);

    GameObject* next = Engine().CreateObject("Next Level");
    next->AddComponent<LevelManager>()->cardType = CardType::Square;
    // The card is a grandchild of the new level, so the style has to be found by going up through
    // "Cards", and nothing of the first level's Heart may remain.
    GameObject* square = Engine().CreateObject("Pear", Engine().CreateObject("Cards", next));
    square->AddComponent<engine::Image>();
    square->AddComponent<MorphCards>();
    Seconds(0.2);
    EXPECT_EQ(square->GetComponent<MorphCards>()->CardTypeName(), "Square");
    EXPECT_EQ(PictureName(ImageOf(square)->picture), "_Square");
}

// With no LevelManager above it, the card must stop waiting, take the Flat look and release the
// blocker, rather than hold up input for good.
TEST_F(MorphCardsTest, ACardOutsideAnyLevelIsFlat) {
    GameObject* card = Engine().CreateObject("Apple", Engine().CreateObject("Loose Cards"));
    card->AddComponent<engine::Image>();
    card->AddComponent<MorphCards>();
    Seconds(0.2);
    const auto* morph = card->GetComponent<MorphCards>();
    EXPECT_EQ(morph->CardTypeName(), "Flat");
    EXPECT_EQ(ImageOf(card)->picture, nullptr);
    EXPECT_EQ(PictureName(ImageOf(morph->BackCard())->picture), "TransQuest");
    EXPECT_FALSE(blocker_->activeSelf());
}

TEST_F(MorphCardsTest, BatChallengesShrinkTheFrontOfStyledCards) {
    struct Case {
        const char* challenge;
        CardType style;
        float frontScale;
    };
    // The first two cases shrink the front, even for Smiley, whose own front scale is 1. The last
    // two show the limits: Flat is left alone, and so is any style in "BAT_04".
    const Case cases[] = {{"BAT_05", CardType::Square, 0.75f},
                          {"BAT_06", CardType::Smiley, 0.75f},
                          {"BAT_05", CardType::Flat, 0.95f},
                          {"BAT_04", CardType::Square, 0.95f}};
    // Creates the ZintraInfo whose alias each case then replaces.
    PlayChallenge("");
    LevelManager* level = StartLevelController();
    for (const Case& c : cases) {
        zintra::ZintraInfo::instance->realChallenge = c.challenge;
        // One controller serves all cases. Each card is fully styled before the next case changes
        // the style, so the cards already in the layout don't disturb the result.
        level->cardType = c.style;
        GameObject* card = MakeCard(Kind::Playing);
        Seconds(0.2);
        EXPECT_FLOAT_EQ(card->GetComponent<MorphCards>()->FrontCard()->rect().scale.x, c.frontScale)
            << engine::EnumName(c.style) << " in " << c.challenge;
    }
}

// ---------------------------------------------------------------------------
// Decorations, the wait for the level and the card container.

TEST_F(MorphCardsTest, DecorationsAreTheCardsFirstTwoChildrenFromCreation) {
    // No time is run here: the decorations must exist as soon as the card is active, because
    // dealing looks for the front at child 1 before any styling.
    GameObject* card = MakeCard(Kind::Playing);
    ASSERT_EQ(card->ChildCount(), 2);
    EXPECT_EQ(card->GetChild(0)->name(), "Back");
    EXPECT_EQ(card->GetChild(1)->name(), "Front");
    EXPECT_EQ(card->GetComponent<MorphCards>()->BackCard(), card->GetChild(0));
    EXPECT_EQ(card->GetComponent<MorphCards>()->FrontCard(), card->GetChild(1));
    EXPECT_FALSE(card->GetChild(1)->activeSelf()) << "the template's state is kept";
}

TEST_F(MorphCardsTest, RestylesBehindTheBlockerInTheChallengesColour) {
    StartLevelController(CardType::Square);
    GameObject* card = MakeCard(Kind::Playing);
    // The blocker goes up at activation, in the same call, so the unstyled card is covered from
    // the start.
    EXPECT_TRUE(blocker_->activeSelf());
    EXPECT_EQ(ImageOf(blocker_)->color, kChallengeColor);
    EXPECT_EQ(ImageOf(card)->picture, nullptr);

    Seconds(0.2);
    EXPECT_EQ(card->parent()->name(), "Container Apple");
    EXPECT_EQ(PictureName(ImageOf(card)->picture), "_Square");
    EXPECT_FALSE(blocker_->activeSelf());
    // Its colour must be put back as well, not merely hidden, so the challenge's colour doesn't
    // stay on it for a later use.
    EXPECT_EQ(ImageOf(blocker_)->color, (Color32{255, 255, 255, 0}));
}

TEST_F(MorphCardsTest, WaitsAtLeastOnceEvenWhenTheControllerIsLive) {
    StartLevelController();
    GameObject* card = MakeCard(Kind::Playing);
    // Checks at 0.05 and 0.15 seconds bracket the wait: the card is still in the layout at the
    // first and wrapped by the second.
    Seconds(0.05);
    EXPECT_EQ(card->parent(), layout_);
    EXPECT_TRUE(blocker_->activeSelf());
    Seconds(0.1);
    EXPECT_NE(card->parent(), layout_);
    EXPECT_FALSE(blocker_->activeSelf());
}

TEST_F(MorphCardsTest, TheContainerTakesTheCardsPlaceLastInItsFormerParent) {
    // Siblings before and after the card show where the container lands: the card was second of
    // three, and its container ends at index 2, behind "Later".
    Engine().CreateObject("Other", layout_);
    StartLevelController();
    GameObject* card = MakeCard(Kind::Playing);
    card->rect().position = {120, -340, 0};
    card->rect().scale = {0.8f, 0.8f, 1};
    card->rect().rotation = 15;
    // Taken with the card moved, scaled and rotated, so that a container which fails to keep any
    // of these shifts the corners. The style is Flat, since one with its own card scale would
    // change them too.
    const auto cornersBefore = engine::PlacementOf(*card).CanvasCorners();
    Engine().CreateObject("Later", layout_);
    Seconds(0.2);

    GameObject* container = card->parent();
    ASSERT_NE(container, layout_);
    EXPECT_EQ(container->name(), "Container Apple");
    EXPECT_EQ(container->parent(), layout_);
    EXPECT_EQ(container->SiblingIndex(), layout_->ChildCount() - 1);
    EXPECT_EQ(container->ChildCount(), 1);
    EXPECT_EQ(card->SiblingIndex(), 0);
    const auto cornersAfter = engine::PlacementOf(*card).CanvasCorners();
    for (std::size_t i = 0; i < cornersBefore.size(); ++i) {
        // The tolerance absorbs rounding from converting the card's placement between parents.
        EXPECT_NEAR(cornersAfter[i].x, cornersBefore[i].x, 1e-3f);
        EXPECT_NEAR(cornersAfter[i].y, cornersBefore[i].y, 1e-3f);
    }
}

// The real order of a level: the layout is built, the controller deals and
// names the cards, and the cards are wrapped and styled after that, whichever
// of the layout builder and the controller the level lists first.
class LevelOrderTest : public MorphCardsTest, public testing::WithParamInterface<bool> {};

TEST_P(LevelOrderTest, CardsOfALevelAreWrappedUnderTheNamesDealingGave) {
    const bool controllerFirst = GetParam();
    // The deck holds one picture, which is enough: two cards at Match2 need 2 / 2 = 1.
    GameObject* deck = Engine().CreateObject("Deck");
    deck->SetActive(false);
    Engine().CreateObject("Apple", deck)->AddComponent<engine::Image>()->picture =
        Engine().resources().LoadPicture("Sprites/Apple");
    // An empty object that stands for the layout by its name alone, "Pair", the template written
    // by CardAssets.
    GameObject* pairName = Engine().CreateObject("Pair");
    pairName->SetActive(false);

    GameObject* level = Engine().CreateObject("Level");
    // Kept inactive until both components and all fields are set, because activation builds the
    // layout and deals at once.
    level->SetActive(false);
    // Only the order of the two components differs between the runs; everything after must come
    // out the same.
    auto* manager = controllerFirst ? level->AddComponent<LevelManager>() : nullptr;
    level->AddComponent<zintra::LoadLayout>()->cardsLayout = pairName;
    if (!controllerFirst) {
        manager = level->AddComponent<LevelManager>();
    }
    manager->mainType = zintra::selectMainType::TargetZintra;
    manager->gameType = zintra::selectGameType::Match2;
    manager->deck = deck;
    manager->cardType = CardType::Roundy;
    level->SetActive(true);
    // Still no time has passed, so the cards are dealt and named but not yet wrapped.
    ASSERT_TRUE(manager->cardsAreValid);
    GameObject* cards = level->GetChild(0);
    ASSERT_EQ(cards->ChildCount(), 2);
    EXPECT_EQ(cards->GetChild(0)->name(), "Apple");
    EXPECT_EQ(PictureName(ImageOf(cards->GetChild(0)->GetChild(1))->picture), "Apple")
        << "dealing found the front at child 1";

    Seconds(0.2);
    ASSERT_EQ(cards->ChildCount(), 2);
    for (int i = 0; i < 2; ++i) {
        GameObject* container = cards->GetChild(i);
        // The container takes the dealt name. Wrapping before dealing would have given "Container
        // Card", and dealing would have met containers instead of cards.
        EXPECT_EQ(container->name(), "Container Apple");
        ASSERT_EQ(container->ChildCount(), 1);
        EXPECT_EQ(container->GetChild(0)->name(), "Apple");
        // Vanishing is Roundy's matched behaviour, so this shows that the level's style reached
        // the controller through the wrapped card.
        EXPECT_TRUE(container->GetChild(0)->GetComponent<CardController>()->vanish);
    }
    // The target is wrapped where it stands, so the level's child 1 is now its container and the
    // card is one step deeper.
    GameObject* targetContainer = level->GetChild(1);
    EXPECT_EQ(targetContainer->name(), "Container Target Card");
    ASSERT_EQ(targetContainer->ChildCount(), 1);
    GameObject* target = targetContainer->GetChild(0);
    EXPECT_EQ(target->name(), "Target Card");
    EXPECT_FALSE(ImageOf(target)->enabled()) << "the Roundy target has no body";
}

INSTANTIATE_TEST_SUITE_P(BothOrders, LevelOrderTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "ControllerFirst" : "LayoutFirst");
                         });

// ---------------------------------------------------------------------------
// Broken data leaves the card usable.

TEST_F(MorphCardsTest, MissingPicturesAndContainerAreLoggedAndSkipped) {
    // The files are removed after the engine has started but before a card asks for them, so the
    // failure occurs while the card is being decorated and styled.
    fs::remove(assets_.Path() / "templates/Container.json");
    fs::remove(assets_.Path() / "Sprites/_Heart.png");
    StartLevelController(CardType::Heart);
    GameObject* card = MakeCard(Kind::Playing);
    Seconds(0.2);
    EXPECT_TRUE(log_.HasError("Container"));
    EXPECT_TRUE(log_.HasError("Sprites/_Heart"));
    // Without a container the card simply stays in its layout.
    EXPECT_EQ(card->parent(), layout_);
    const auto* morph = card->GetComponent<MorphCards>();
    // The picture from the card's kind stays when the style's own can't be loaded.
    EXPECT_EQ(PictureName(ImageOf(morph->BackCard())->picture), "TransQuest");
    EXPECT_FALSE(ImageOf(card)->enabled()) << "the rest of the style still applies";
    EXPECT_FALSE(blocker_->activeSelf());
}

TEST_F(MorphCardsTest, ASceneWithoutBlockerIsLoggedAndCardsAreStillStyled) {
    // Takes the blocker along as its child, so blocker_ must not be used in the rest of this test.
    Engine().Destroy(Engine().Find("Canvas"));
    Frames(1);
    StartLevelController(CardType::Square);
    GameObject* card = MakeCard(Kind::Playing);
    // Reported on activation, before any time is run; the styling that follows must not depend on
    // the blocker.
    EXPECT_TRUE(log_.HasError("InputBlocker"));
    Seconds(0.2);
    EXPECT_EQ(PictureName(ImageOf(card)->picture), "_Square");
}

// ---------------------------------------------------------------------------
// The card templates the game ships.

using CardTemplatesTest = leveltest::ShippedAssetsFixture;

// Repeats the decoration check on the shipped templates, for all three kinds, since dealing and
// styling rely on back and front being children 0 and 1.
TEST_F(CardTemplatesTest, CardsGetTheirDecorationsAsChildrenZeroAndOne) {
    for (const char* name : {"Card", "Target Card", "Sound Card"}) {
        SCOPED_TRACE(name);
        GameObject* card = Engine().Instantiate(name, Engine().CreateObject("Cards"));
        ASSERT_NE(card, nullptr);
        EXPECT_NE(card->GetComponent<engine::Image>(), nullptr);
        EXPECT_NE(card->GetComponent<engine::Button>(), nullptr);
        EXPECT_NE(card->GetComponent<engine::Animation>(), nullptr);
        EXPECT_NE(card->GetComponent<MorphCards>(), nullptr);
        // Exactly two, so a template that listed its own children would end up with more and shift
        // the positions.
        ASSERT_EQ(card->ChildCount(), 2) << "the template itself holds no children";
        EXPECT_EQ(card->GetChild(0)->name(), "Back");
        EXPECT_EQ(card->GetChild(1)->name(), "Front");
        EXPECT_NE(card->GetChild(1)->GetComponent<engine::Image>(), nullptr);
        EXPECT_FALSE(card->GetChild(1)->activeSelf()) << "cards start face-down";
    }
    EXPECT_THAT(log_.errors, testing::IsEmpty());
}

TEST_F(CardTemplatesTest, APlayingCardsButtonTurnsTheCard) {
    GameObject* card = Engine().Instantiate("Card");
    ASSERT_NE(card, nullptr);
    EXPECT_NE(card->GetComponent<CardController>(), nullptr);
    const auto& onClick = card->GetComponent<engine::Button>()->onClick;
    // Must hold before entry 0 is read, and a second entry would make one press do more than turn
    // the card.
    ASSERT_EQ(onClick.size(), 1u);
    // The target has to be this very card, so that each copy of the template turns itself.
    EXPECT_EQ(onClick[0].target.Get(), card);
    // Component and operation are bound by name as text, so renaming either in the code means
    // changing the template as well.
    EXPECT_EQ(onClick[0].component, "CardController");
    EXPECT_EQ(onClick[0].operation, "FlipCard");
}

TEST_F(CardTemplatesTest, TheContainerHoldsNothingOfItsOwn) {
    GameObject* container = Engine().Instantiate("Container");
    ASSERT_NE(container, nullptr);
    // A child of its own would stand beside the wrapped card, which is expected to be the
    // container's only child, at index 0.
    EXPECT_EQ(container->ChildCount(), 0);
}

}  // namespace
