#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Welkap.h"
#include "core/ZintraInfo.h"
#include "net/WebManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/services/RecordingExternalApps.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/web/TableWebRequests.h"
#include "support/EngineFixture.h"

namespace nettest {

using Answer = engine::TableWebRequests::Answer;

// An engine whose requests are answered from a table and whose links are only
// recorded, with the global state back at its initial values.
class NetFixture : public testsupport::EngineFixture {
protected:
    NetFixture() { Bind(); }
    ~NetFixture() override { engine_.reset(); }

    // A fresh process, as far as the client can tell: a new engine, no
    // answers, no requests, no log lines.
    void Restart() {
        engine_.reset();
        engine_ = std::make_unique<engine::Engine>(engine::Engine::Config{});
        web_ = engine::TableWebRequests();
        apps_ = engine::RecordingExternalApps();
        log_.debug.clear();
        log_.errors.clear();
        Bind();
    }

    static void ResetWelkap() {
        using zintra::Welkap;
        Welkap::allowTraffic = true;
        Welkap::adsInterval = 0;
        Welkap::adsProvider.clear();
        Welkap::adsBanner.clear();
        Welkap::device.clear();
        Welkap::cheater.clear();
        Welkap::canCheat = false;
        Welkap::canDebug = false;
        Welkap::showBannerAds = false;
    }

    void Bind() {
        Engine().SetWeb(&web_);
        Engine().SetExternalApps(&apps_);
        Engine().SetSettings(&store_);
        ResetWelkap();
    }

    // The value query of one remote variable answers `body`.
    void AnswerValue(const std::string& table, const std::string& field, const std::string& body) {
        web_.SetAnswer("wk_GetDataBaseValue " + table + " " + field, {200, body});
    }
    void FailValue(const std::string& table, const std::string& field, Answer answer) {
        web_.SetAnswer("wk_GetDataBaseValue " + table + " " + field, std::move(answer));
    }

    // A server of a normal deployment: both networks "Vessa", banner on,
    // traffic allowed, interval 6, no tester; counters accepted.
    void AnswerAsDeployed() {
        web_.SetAnswer("wk_AddAmount", {200, "OK"});
        web_.SetAnswer("wk_IncreaseChapter", {200, "OK"});
        AnswerValue("_AdSettings", "NewRewarded", "Vessa");
        AnswerValue("_AdSettings", "NewBanner", "Vessa");
        AnswerValue("_AdSettings", "Banner", "true");
        AnswerValue("_Settings", "allowTraffic", "true");
        AnswerValue("_Cheaters", "cheater", "null");
        AnswerValue("_Cheaters", "canCheat", "false");
        AnswerValue("_Cheaters", "canDebug", "false");
        AnswerValue("_AdSettings", "AdsInterval", "6");
    }

    // The active player, named as given.
    void CreatePlayer(const std::string& name) {
        engine::GameObject* object = Engine().CreateObject("ZintraInfo");
        object->AddComponent<zintra::ZintraInfo>();
        zintra::ZintraInfo::instance->playerName = name;
    }

    zintra::WebManager* CreateManager() {
        engine::GameObject* object = Engine().CreateObject("WebManager");
        return object->AddComponent<zintra::WebManager>();
    }

    // Every answer is in after a frame; the chain has at most eight of them.
    void RunChain() { Frames(12); }

    // "action table field" of every request sent, in order.
    std::vector<std::string> SentKeys() const {
        std::vector<std::string> keys;
        for (const auto& sent : web_.SentRequests()) {
            std::string key = sent.form.Value("action");
            for (const char* name : {"table", "field", "chapter"}) {
                if (const std::string value = sent.form.Value(name); !value.empty()) {
                    key += " " + value;
                }
            }
            keys.push_back(key);
        }
        return keys;
    }

    engine::TableWebRequests web_;
    engine::RecordingExternalApps apps_;
    engine::MemorySettingsStore store_;
};

}  // namespace nettest
