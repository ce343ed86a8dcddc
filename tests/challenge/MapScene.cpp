/*
 * Builds a small menu map in code for the tests and gives them access to its parts. The
 * constructor registers the component types and connects the counting store and ad scheduler; a
 * test then calls Player, Build and Open in that order. Build leaves the content inactive, so
 * nothing on it starts before the player record and section lists are in place. The accessors rely
 * on the hierarchy that Build lays out, and the remaining helpers read node colours, store writes
 * and the scheduler's counter.
 */
#include "challenge/MapScene.h"

#include <filesystem>

#include "ads/AdsComponents.h"
#include "challenge/ChallengeComponents.h"
#include "challenge/HideShowRoads.h"
#include "challenge/RememberPosition.h"
#include "core/CoreComponents.h"
#include "core/Welkap.h"
#include "platform/EngineComponents.h"
#include "platform/animation/Animation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace challengetest {
namespace {

using zintra::Welkap;

// Section names are taken by position, so a shape of two adults counts yields Hare Island and
// Parrot Island. A shape can have at most ten adults and four kids sections; beyond that, at()
// throws.
const std::vector<std::string> kAdultsIslands = {
    "Hare Island",   "Parrot Island",  "Seagull Island", "Bat Island", "Swimming Horse",
    "Ruthless Jaws", "Holland at Sea", "Eighth Isle",    "Ninth Isle", "Tenth Isle"};
const std::vector<std::string> kKidsIslands = {"Whale Island", "Dolphin Island", "Scallop Island",
                                               "Fourth Kids Isle"};

// These are static members that outlive a test's engine, so a value left behind would reach the
// next test in the same process.
void ResetGlobalState() {
    Welkap::cheater.clear();
    Welkap::lastChallenge = false;
    Welkap::showAds = false;
    Welkap::adsReady = false;
}

engine::GameObject* Child(engine::Engine& engine, const std::string& name,
                          engine::GameObject* parent) {
    return engine.CreateObject(name, parent);
}

}  // namespace

MapScene::MapScene() : EngineFixture({std::filesystem::path(ZINTRA_TEST_FIXTURES) / "map"}) {
    engine::RegisterEngineComponents();
    zintra::RegisterCoreComponents();
    zintra::RegisterAdsComponents();
    zintra::RegisterChallengeComponents();
    ResetGlobalState();
    Engine().SetSettings(&settings_);
    engine::GameObject* scheduler = Engine().CreateObject("AdManager");
    // The scheduler's object belongs to the engine; ads_ is a plain pointer that is valid only
    // until the engine is reset.
    ads_ = scheduler->AddComponent<zintra::AdManager>();
}

MapScene::~MapScene() {
    // The engine goes first because settings_ is a member of this class and would otherwise be
    // destroyed before the base class lets the engine go. The global state is cleared last, so
    // that anything set during teardown is cleared too.
    engine_.reset();
    ResetGlobalState();
}

zintra::ZintraInfo& MapScene::Player(const std::string& gameMode,
                                     const std::vector<std::pair<std::string, int>>& records) {
    auto* info = Engine().CreateObject("ZintraInfo")->AddComponent<zintra::ZintraInfo>();
    info->gameMode = gameMode;
    // The default record's position belongs to the shipped map, taller
    // than most of these.
    info->scrollPosition = 0;
    for (const auto& [alias, stars] : records) {
        // The next two calls take no alias, so the active challenge must be set first to say whose
        // record they mean. After the loop it stays on the last alias given.
        info->activeChallenge = alias;
        info->AddChallengeData();
        info->SetChallengeStars(stars);
    }
    return *info;
}

