// The daily slots over the game's economy and skins (GameEconomyRig) with a routine runner on a
// manual frame stepper and two bonus behaviours (EXTRA_BASE from level 1, PRODUCE_SPEED from 8).
// Slots are handed in as content JSON; the run seed is 7 unless told.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "abilities/bonuses/IBonus.h"
#include "app/project/ProjectRoutinesRunner.h"
#include "economy/store/StoreItemsConfig.h"
#include "economy/store/daily/DailySlotsInstaller.h"
#include "platform/scene/SceneManager.h"
#include "skins/store/DailySlotsSkinsSource.h"
#include "skins/support/GameEconomyRig.h"
#include "support/FrameStepper.h"

namespace daily_slots_testing {

class FakeBonus final : public brevok::Bonuses::IBonus {
public:
    FakeBonus(brevok::Bonuses::EBonusType type, int openFromLevel)
        : _config(brevok::Bonuses::BonusConfigData{type, 1.0f, openFromLevel, 0, false, 0}) {}
    [[nodiscard]] brevok::Bonuses::EBonusType BonusType() const override { return _config.BonusType(); }
    [[nodiscard]] const brevok::Bonuses::BonusConfig& GetBonusConfig() const override { return _config; }
    [[nodiscard]] bool IsActive() const override { return false; }
    [[nodiscard]] int AvailableAmount() const override { return 0; }
    [[nodiscard]] float Modifier() const override { return 1.0f; }
    [[nodiscard]] int PriceInHard() const override { return 0; }
    bool Activate(bool) override { return false; }
    [[nodiscard]] bool IsUnlocked(int levelNumber) const override {
        return levelNumber >= _config.OpenFromLevel();
    }
    [[nodiscard]] bool IsUnlocked(int levelNumber, int& openFromLevel) const override {
        openFromLevel = _config.OpenFromLevel();
        return IsUnlocked(levelNumber);
    }

private:
    brevok::Bonuses::BonusConfig _config;
};

// The daily_slots group of store_items.json with these slots (a JSON array text).
inline std::string DailySlotsJson(const std::string& slots, const std::string& refreshCostType = "ADS") {
    return R"({"daily_slots": {"group_id": "DailySlots", "refresh_cost_type": ")" + refreshCostType +
           R"(", "slots": )" + slots + "}}";
}

class DailySlotsRig {
public:
    DailySlotsRig(platform::ISettingsStore& store, const std::string& storeItemsJson,
                  std::optional<std::uint64_t> seed = 7)
        : economy(std::make_unique<skins_testing::GameEconomyRig>(store)) {
        auto& c = economy->Container();
        c.BindInstance<platform::SceneManager>(*scenes);
        c.Bind<app::ProjectRoutinesRunner>().AsSingle();
        c.Bind<brevok::Bonuses::IBonus>().FromInstance(extraBase);
        c.Bind<brevok::Bonuses::IBonus>().FromInstance(produceSpeed);
        c.BindInterfacesTo<brevok::Skins::DailySlotsSkinsSource>().AsSingle();
        brevok::Store::DailySlotsInstaller(seed).InstallBindings(c);
        _items = brevok::Store::StoreItemsConfig::Load(nlohmann::ordered_json::parse(storeItemsJson), "test");
    }
    // The scenes go first, as in the game: their components still reach the services.
    ~DailySlotsRig() {
        scenes.reset();
        economy.reset();
    }

    // Starts the container with the slots in place.
    void Start() {
        economy->Start();
        auto& daily = Get<brevok::Store::StoreItemsConfig>().DailySlots();
        daily.SetGroupId(_items.DailySlots().GroupId());
        daily.SetRefreshCostType(_items.DailySlots().RefreshCostType());
        daily.SetBalance(_items.DailySlots().Slots());
    }
    template <class T>
    T& Get() {
        return economy->Get<T>();
    }

    testing_support::FrameStepper stepper;
    std::unique_ptr<platform::SceneManager> scenes = std::make_unique<platform::SceneManager>(stepper.Loop());
    FakeBonus extraBase{brevok::Bonuses::EBonusType::EXTRA_BASE, 1};
    FakeBonus produceSpeed{brevok::Bonuses::EBonusType::PRODUCE_SPEED, 8};
    std::unique_ptr<skins_testing::GameEconomyRig> economy;

private:
    brevok::Store::StoreItemsConfig _items;
};

}  // namespace daily_slots_testing
