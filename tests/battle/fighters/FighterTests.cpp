#include "battle/fighters/Fighter.h"

#include <vector>

#include <gtest/gtest.h>

#include "battle/fighters/IFighterView.h"

namespace brevok::Gameplays {
namespace {

class RecordingFighterView final : public IFighterView {
public:
    void SetPositionAndRotation(glm::vec2, float) override {}
    void SetVisibleByModifier(bool isVisible, float) override { visibility.push_back(isVisible); }
    void ResetSkillEffects() override { ++resets; }
    void SetBerserkerActive(bool) override {}
    void SetCarnageActive(bool) override {}
    void SetSpeedUpActive(bool) override {}
    void SetFreezeActive(bool) override {}

    std::vector<bool> visibility;
    int resets = 0;
};

class FighterTest : public ::testing::Test {
protected:
    void Start(int pathPoints = 4) {
        std::vector<glm::vec2> path(static_cast<std::size_t>(pathPoints), glm::vec2{1.0f, 2.0f});
        _fighter.OnTakenFromPool();
        _fighter.Initialize(app::PlayerType::Second, 3, nullptr, path, nullptr);
        _fighter.Activate();
    }

    RecordingFighterView _view;
    Fighter _fighter{0.25f, &_view};
};

TEST_F(FighterTest, DiesOnceAndOnlyWhileActive) {
    int deaths = 0;
    _fighter.Died.Subscribe([&](Fighter&, app::PlayerType) { ++deaths; });
    _fighter.Die(app::PlayerType::Player);
    EXPECT_EQ(deaths, 0);

    _fighter.Activate();
    _fighter.Die(app::PlayerType::Player);
    _fighter.Die(app::PlayerType::Player);

    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(_fighter.Data().IsDied);
}

TEST_F(FighterTest, AFourPointPathIsDoneOnTheFourthMark) {
    Start(4);

    std::vector<bool> results;
    for (int i = 0; i < 4; ++i) {
        results.push_back(_fighter.MarkAsReachedDestination());
    }

    EXPECT_EQ(results, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(_fighter.RemainingPathPoints(), 0);
}

TEST_F(FighterTest, InitializingScalesTheRadiusStartsAtThePathAndAnnouncesTheAmount) {
    std::vector<std::pair<int, int>> changes;
    _fighter.AmountChanged.Subscribe(
        [&](Fighter&, int amount, int old) { changes.emplace_back(amount, old); });
    _fighter.SetScale(2.0f);

    Start();
    _fighter.SetAmount(5);

    EXPECT_FLOAT_EQ(_fighter.Data().CollisionRadius, 0.5f);
    EXPECT_EQ(_fighter.Data().Position2D, glm::vec2(1.0f, 2.0f));
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{3, 0}, {5, 3}}));
}

TEST_F(FighterTest, HidingTwiceFadesOnce) {
    Start();
    _view.visibility.clear();

    _fighter.SetVisibleByModifier(false, 0.3f);
    _fighter.SetVisibleByModifier(false, 0.3f);

    EXPECT_EQ(_view.visibility, std::vector<bool>{false});
}

TEST_F(FighterTest, AReusedFighterForgetsTheDeathListenersOfItsLastLife) {
    Start();
    int oldDeaths = 0;
    std::vector<const char*> order;
    _fighter.Died.Subscribe([&](Fighter&, app::PlayerType) { ++oldDeaths; });
    _fighter.Despawned.Subscribe([&](Fighter&) { order.push_back("despawned"); });
    _fighter.Cleared.Subscribe([&](IImpactable&) { order.push_back("cleared"); });
    _fighter.OnReturnedToPool();

    Start();
    _fighter.Die(app::PlayerType::Player);

    EXPECT_EQ(oldDeaths, 0);
    EXPECT_EQ(order, (std::vector<const char*>{"despawned", "cleared"}));
    EXPECT_TRUE(_fighter.IsVisibleByModifier());
}

}  // namespace
}  // namespace brevok::Gameplays
