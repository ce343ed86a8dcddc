// The language window of the real "Menu" scene from the built assets, settled
// after its first run:
// - a language switch as the picker makes it, with every window of the menu
//   open: the current language changes and every text of the scene is
//   written again;
// - the same switch with the language window open over the map, through all
//   the languages in turn, and the frame that follows it drawn by the software
//   renderer, whose texts are then rendered anew;
// - frames of the list spinning at speed through its wraps, each the engine's
//   frame and its drawing by the SDL backend's software renderer at the
//   default window size, presented. Draws into a real window when a display is
//   there (run under Xvfb), else into an offscreen surface.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "bench/support/PicturedCommands.h"
#include "bench/support/SilentLog.h"
#include "bench/support/SoftwareTarget.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/localization/Localization.h"
#include "platform/localization/Localize.h"
#include "platform/sdl/RunWindowed.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace {

constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr const char* kEnglish = "English (United States)";
constexpr const char* kGerman = "Deutsch (Deutschland)";
constexpr const char* kScrollView = "Canvas/Language Container/Panel/List/Scroll View";
// Below the list's speed cap, so that it spins at this speed, cell after cell.
constexpr float kSpinSpeed = 3000;
// Long enough for the opening of the menu and of the window.
constexpr double kSettleSeconds = 2;

// The game on its menu after the first run, the language window open, over
// an in-memory store, with its log silenced.
class LanguageWindow {
public:
    LanguageWindow() : engine_(engine::Engine::Config{{ZINTRA_BUILT_ASSETS}}) {
        zintra::RegisterAllComponents();
        engine_.SetSettings(&store_);
        store_.SetString("_Tutorial", "OK");
        loaded_ = engine_.LoadSceneNow("Menu");
    }

    // Empty when the window opened, else why not.
    std::string Open() {
        if (!loaded_) {
            return "the Menu scene did not load";
        }
        RunSeconds(kSettleSeconds);
        engine::GameObject* window = engine_.Find("Canvas")->FindChild("Language Container");
        if (window == nullptr) {
            return "no language window";
        }
        window->SetActive(true);
        RunSeconds(kSettleSeconds);
        engine::GameObject* list = engine_.Find(kScrollView);
        scroll_ = list != nullptr ? list->GetComponent<engine::ScrollView>() : nullptr;
        if (scroll_ == nullptr || !scroll_->content.IsSet()) {
            return "no language list";
        }
        return {};
    }

    // Opens every window of the menu, so that all of the scene's labels show.
    void OpenAllWindows() {
        engine::GameObject* canvas = engine_.Find("Canvas");
        for (int i = 0; i < canvas->ChildCount(); ++i) {
            canvas->GetChild(i)->SetActive(true);
        }
        RunSeconds(kSettleSeconds);
    }

    void Switch(const char* name) {
        engine::Localization& localization = engine_.localization();
        localization.SetCurrentLanguage(name);
        localization.RelocalizeAll();
    }

    // Labels shown in the scene and how many of them read the current language.
    struct Labels {
        int shown = 0;
        int current = 0;
    };
    Labels CountLabels() {
        Labels labels;
        for (engine::Localize* label :
             engine_.SceneRoot().GetComponentsInChildren<engine::Localize>()) {
            const auto* text = label->gameObject().GetComponent<engine::Text>();
            if (text == nullptr || !label->gameObject().activeInHierarchy()) {
                continue;
            }
            ++labels.shown;
            labels.current += engine_.localization().Text(label->key) == text->text ? 1 : 0;
        }
        return labels;
    }

    // One frame of the list at spinning speed; returns the first cell's name.
    std::string SpinFrame() {
        scroll_->SetVelocity({0, kSpinSpeed});
        engine_.RunFrame(kFrameSeconds);
        return scroll_->content->GetChild(0)->name();
    }
    float ContentY() const { return scroll_->content->rect().position.y; }

    const engine::GameObject& root() { return engine_.SceneRoot(); }
    const std::vector<engine::Language>& Languages() { return engine_.localization().Languages(); }
    void Frame() { engine_.RunFrame(kFrameSeconds); }

private:
    void RunSeconds(double seconds) {
        for (long i = 0; i < std::lround(seconds / kFrameSeconds); ++i) {
            engine_.RunFrame(kFrameSeconds);
        }
    }

    benchsupport::SilentLog silentLog_;
    engine::MemorySettingsStore store_;
    engine::Engine engine_;
    bool loaded_ = false;
    engine::ScrollView* scroll_ = nullptr;
};

// The language window drawn by the software renderer at the default window
// size, into a real window when a display is there.
class DrawnLanguageWindow {
public:
    DrawnLanguageWindow() : target_(kWindowWidth, kWindowHeight, engine::sdl::DisplayAvailable()) {}

