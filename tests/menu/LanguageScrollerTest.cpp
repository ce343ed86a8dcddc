/*
 * Builds a small language window in code and checks how its endless list measures, snaps, wraps
 * and switches the language. A test calls Build, then Open to activate the window, and after that
 * sets the content position or a speed and runs frames. The centred cell is read back through the
 * scroller's index, so Selected follows any reordering of the cells. Tests that need a position to
 * stay put hold a finger on the screen, which keeps the snap away.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/CoreComponents.h"
#include "core/ZintraInfo.h"
#include "menu/LanguageScroller.h"
#include "menu/MenuComponents.h"
#include "platform/EngineComponents.h"
#include "platform/Input.h"
#include "platform/animation/Animation.h"
#include "platform/localization/Localization.h"
#include "platform/localization/Localize.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayout.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using zintra::LanguageScroller;

const std::vector<std::string> kShippedNames = {
    "English (United States)", "Deutsch (Deutschland)",  "Français (France)",  "Español (España)",
    "Italiano (Italia)",       "Nederlands (Nederland)", "Português (Brasil)", "Polski (Polska)",
    "Ελληνικά (Ελλάδα)",       "Русский (Россия)"};

// Beyond the ten shipped names the list is filled up with numbered ones, so a list of 20 ends with
// "Language 19".
std::vector<std::string> Names(int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.push_back(i < static_cast<int>(kShippedNames.size())
                            ? kShippedNames[i]
                            : "Language " + std::to_string(i));
    }
    return names;
}

// The language window as the menu holds it, inactive until Open():
//   Language Container (animation)/Panel/{Title, List/Scroll View/Viewport/Content/CELLS}
// over the two fixture languages, with the shipped clips, a player store and
// an inactive help window.
class LanguageScrollerTest : public testsupport::EngineFixture {
protected:
    struct List {
        std::vector<std::string> names = Names(10);
        float cellHeight = 100;
        float spacing = 10;
    };

    LanguageScrollerTest() : EngineFixture(Roots()) {
        engine::RegisterEngineComponents();
        zintra::RegisterCoreComponents();
        zintra::RegisterMenuComponents();
        Engine().SetSettings(&store_);
        store_.SetString("_Tutorial", "OK");
    }
    // The engine is released here because it holds a pointer to store_, and members of this class
    // are destroyed before those of the base class.
    ~LanguageScrollerTest() override {
        engine::Input::Reset();
        engine_.reset();
    }

    static std::vector<std::filesystem::path> Roots() {
        return {std::filesystem::path(ZINTRA_TEST_FIXTURES) / "menu", ZINTRA_BUILT_ASSETS};
    }
    // A fresh engine for the next case of a table.
    void Restart() {
        // The old engine goes before the new one is made. The object pointers set by Build belong
        // to it, so Build must run again before they are used. The store is kept, with whatever
        // the previous case wrote, and so are the logged errors; only the debug lines are cleared,
        // because tests count them.
        engine_.reset();
        engine::Input::Reset();
        engine_ = std::make_unique<engine::Engine>(engine::Engine::Config{Roots()});
        Engine().SetSettings(&store_);
        log_.debug.clear();
    }

    void Build(const List& list) {
        player_ = Engine().CreateObject("ZintraInfo")->AddComponent<zintra::ZintraInfo>();
        window_ = Engine().CreateObject("Language Container");
        // Inactive before anything is added below it, so the cells and the scroller's fields are
        // complete when Open activates the window.
        window_->SetActive(false);
        window_->AddComponent<engine::Animation>();
        GameObject* panel = Engine().CreateObject("Panel", window_);
        GameObject* title = Engine().CreateObject("Title", panel);
        title_ = title->AddComponent<engine::Text>();
        title_->text = "Choose";
        title->AddComponent<engine::Localize>()->key = "Picker.Title";
        GameObject* view =
            Engine().CreateObject("Scroll View", Engine().CreateObject("List", panel));
        scrolling_ = view->AddComponent<engine::ScrollView>();
        scrolling_->movementType = engine::ScrollMovement::Unrestricted;
        scrolling_->SetEnabled(false);
        GameObject* viewport = Engine().CreateObject("Viewport", view);
        // Sized apart from the cells, so that cells without height still scroll.
        const float row = std::max(list.cellHeight, 100.0f);
        viewport->rect().size = {600, 3 * row};
        content_ = Engine().CreateObject("Content", viewport);
        // Anchors and pivot at the top make position.y the distance scrolled: 0 shows the start of
        // the list, and a larger value brings later cells into view.
        content_->rect().anchorMin = content_->rect().anchorMax =
            content_->rect().pivot = {0.5f, 1};
        content_->rect().size = {600, row * static_cast<float>(list.names.size())};
        content_->AddComponent<engine::VerticalLayout>()->spacing = list.spacing;
        for (const std::string& name : list.names) {
            Engine().CreateObject(name, content_)->rect().size = {600, list.cellHeight};
        }
        scrolling_->content = content_;
        scrolling_->viewport = viewport;
        // The handler is given by name, and the scroller it names is attached to the same object
        // further down. The strings must match the component and its operation.
        scrolling_->onValueChanged.push_back(
            {.target = view, .component = "LanguageScroller", .operation = "ValueChanged"});
        help_ = Engine().CreateObject("Help Container");
        help_->SetActive(false);
        picker_ = view->AddComponent<LanguageScroller>();
        picker_->snapVelocity = 50;
        // The speed test expects this cap of 1000 in both directions; the nudge speed stays below
        // it.
        picker_->maxVelocity = 1000;
        picker_->nudgeVelocity = 200;
        picker_->windowHints = help_;
    }
    void Open() {
        window_->SetActive(true);
        Frames(2);
    }

    float Y() const { return content_->rect().position.y; }
    void SetY(float y) { content_->rect().position = {0, y, 0}; }
    // Valid only after Open, once indexCenter has been measured and names an existing child.
    std::string Selected() const { return content_->GetChild(picker_->indexCenter)->name(); }
    std::vector<std::string> Order() const {
        std::vector<std::string> order;
        for (int i = 0; i < content_->ChildCount(); ++i) {
            order.push_back(content_->GetChild(i)->name());
        }
        return order;
    }
    // Counts whole lines only; a line that merely contains the text does not match.
    static long Count(const std::vector<std::string>& lines, const std::string& line) {
        return std::count(lines.begin(), lines.end(), line);
    }
    // A finger on the screen away from the list.
    static void FingerDown() { engine::Input::PointerDown(1, {5, 5}); }

    engine::MemorySettingsStore store_;
    zintra::ZintraInfo* player_ = nullptr;
    GameObject* window_ = nullptr;
    GameObject* content_ = nullptr;
    GameObject* help_ = nullptr;
    engine::ScrollView* scrolling_ = nullptr;
    engine::Text* title_ = nullptr;
    LanguageScroller* picker_ = nullptr;
};

TEST_F(LanguageScrollerTest, AFirstStartMeasuresTheListAndCentresEnglish) {
    Build({});
    Open();
    EXPECT_EQ(store_.GetString("Ixo Language"), "English (United States)");
    EXPECT_EQ(picker_->totalCountries, 10);
    EXPECT_EQ(picker_->cellSpacing, 10);
    // One row counts as 109 here, and the other expectations build on it: the list rests at 5 ×
    // 109 = 545, with the centre one index further on, at 6.
    EXPECT_FLOAT_EQ(picker_->cellHeight, 109);
    EXPECT_FLOAT_EQ(Y(), 545);
    EXPECT_EQ(picker_->indexCenter, 6);
    EXPECT_EQ(Selected(), "English (United States)");
}

TEST_F(LanguageScrollerTest, AListAtRestSnapsToTheNearestCell) {
    struct Case {
        int cells;
        float cellHeight;
        float spacing;
        float from;
        float to;
        float restsAt;  // after any wrap the snap leads to
    };
    // 605 / 109 is about 5.55, so the list snaps to 6 × 109 = 654; that is index 7, which wraps it
    // back one row to 545. 590 / 109 is about 5.41 and goes straight to 545, where no wrap
    // follows.
    for (const Case& c : {Case{10, 100, 10, 605, 654, 545}, Case{10, 100, 10, 590, 545, 545},
                          Case{3, 109, 0, -30, 0, 0}, Case{20, 109.5f, 0, 547.5f, 657, 657}}) {
        SCOPED_TRACE(testing::Message() << c.from << " by " << c.cellHeight);
        Restart();
        Build({Names(c.cells), c.cellHeight, c.spacing});
        Open();
        SetY(c.from);
        // One frame shows the snap alone; the wrap comes in a later frame, which is why the
        // position is read a second time below.
        Frames(1);
        EXPECT_FLOAT_EQ(Y(), c.to);
        Frames(5);
        EXPECT_FLOAT_EQ(Y(), c.restsAt);
    }
}

TEST_F(LanguageScrollerTest, TheListWrapsAtTheSeventhAndTheFirstIndex) {
    Build({});
    Open();
    FingerDown();  // keeps the snap from moving on after the wrap
    const std::vector<std::string> before = Order();

    SetY(654);  // index 7
    Frames(1);
    EXPECT_FLOAT_EQ(Y(), 545);
    // The first cell moves to the end while the position drops by one row, 654 - 109 = 545, so the
    // same cells stay in view.
    std::vector<std::string> down(before.begin() + 1, before.end());
    down.push_back(before.front());
    EXPECT_EQ(Order(), down);

    SetY(100);  // index 1
    Frames(1);
    // The opposite wrap: the last cell returns to the front and the position grows by a row, 100 +
    // 109 = 209. Both wraps together restore the order.
    EXPECT_FLOAT_EQ(Y(), 209);
    EXPECT_EQ(Order(), before);
}

TEST_F(LanguageScrollerTest, NoSnapWhileAFingerTouchesTheScreen) {
    Build({});
    Open();
    FingerDown();
    SetY(590);
    Frames(5);
    EXPECT_FLOAT_EQ(Y(), 590);
}

TEST_F(LanguageScrollerTest, TheSpeedIsCutToTheCapInBothDirections) {
    Build({});
    Open();
    FingerDown();
    // The sideways speed of 30 must vanish as well, since the list moves vertically only.
    for (const float speed : {5000.0f, -5000.0f}) {
        scrolling_->SetVelocity({30, speed});
        Frames(1);
        EXPECT_EQ(scrolling_->velocity().x, 0);
        EXPECT_EQ(scrolling_->velocity().y, speed > 0 ? 1000 : -1000);
    }
}

TEST_F(LanguageScrollerTest, ANudgeSwitchesToTheNextLanguageAndRelocalizesItsTexts) {
    Build({Names(10), 100, 0});
    Open();
    ASSERT_EQ(title_->text, "Choose");
    picker_->NudgeUp();
    Seconds(2);
    EXPECT_EQ(Selected(), "Deutsch (Deutschland)");
    EXPECT_EQ(Engine().localization().CurrentName(), "Deutsch (Deutschland)");
    // Build itself writes "Choose" into the title, so it is this change that proves the text was
    // localized again.
    EXPECT_EQ(title_->text, "Wähle");

    picker_->NudgeDown();
    Seconds(2);
    EXPECT_EQ(Selected(), "English (United States)");
    EXPECT_EQ(title_->text, "Choose");
}

TEST_F(LanguageScrollerTest, OkKeepsTheLanguageAndOpensHelpOnlyInTheFirstRun) {
    for (const char* tutorial : {"", "OK"}) {
        SCOPED_TRACE(testing::Message() << "_Tutorial \"" << tutorial << "\"");
        Restart();
        // The store outlives Restart, so the value is written for each case, before the window
        // opens.
        store_.SetString("_Tutorial", tutorial);
        Build({});
        Open();
        picker_->OK();
        // Leaves time for the window to close before its state is read.
        Seconds(1);
        EXPECT_EQ(store_.GetString(LanguageScroller::kLanguageCodeKey), "en");
        EXPECT_EQ(player_->language, "English (United States)");
        EXPECT_FALSE(window_->activeSelf());
        EXPECT_EQ(help_->activeSelf(), std::string(tutorial) != "OK");
    }
}

// Short lists once wrapped on every pass, one pass starting the next; now
// they settle with the selection row on one of their cells.
TEST_F(LanguageScrollerTest, ListsFromOneCellUpSettleOnACell) {
    for (int cells = 1; cells <= 6; ++cells) {
        SCOPED_TRACE(testing::Message() << cells << " cells");
        Restart();
        Build({Names(cells), 100, 10});
        Open();
        Frames(30);
        // Wraps are counted once the list has had 30 frames to settle; the same count after 30
        // more shows that it has come to rest.
        const long wraps = Count(log_.debug, "Scroll Down") + Count(log_.debug, "Scroll Up");
        const long passes = Count(log_.debug, "cellHeight: " + std::to_string(picker_->cellHeight));
        Frames(30);
        EXPECT_EQ(Count(log_.debug, "Scroll Down") + Count(log_.debug, "Scroll Up"), wraps);
        // 32 is the two frames of Open plus the 30 run here.
        EXPECT_LE(passes, 32) << "at most one pass a frame";
        EXPECT_GE(picker_->indexCenter, 0);
        EXPECT_LT(picker_->indexCenter, cells);
        EXPECT_EQ(Selected(), "English (United States)");
        EXPECT_TRUE(log_.errors.empty());
    }
}

TEST_F(LanguageScrollerTest, CellsWithoutHeightLeaveTheListUnsnapped) {
    Build({Names(3), 0, 0});
    Open();
    EXPECT_TRUE(
        log_.HasError("LanguageScroller: the cells have no height; the list will not snap"));
    picker_->NudgeUp();
    Frames(10);
    // The viewport and content are sized for rows of at least 100, so there is room to move
    // although the cells measure 0.
    EXPECT_GT(Y(), 0) << "the list glides on, unsnapped";
}

}  // namespace
