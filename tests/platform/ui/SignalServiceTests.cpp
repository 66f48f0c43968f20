/*
 * Checks that named signals reach their listeners at once or a given number of frames later.
 * Listeners write the signal and the current frame number into a shared journal, so one comparison
 * covers which signals arrived, in what order and when.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"

namespace platform {
namespace {

class SignalServiceTest : public ui_tests::UiFixture {
protected:
    // The lambda keeps the two pointers, not copies of the text, so pass string literals or
    // strings that outlive the subscription.
    void Listen(const char* category, const char* name) {
        _ui.Signals().Subscribe(category, name, [this, category, name] {
            _journal.push_back(std::string(category) + "/" + name + "@" +
                               std::to_string(_stepper.Clock().FrameCount()));
        });
    }
    std::vector<std::string> _journal;
};

TEST_F(SignalServiceTest, RaiseCallsTheListenersOfThatStreamOnly) {
    Listen("Menu", "Open");
    Listen("Menu", "Close");
    Frame();

    _ui.Signals().Raise("Menu", "Open");

    EXPECT_EQ(_journal, (std::vector<std::string>{"Menu/Open@1"}));
    // Asking twice has to give the same stream object, not an equal copy.
    EXPECT_EQ(&_ui.Signals().Stream("Menu", "Open"), &_ui.Signals().Stream("Menu", "Open"));
}

TEST_F(SignalServiceTest, DelayedRaisesHappenThatManyFramesLater) {
    Listen("Game", "Two");
    Listen("Game", "One");
    Listen("Game", "Now");
    Frame();

    // Asked for in the reverse of the order in which they are due. At frame 1, a delay of 0 calls
    // the listener before the function returns, 1 arrives in frame 2 and 2 in frame 3.
    _ui.Signals().RaiseAfterFrames("Game", "Two", 2);
    _ui.Signals().RaiseAfterFrames("Game", "One", 1);
    _ui.Signals().RaiseAfterFrames("Game", "Now", 0);
    EXPECT_EQ(_journal, (std::vector<std::string>{"Game/Now@1"}));
    Frame(3);

    EXPECT_EQ(_journal, (std::vector<std::string>{"Game/Now@1", "Game/One@2", "Game/Two@3"}));
    EXPECT_EQ(_ui.Signals().PendingCount(), 0u);
}

TEST_F(SignalServiceTest, ARaiseAskedBetweenFramesCountsFromTheNextFrame) {
    Listen("Game", "Later");
    _stepper.Step(5);

    _ui.Signals().RaiseAfterFrames("Game", "Later", 1);
    EXPECT_TRUE(_journal.empty());
    Frame();

    // Five frames have run, so a delay of 1 means frame 6.
    EXPECT_EQ(_journal, (std::vector<std::string>{"Game/Later@6"}));
}

TEST_F(SignalServiceTest, AListenerMayAskForAnotherDelayedRaise) {
    int raised = 0;
    _ui.Signals().Subscribe("Loop", "Tick", [&] {
        if (++raised < 3) {
            // Asks for a new raise while the current one is still being delivered. The direct
            // raise counts 1 and the next two frames bring it to 3; the remaining frames must add
            // nothing.
            _ui.Signals().RaiseAfterFrames("Loop", "Tick", 1);
        }
    });

    _ui.Signals().Raise("Loop", "Tick");
    Frame(5);

    EXPECT_EQ(raised, 3);
}

TEST_F(SignalServiceTest, UnsubscribedListenersAreNotCalled) {
    int calls = 0;
    const SubscriptionId id = _ui.Signals().Subscribe("A", "B", [&] { ++calls; });

    _ui.Signals().Unsubscribe("A", "B", id);
    _ui.Signals().Raise("A", "B");

    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace platform