    // Empty when the window opened and can be drawn, else why not.
    std::string Open() {
        if (target_.renderer() == nullptr) {
            return "no software renderer";
        }
        scene_.emplace(target_.renderer());
        return window_.Open();
    }
    // Opens it and names the surface in the benchmark's label; false, with the
    // benchmark skipped and why, when it cannot open.
    bool OpenFor(benchmark::State& state) {
        if (const std::string error = Open(); !error.empty()) {
            state.SkipWithError(error.c_str());
            return false;
        }
        state.SetLabel(target_.label());
        return true;
    }
    LanguageWindow& window() { return window_; }

    // Draws and presents the scene; false when the frame drew no picture.
    bool Draw() {
        const engine::sdl::DrawList list = scene_->Collect(window_.root(), target_.view());
        const bool pictured = benchsupport::PicturedCommands(list) > 0;
        scene_->Execute(list);
        SDL_RenderPresent(target_.renderer());
        return pictured;
    }

private:
    LanguageWindow window_;
    benchsupport::SoftwareTarget target_;
    std::optional<engine::sdl::SceneRenderer> scene_;
};

void BM_LanguageSwitch(benchmark::State& state) {
    LanguageWindow window;
    if (const std::string error = window.Open(); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    window.OpenAllWindows();
    // The first switch reads the German table, which the measure leaves out.
    window.Switch(kGerman);
    window.Switch(kEnglish);
    bool german = false;
    long long stale = 0;
    for (auto _ : state) {
        german = !german;
        window.Switch(german ? kGerman : kEnglish);
        state.PauseTiming();
        const LanguageWindow::Labels labels = window.CountLabels();
        stale += labels.shown - labels.current;
        state.ResumeTiming();
    }
    const LanguageWindow::Labels labels = window.CountLabels();
    state.counters["labels"] = labels.shown;
    if (stale > 0) {
        state.SkipWithError("a label kept the text of the language before");
    } else if (labels.shown == 0) {
        state.SkipWithError("no label shown");
    }
}
BENCHMARK(BM_LanguageSwitch)->Unit(benchmark::kMillisecond);

void BM_LanguageSwitchAndNextFrame(benchmark::State& state) {
    DrawnLanguageWindow drawn;
    if (!drawn.OpenFor(state)) {
        return;
    }
    LanguageWindow& window = drawn.window();
    const std::vector<engine::Language> languages = window.Languages();
    // Every table read once, and every picture made, outside the measure.
    for (const engine::Language& language : languages) {
        window.Switch(language.name.c_str());
    }
    drawn.Draw();
    std::size_t next = 0;
    long long stale = 0, unpicturedFrames = 0;
    for (auto _ : state) {
        window.Switch(languages[next].name.c_str());
        next = (next + 1) % languages.size();
        window.Frame();
        unpicturedFrames += drawn.Draw() ? 0 : 1;
        state.PauseTiming();
        const LanguageWindow::Labels labels = window.CountLabels();
        stale += labels.shown - labels.current;
        state.ResumeTiming();
    }
    state.counters["languages"] = static_cast<double>(languages.size());
    if (languages.size() < 2) {
        state.SkipWithError("fewer than two languages");
    } else if (stale > 0) {
        state.SkipWithError("a label kept the text of the language before");
    } else if (unpicturedFrames > 0) {
        state.SkipWithError("a frame drew no picture");
    }
}
BENCHMARK(BM_LanguageSwitchAndNextFrame)->Unit(benchmark::kMillisecond);

void BM_LanguageListSpinFrame(benchmark::State& state) {
    DrawnLanguageWindow drawn;
    if (!drawn.OpenFor(state)) {
        return;
    }
    LanguageWindow& window = drawn.window();
    // The pictures are made on their first draw, which the measure leaves out.
    std::string first = window.SpinFrame();
    drawn.Draw();

    long long stillFrames = 0, unpicturedFrames = 0, wraps = 0;
    for (auto _ : state) {
        const float before = window.ContentY();
        const std::string now = window.SpinFrame();
        stillFrames += window.ContentY() == before && now == first ? 1 : 0;
        wraps += now != first ? 1 : 0;
        first = now;
        unpicturedFrames += drawn.Draw() ? 0 : 1;
    }
    state.counters["wraps"] = static_cast<double>(wraps);
    if (stillFrames > 0) {
        state.SkipWithError("the list stood still in a spinning frame");
    } else if (unpicturedFrames > 0) {
        state.SkipWithError("a frame drew no picture");
    } else if (state.iterations() > 10 && wraps == 0) {
        state.SkipWithError("the list never wrapped");
    }
}
BENCHMARK(BM_LanguageListSpinFrame)->Unit(benchmark::kMillisecond);

}  // namespace
