// The rank bar from its shipped template on the menu's headless UI, over the real model
// (CoreUpgradesBarModel.h) and the economy's real reward grants, over a store that keeps what each
// Save committed (what a kill would leave).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "CoreUpgradesBarModel.h"
#include "core_upgrades/core/bar/CoreUpgradesRewardEntityManager.h"
#include "core_upgrades/core/bar/UICoreUpgradeRewardEntity.h"
#include "core_upgrades/core/bar/UICoreUpgradesProgressBarController.h"
#include "core_upgrades/core/screen/CoreUpgradesScreenComponents.h"
#include "economy/currencies/Currency.h"
#include "economy/rewards/RewardsCollector.h"
#include "economy/rewards/ui/RewardsIconsConfig.h"
#include "menu/MenuUiFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "skins/support/CommitTrackingStore.h"
#include "skins/support/GameEconomyRig.h"

namespace core_upgrades_bar_testing {

// A test calls Model first, then MakeBar, then Play. Model binds what the template's components
// are injected with, and the log collects grants, popups, punches and slides from three sources in
// the order they happen.
class CoreUpgradesBarFixture : public menu_tests::MenuUiFixture {
protected:
    // The component types must be registered before MakeBar instantiates a template that names
    // them.
    CoreUpgradesBarFixture() {
        brevok::CoreUpgrades::RegisterCoreUpgradesScreenComponents(_registry, _injectors);
    }
    ~CoreUpgradesBarFixture() override {
        // The bar goes first: this body runs before the members are destroyed, so the model,
        // economy and popups that the bar was injected with are still alive while it is torn down.
        if (_barObject != nullptr) {
            platform::DestroyImmediate(*_barObject);
        }
    }

    // The model over levels (in configured order) and a saved collected rank (-1: none).
    void Model(const BarBalance& balance, std::vector<int> levels, int collected) {
        economy.Start();
        model = std::make_unique<BarModel>(store, balance, Currencies(),
                                           economy.Get<project::Rewards::RewardsEntitiesProvider>());
        const EUpgradeType types[] = {EUpgradeType::Start, EUpgradeType::Spawn, EUpgradeType::Limit};
        for (std::size_t i = 0; i < levels.size(); ++i) {
            // Levels start at 1, so a target level needs one upgrade fewer: {2, 2, 1} makes 1, 1
            // and 0 upgrades, two ranks in all. The list may hold at most three levels, one for
            // each type above.
            model->upgrades.Upgrade(types[i], levels[i] - 1);
        }
        // A negative value leaves the tracker alone, so the store holds no collected rank, which
        // differs from a saved rank of 0.
        if (collected >= 0) {
            model->tracker.SetCollectedRank(collected);
        }
        icons.Load(nlohmann::json::object(), "test");
        _container.BindInstance(model->tracker);
        _container.BindInstance(model->barData);
        _container.BindInstance(model->config);
        _container.BindInstance(economy.Get<project::Rewards::RewardsCollector>());
        _container.BindInstance<project::Rewards::IRewardsViewController>(popups);
        _container.BindInstance(iconsProvider);
        // A single instance, so Manager() returns the same object that the bar is injected with.
        _container.Bind<brevok::CoreUpgrades::CoreUpgradesRewardEntityManager>().AsSingle();
        // Hooked last, so the saves made while the levels and the collected rank were being set
        // are neither logged nor kept in commits.
        store.onSave = [this] { OnCommit(); };
    }

    // The bar from its template, laid out at the saved rank.
    brevok::CoreUpgrades::UICoreUpgradesProgressBarController& MakeBar() {
        // A second call replaces the bar but keeps the model, the store and the container, which
        // is how a test replays a sequence from what was saved.
        if (_barObject != nullptr) {
            platform::DestroyImmediate(*_barObject);
        }
        _barObject = _ui.Instantiate("ui/core_upgrades/progress_bar", _canvas.GetGameObject(), &_container);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and
        // cannot be used in a function that returns a reference.
        EXPECT_NE(_barObject, nullptr);
        _ui.UpdateLayout();
        auto& bar = *_barObject->GetComponent<brevok::CoreUpgrades::UICoreUpgradesProgressBarController>();
        bar.UpdateDataInstantly();
        return bar;
    }

