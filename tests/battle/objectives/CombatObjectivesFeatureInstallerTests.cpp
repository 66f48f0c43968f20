// The objectives as the feature installer binds them: its objective installers in their order, the
// visual config handed in, and a service that activates the current type's first runtime and rule.
#include "battle/objectives/CombatObjectivesFeatureInstaller.h"

#include <memory>
#include <string_view>

#include <gtest/gtest.h>

#include "battle/objectives/CombatObjectivesService.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/state/BattleClock.h"
#include "battle/state/GameplayStateController.h"
#include "platform/ui/SignalService.h"
#include "support/TestContainer.h"

namespace brevok::Gameplays {
namespace {

// Stands in the container as the runtime of CAPITAL and does nothing when switched on or off,
// since the test looks at the chosen type and the rule's answer.
class CapitalRuntime final : public BaseCombatObjectiveRuntime {
public:
    using Interfaces = platform::di::Interfaces<ICombatObjectiveRuntime>;
    using Inject = platform::di::Inject<>;
    CapitalRuntime() : BaseCombatObjectiveRuntime(ECombatObjectiveType::CAPITAL) {}

protected:
    void OnActivate() override {}
    void OnDeactivate() override {}
};

// The outcome is a template parameter, so Win and Lose make two distinct rule types that can be
// bound side by side. Both report CAPITAL, which leaves their answer as the one thing that tells
// which of them was chosen.
template <CombatObjectiveOutcome Answer>
class CapitalRule final : public ICombatObjectiveRule {
public:
    using Interfaces = platform::di::Interfaces<ICombatObjectiveRule>;
    using Inject = platform::di::Inject<>;
    [[nodiscard]] ECombatObjectiveType Type() const override { return ECombatObjectiveType::CAPITAL; }
    [[nodiscard]] CombatObjectiveResult Evaluate() override { return {Answer}; }
};

template <CombatObjectiveOutcome Answer>
class CapitalInstaller final : public BaseCombatObjectiveInstaller {
public:
    void InstallBindings(platform::di::Container& container) const override {
        // Both instantiations of the installer bind this same runtime type, while the rule below
        // differs between them. Two objectives of one type therefore compete in the container, and
        // binding order has to settle it.
        container.BindInterfacesAndSelfTo<CapitalRuntime>().AsSingle().NonLazy();
        container.BindInterfacesTo<CapitalRule<Answer>>().AsSingle();
    }
};

class CombatObjectivesFeatureInstallerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::di::Container& container = _test.Container();
        // The dispatcher and the clock are the fixture's own members, bound by instance, so the
        // container hands out these very objects and must be disposed before they are destroyed.
        container.BindInstance(_ui);
        container.BindInstance(_battleClock);
        container.BindInterfacesAndSelfTo<GameplayStateController>().AsSingle();
    }
    // The services go before the dispatcher they listen to.
    void TearDown() override { _test.Container().Dispose(); }

    void Raise(std::string_view name) { _signals.Raise("UI", name); }

    // The order of these members matters: the signals and the battle clock are built from the
    // stepper in _test, and the dispatcher from the signals. Destruction runs the other way, so
    // the container would outlive the dispatcher if TearDown did not dispose it first.
    testing_support::TestContainer _test;
    platform::SignalService _signals{_test.Stepper().Clock()};
    EventUIDispatcher _ui{_signals};
    BattleClock _battleClock{_test.Stepper().Loop()};
};

TEST_F(CombatObjectivesFeatureInstallerTest,
       TheFirstInstalledObjectiveOfTheTypeDecidesAndTheVisualDataIsBound) {
    ObjectiveVisualData capital;
    capital.ObjectiveType = ECombatObjectiveType::CAPITAL;
    capital.Name = "Objectives/Capital/Name";
    // The installer whose rule answers Win comes first and the one answering Lose second. If the
    // later binding took over, IsWin below would be false.
    CombatObjectivesFeatureInstaller({std::make_shared<CapitalInstaller<CombatObjectiveOutcome::Win>>(),
                                      std::make_shared<CapitalInstaller<CombatObjectiveOutcome::Lose>>()},
                                     CombatObjectivesVisualConfig({capital}))
        .InstallBindings(_test.Container());
    platform::di::Container& container = _test.Start();
    // The dispatcher is initialized before the first Raise, so that it is listening when the
    // signals come.
    _ui.Initialize();

    // The type is set before the signals are raised, so the service finds CAPITAL as the current
    // objective when the battle starts.
    container.Resolve<CombatObjectiveRuntimeContext>().SetObjectiveType(ECombatObjectiveType::CAPITAL);
    Raise("CountdownFinished");
    Raise("Started");

    auto& service = container.Resolve<CombatObjectivesService>();
    EXPECT_EQ(service.CurrentObjectiveType(), ECombatObjectiveType::CAPITAL);
    EXPECT_TRUE(service.Evaluate().IsWin()) << "the first installer's rule answers";
    EXPECT_EQ(
        container.Resolve<CombatObjectivesVisualConfig>().GetVisualData(ECombatObjectiveType::CAPITAL).Name,
        "Objectives/Capital/Name");
    _ui.Dispose();
}

}  // namespace
}  // namespace brevok::Gameplays