// For example, {{2, 2}, {1}} makes Hare Island and Parrot Island with two nodes each, and Whale
// Island with one. A count of 0 still gives a section with its road and button, but no nodes.
void MapScene::Build(const MapShape& shape) {
    engine::Engine& engine = Engine();
    engine::GameObject* canvas = Child(engine, "Canvas", nullptr);
    engine::GameObject* panel = Child(engine, "Panel Main", canvas);
    panel->AddComponent<engine::Animation>();
    engine::GameObject* view = Child(engine, "Scroll View", panel);
    auto* scrolling = view->AddComponent<engine::ScrollView>();
    scrolling->SetEnabled(false);
    engine::GameObject* viewport = Child(engine, "Viewport", view);
    engine::GameObject* content = Child(engine, "Content", viewport);
    // Deactivated before its components are added: HandleMaps and RememberPosition would otherwise
    // start on a map without sections.
    content->SetActive(false);
    content_ = content;
    scrolling->content = content;
    scrolling->viewport = viewport;

    auto* selector = Child(engine, "Mode", canvas)->AddComponent<engine::Dropdown>();
    // The order carries meaning: index 0 is the adults mode and index 1 the kids mode.
    selector->options = {"Adults", "Kids"};

    auto* maps = content->AddComponent<zintra::HandleMaps>();
    content->AddComponent<zintra::RememberPosition>();
    maps->dropdown = selector;
    const auto addSections = [&](const std::vector<int>& counts,
                                 const std::vector<std::string>& names,
                                 std::vector<engine::Handle<engine::GameObject>>& list) {
        for (std::size_t s = 0; s < counts.size(); ++s) {
            engine::GameObject* section = Child(engine, names.at(s), content);
            engine::GameObject* nodes = Child(engine, "Challenges", section);
            for (int chapter = 1; chapter <= counts[s]; ++chapter) {
                engine::GameObject* node = engine.Instantiate("Map Node", nodes);
                // Instantiating adds a suffix to the template's name, so the node is renamed to
                // what Node() looks up.
                node->SetName(NodeName(section->name(), chapter));
            }
            engine::GameObject* road = Child(engine, "Road", section);
            road->AddComponent<engine::Image>();
            auto* roads = Child(engine, "Road Button", Child(engine, "Buttons", section))
                              ->AddComponent<zintra::HideShowRoads>();
            // The button gets its own section's objects, which keeps a press from touching the
            // other sections.
            roads->challenges = nodes;
            roads->road = road;
            list.emplace_back(section);
        }
    };
    addSections(shape.adults, kAdultsIslands, maps->mapsForAdults);
    addSections(shape.kids, kKidsIslands, maps->mapsForKids);
}

void MapScene::Open() {
    Content().SetActive(true);
    Frames(1);
}

zintra::HandleMaps& MapScene::Maps() {
    return *Content().GetComponent<zintra::HandleMaps>();
}

// Goes through the handle kept by Build, because a path lookup with Engine().Find doesn't return
// inactive objects and the content is inactive until Open.
engine::GameObject& MapScene::Content() {
    return *content_;
}

engine::GameObject& MapScene::Section(const std::string& name) {
    engine::GameObject* section = Content().FindChild(name);
    EXPECT_NE(section, nullptr) << name;
    return *section;
}

zintra::Challenger& MapScene::Node(const std::string& name) {
    // "Hare Island - Chapter 2" gives the section "Hare Island", and the full name is then looked
    // up below that section's Challenges.
    const std::string section = name.substr(0, name.find(" - Chapter "));
    engine::GameObject* node = Section(section).FindDescendant("Challenges/" + name);
    EXPECT_NE(node, nullptr) << name;
    return *node->GetComponent<zintra::Challenger>();
}

engine::Dropdown& MapScene::Selector() {
    return *Engine().SceneRoot().FindDescendant("Canvas/Mode")->GetComponent<engine::Dropdown>();
}

engine::ScrollView& MapScene::Scrolling() {
    // Two steps up from the content: Viewport, then Scroll View. MainPanel goes one further.
    return *Content().parent()->parent()->GetComponent<engine::ScrollView>();
}

engine::GameObject& MapScene::MainPanel() {
    return *Content().parent()->parent()->parent();
}

std::string MapScene::NodeName(const std::string& section, int chapter) {
    return section + " - Chapter " + std::to_string(chapter);
}

// Both layers must match the node's own colours. A node with one green and one red layer is
// neither unlocked nor locked, so a false here doesn't imply LooksLocked.
bool MapScene::LooksUnlocked(const zintra::Challenger& node) {
    const engine::GameObject* outer = node.gameObject().GetChild(0);
    return outer->GetComponent<engine::Image>()->color == node.darkGreen &&
           outer->GetChild(0)->GetComponent<engine::Image>()->color == node.lightGreen;
}

bool MapScene::LooksLocked(const zintra::Challenger& node) {
    const engine::GameObject* outer = node.gameObject().GetChild(0);
    return outer->GetComponent<engine::Image>()->color == node.darkRed &&
           outer->GetChild(0)->GetComponent<engine::Image>()->color == node.lightRed;
}

const std::string& MapScene::Number(const zintra::Challenger& node) {
    return node.gameObject().GetComponentInChildren<engine::Text>()->text;
}

// Counts writes rather than changes, so saving the same value twice gives 2. A key never written
// has no entry and counts as 0.
int MapScene::Saves() const {
    const auto found = settings_.writes.find("_Player1");
    return found == settings_.writes.end() ? 0 : found->second;
}

int MapScene::AdSteps() const {
    // The counter runs one behind the steps: -1 reads as no steps, 2 as three.
    return ads_->chaptersPlayed + 1;
}

}  // namespace challengetest