    // Steps frames of 1/60 s, logging what the player sees change: the fill going back ("slide")
    // and a marker's punch ("punch <rank>").
    void Play(double seconds) {
        // The fraction is dropped: 6.0 seconds give 360 frames, and a time shorter than one frame
        // gives none.
        const int frames = static_cast<int>(seconds * 60.0);
        for (int i = 0; i < frames; ++i) {
            Frame();
            const float fill = Fill();
            // The small margin keeps rounding noise from counting as a move back. A slide lasts
            // many frames, so a new entry is added only when the last one is not already "slide".
            if (fill < _lastFill - 1e-4f) {
                if (log.empty() || log.back() != "slide") {
                    log.push_back("slide");
                }
            }
            _lastFill = fill;
            for (const auto& marker : Manager().AllRewards()) {
                auto* view = marker.Entity();
                const bool punching = view != nullptr && view->GetTransform().LocalScale().x > 1.001f;
                const std::string entry = "punch " + std::to_string(marker.Rank());
                // A punch also spans many frames. The whole log is searched, so each rank is
                // entered once, at the first frame in which its marker is seen enlarged.
                if (punching && std::find(log.begin(), log.end(), entry) == log.end()) {
                    log.push_back(entry);
                }
            }
        }
    }

    [[nodiscard]] brevok::CoreUpgrades::CoreUpgradesRewardEntityManager& Manager() {
        return _container.Resolve<brevok::CoreUpgrades::CoreUpgradesRewardEntityManager>();
    }
    [[nodiscard]] float Fill() const {
        return _barObject->Find("track/fill")->GetComponent<platform::Image>()->FillAmount();
    }
    [[nodiscard]] std::string Badge() const {
        return _barObject->Find("badge_track/badge/rank")->GetComponent<platform::Text>()->DisplayedText();
    }
    [[nodiscard]] Quenby::Currencies::CurrencyManager& Currencies() {
        return economy.Get<Quenby::Currencies::CurrencyManager>();
    }
    [[nodiscard]] float Amount(const char* currency) { return Currencies().GetCurrency(currency)->Amount(); }
    // Reads what the last save committed, where Amount gives the live balance. The two differ
    // between a grant and its save. A missing key gives -1.
    [[nodiscard]] float Committed(const char* key) const {
        const std::string text = store.committed.GetString(key, "");
        return text.empty() ? -1.0f : std::stof(text);
    }
    [[nodiscard]] int CommittedRank() const {
        return store.committed.GetInt("core_upgrades.last_collected_rank", -1);
    }

    // Every commit: a grant logs "grant <badge> <fill>", and no commit may hold a collected rank
    // whose reward it does not hold.
    void OnCommit() {
        const float hard = Committed("Currency_Hard");
        const float soft = Committed("Currency_Soft");
        // Needs a bar, because Badge and Fill read its objects. A commit that changes just the
        // rank adds no log entry but is still kept in commits below.
        if (hard != _committedHard || soft != _committedSoft) {
            char fill[16];
            std::snprintf(fill, sizeof fill, "%.2f", Fill());
            log.push_back("grant " + Badge() + " " + fill);
            _committedHard = hard;
            _committedSoft = soft;
        }
        commits.push_back({CommittedRank(), hard, soft});
    }

    struct Commit {
        int rank;
        float hard;
        float soft;
    };

    // The order of these members matters: the economy is built over the store, the popups over the
    // log, and the icons provider over the two icon members.
    skins_testing::CommitTrackingStore store;
    skins_testing::GameEconomyRig economy{store};
    std::unique_ptr<BarModel> model;
    std::vector<std::string> log;
    std::vector<Commit> commits;
    LoggingRewardsView popups{log};
    project::Rewards::RewardsIconsConfig icons;
    NoSkinIcons skinIcons;
    project::Rewards::RewardsIconsProvider iconsProvider{icons, skinIcons, nullptr};
    platform::GameObject* _barObject = nullptr;
    float _lastFill = 0.0f;
    // Differs from the -1 that stands for a missing balance, so the first commit after Model
    // counts as a change and logs a grant.
    float _committedHard = -2.0f;
    float _committedSoft = -2.0f;
};

}  // namespace core_upgrades_bar_testing
