/*
 * Checks the object that holds the current storage state and the highest state allowed.
 * TrySetState moves within that maximum, while SetCurrentState can move the maximum along with the
 * state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/remote_configs/RemoteConfigsStateProvider.h"

namespace Quenby::RemoteConfigs {
namespace {

TEST(RemoteConfigsStateProvider, StartsAtDefaultAndRefusesStatesAboveTheMaximum) {
    RemoteConfigsStateProvider states;
    std::vector<EStoragesState> raised;
    // Collects raised states in order, so the last check also proves that the refused move to
    // Remote raised nothing.
    states.StateChanged.Subscribe([&](EStoragesState state) { raised.push_back(state); });

    EXPECT_EQ(states.CurrentState(), EStoragesState::Default);
    EXPECT_EQ(states.MaxState(), EStoragesState::Default);

    states.SetMaxState(EStoragesState::Saved);
    EXPECT_TRUE(raised.empty()) << "SetMaxState raises nothing";
    EXPECT_FALSE(states.TrySetState(EStoragesState::Remote));
    EXPECT_EQ(states.CurrentState(), EStoragesState::Default);
    EXPECT_TRUE(states.TrySetState(EStoragesState::Saved));
    EXPECT_EQ(states.CurrentState(), EStoragesState::Saved);
    EXPECT_EQ(raised, std::vector<EStoragesState>{EStoragesState::Saved});
}

TEST(RemoteConfigsStateProvider, SetCurrentStateAsMaximumMovesTheMaximumDownAsWellAsUp) {
    RemoteConfigsStateProvider states;

    states.SetCurrentState(EStoragesState::Remote, true);
    EXPECT_EQ(states.CurrentState(), EStoragesState::Remote);
    // Remote was the maximum. Passing true lowers it to Default, so the later move to Saved is
    // refused.
    states.SetCurrentState(EStoragesState::Default, true);
    EXPECT_EQ(states.MaxState(), EStoragesState::Default);
    EXPECT_FALSE(states.TrySetState(EStoragesState::Saved));

    // With false the maximum stays at Default, so Saved is ignored without an error.
    states.SetCurrentState(EStoragesState::Saved, false);
    EXPECT_EQ(states.CurrentState(), EStoragesState::Default) << "above the maximum without setAsMaxState";
}

}  // namespace
}  // namespace Quenby::RemoteConfigs
