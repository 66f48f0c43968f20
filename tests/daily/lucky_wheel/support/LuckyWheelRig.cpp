/*
 * Builds the wheel's services over one store and takes them down again, so a test can play a day,
 * end the run and start the next. Build makes each service from those before it, then initializes
 * currency, tickets and reset in that order; Dispose and Release undo this backwards. The configs,
 * store, scene, runner and random source live outside that cycle and carry over between builds.
 * Restart cuts the store down to its committed values before building. Advance moves the clock and
 * then steps frames so that timers can react.
 */
#include "daily/lucky_wheel/support/LuckyWheelRig.h"

#include <gtest/gtest.h>

#include "economy/currencies/CurrenciesAnalyticsBridge.h"
#include "economy/currencies/CurrencySavesStorage.h"
#include "economy/rewards/RewardsEntitiesProvider.h"

namespace lucky_wheel_testing {

LuckyWheelRewardConfig SoftSector(std::string id, int weight, int amount, bool isJackpot) {
    return {std::move(id), weight, isJackpot,
            project::Rewards::RewardDataList{
                std::make_shared<project::Rewards::CurrencyRewardData>("Soft", amount)}};
}

LuckyWheelRewardsConfig EightSectors(int pitySpinsCount, int count) {
    std::vector<LuckyWheelRewardConfig> sectors;
    // The last index is the jackpot: with count 8 that is s7, and a count of 1 leaves the jackpot
    // alone with weight 0.
    for (int i = 0; i < count; ++i) {
        const bool isJackpot = i == count - 1;
        sectors.push_back(SoftSector("s" + std::to_string(i), isJackpot ? 0 : 1, 10, isJackpot));
    }
    return {std::move(sectors), pitySpinsCount, 3};
}

LuckyWheelRig::LuckyWheelRig() {
    // Set once here and not in Build, so a test can change the ladder and build again without
    // losing its change.
    spins._claimSteps = {{app::ECostType::FREE, 5}, {app::ECostType::ADS, 3}};
    auto operation = scenes.LoadSceneAsync("main_menu", [](platform::Scene&) {});
    // The load is asynchronous, so the loop is stepped before the scene is taken from the
    // operation.
    stepper.Step();
    scene = operation->GetScene();
    runner = std::make_unique<app::SceneRoutinesRunner>(*scene);
}

LuckyWheelRig::~LuckyWheelRig() {
    Dispose();
    Release();
}

// The flag makes a repeated call harmless. Restart disposes and releases, then Build calls Dispose
// again when the service pointers are already null.
void LuckyWheelRig::Dispose() {
    if (!_initialized) {
        return;
    }
    _initialized = false;
    reset->Dispose();
    tickets->Dispose();
    currency->Dispose();
}

// Releases in the exact reverse of Build, because later services are constructed over earlier
// ones. The economy goes last, as the reset, order, tickets, view and rewards services were given
// parts of it.
void LuckyWheelRig::Release() {
    transaction.reset();
    rewards.reset();
    view.reset();
    pity.reset();
    pityData.reset();
    order.reset();
    reset.reset();
    resetData.reset();
    tickets.reset();
    dailyData.reset();
    currency.reset();
    wheelManager.reset();
    wheelFactory.reset();
    wheelCurrencies.reset();
    economy.reset();
}

void LuckyWheelRig::Build() {
    // The time has to be read before Release destroys the economy that holds the clock. After
    // Restart the economy is already gone, so the time comes from startTime, which Restart has
    // updated.
    const app::DateTime now = economy != nullptr ? economy->dateTime.now : startTime;
    Dispose();
    Release();
    economy = std::make_unique<skins_testing::GameEconomyRig>(store);
    economy->dateTime.now = now;
    economy->Start();
    wheelCurrencies = std::make_unique<Quenby::Currencies::CurrenciesConfigs>(
        Quenby::Currencies::CurrenciesConfigs::Load(nlohmann::ordered_json::parse(R"({"currencies": [
            {"type": "Wheel_Spin", "default_amount": 0}]})"),
                                                    "wheel rig"));
    wheelFactory = std::make_unique<Quenby::Currencies::CurrenciesFactory>(*wheelCurrencies, store);
    wheelManager = std::make_unique<Quenby::Currencies::CurrencyManager>(*wheelCurrencies, *wheelFactory);
    currency = std::make_unique<WheelSpinsCurrencyController>(*wheelManager, spins);
    dailyData = std::make_unique<WheelTicketsDailyDataProvider>(store);
    tickets = std::make_unique<WheelTicketsDailyService>(
        spins, *currency, *dailyData, economy->Get<Quenby::Currencies::CurrenciesAnalyticsBridge>(), store);
    resetData = std::make_unique<WheelSpinsFreeResetDataProvider>(store);
    reset =
        std::make_unique<WheelSpinsFreeResetService>(spins, *resetData, *runner, *tickets, economy->dateTime);
    // The random source is a rig member that Build does not recreate, so its sequence continues
    // across rebuilds. The order and rewards services draw from the same one.
    order = std::make_unique<LuckyWheelRewardsDailyOrderService>(rewardsConfig, spins, store,
                                                                 economy->dateTime, nullptr, &random);
    pityData = std::make_unique<LuckyWheelPityDataProvider>(store);
    pity = std::make_unique<LuckyWheelPityService>(rewardsConfig, *pityData, store);
    view = std::make_unique<LuckyWheelRewardsViewProvider>(
        economy->rewardsView, economy->Get<project::Rewards::RewardsEntitiesProvider>());
    rewards = std::make_unique<LuckyWheelRewardsService>(
        *order, *view, economy->Get<project::Rewards::RewardsCollector>(), *pity, &random);
    transaction = std::make_unique<LuckyWheelSpinTransaction>(*currency, *tickets, *rewards, *view, store);
    // Runs once all services exist. The reset service comes last because a reset missed while
    // closed happens at the start and gives the tickets service its claims back.
    currency->Initialize();
    tickets->Initialize();
    reset->Initialize();
    _initialized = true;
}

void LuckyWheelRig::Restart() {
    if (economy != nullptr) {
        startTime = economy->dateTime.now;
    }
    Dispose();
    Release();
    // Only what was committed survives the kill; every key the wheel and its rewards write is text.
    std::vector<std::pair<std::string, std::string>> kept;
    // A key missing from this list is lost on Restart even if it was committed, so a newly saved
    // value has to be added here.
    for (const char* key :
         {"lucky.wheel.tickets_daily_data", "lucky.wheel.spins_free_timeout_time",
          "lucky.wheel_daily_order_reset_time", "lucky.wheel_daily.order_json", "lucky.wheel.pity_data",
          "Currency_Wheel_Spin", "Currency_Soft", "Currency_Hard"}) {
        // Skipping absent keys keeps them absent, where copying them would store a text that was
        // not there before.
        if (store.committed.HasKey(key)) {
            kept.emplace_back(key, store.committed.GetString(key));
        }
    }
    // The committed values were copied out first, since the wipe and the save below replace the
    // committed side as well.
    store.DeleteAll();
    for (const auto& [key, value] : kept) {
        store.SetString(key, value);
    }
    store.Save();
    Build();
}

int LuckyWheelRig::Soft() {
    return static_cast<int>(
        economy->Get<Quenby::Currencies::CurrencyManager>().GetCurrency("Soft")->Amount());
}

int LuckyWheelRig::CommittedTickets() const {
    return static_cast<int>(
        Quenby::Currencies::CurrencySavesStorage::ReadSaved(store.committed, "Currency_Wheel_Spin", 0.0));
}

double LuckyWheelRig::CommittedSoft() const {
    return Quenby::Currencies::CurrencySavesStorage::ReadSaved(store.committed, "Currency_Soft", -1.0);
}

void LuckyWheelRig::Advance(double seconds) {
    app::DateTime later;
    ASSERT_TRUE(economy->dateTime.now.TryAddTicks(
        static_cast<std::int64_t>(seconds * app::DateTime::TicksPerSecond), later));
    // The clock jumps in full before the first frame, and at most 3 seconds of frames follow:
    // Advance(3600) moves the time by an hour but steps 3 seconds.
    economy->dateTime.now = later;
    stepper.StepSeconds(std::min(seconds, 3.0), 0.25);
}

}  // namespace lucky_wheel_testing
