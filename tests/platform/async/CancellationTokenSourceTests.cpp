/*
 * Drives cancellation sources and their tokens through canceling, disposal, linking and timed
 * canceling. A token shares state with its source: callbacks registered on it run inside Cancel,
 * in order, and a registration handle takes its callback away when it is disposed or destroyed.
 * For that reason the tests keep the handles in named locals. Linked sources pass a cancel down
 * from parent to child and not up, and Dispose ends a source without canceling it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "AsyncTest.h"

namespace platform::testing_async {
namespace {

class CancellationTokenSourceTest : public AsyncTest {
protected:
    std::vector<std::string> _calls;
    // The callback owns a copy of name, since it runs after Record has returned; _calls is reached
    // through this and belongs to the fixture, which outlives the sources in a test body.
    std::function<void()> Record(std::string name) {
        return [this, name] { _calls.push_back(name); };
    }
};

TEST_F(CancellationTokenSourceTest, ADefaultTokenNeverCancels) {
    CancellationToken token;

    // A default token belongs to no source, so registering on it is allowed but the callback is
    // not run.
    CancellationRegistration registration = token.Register(Record("never"));

    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_FALSE(token.CanBeCanceled());
    EXPECT_NO_THROW(token.ThrowIfCancellationRequested());
    EXPECT_TRUE(_calls.empty());
}

TEST_F(CancellationTokenSourceTest, CancelRunsCallbacksOnceInRegistrationOrder) {
    CancellationTokenSource source;
    CancellationToken token = source.Token();
    CancellationRegistration first = token.Register(Record("first"));
    CancellationRegistration second = token.Register(Record("second"));

    source.Cancel();
    source.Cancel();

    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(source.IsCancellationRequested());
    EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledError);
    EXPECT_EQ(_calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(CancellationTokenSourceTest, RegisteringOnACanceledTokenRunsAtOnce) {
    CancellationTokenSource source;
    source.Cancel();

    CancellationRegistration registration = source.Token().Register(Record("late"));

    EXPECT_EQ(_calls, (std::vector<std::string>{"late"}));
}

TEST_F(CancellationTokenSourceTest, ADisposedOrDestroyedRegistrationDoesNotRun) {
    CancellationTokenSource source;
    CancellationRegistration disposed = source.Token().Register(Record("disposed"));
    // The optional lets the test destroy this handle at a chosen point, before Cancel.
    std::optional<CancellationRegistration> destroyed = source.Token().Register(Record("destroyed"));
    CancellationRegistration kept = source.Token().Register(Record("kept"));

    disposed.Dispose();
    destroyed.reset();
    source.Cancel();

    EXPECT_EQ(_calls, (std::vector<std::string>{"kept"}));
}

TEST_F(CancellationTokenSourceTest, AThrowingCallbackIsLoggedAndTheRestStillRun) {
    CancellationTokenSource source;
    CancellationRegistration bad = source.Token().Register([] { throw std::runtime_error("bad callback"); });
    CancellationRegistration good = source.Token().Register(Record("good"));

    source.Cancel();

    EXPECT_EQ(_calls, (std::vector<std::string>{"good"}));
    // Stopping the test here on a mismatch keeps back() below from reading an empty list.
    ASSERT_EQ(CountLogged(LogLevel::Exception), 1);
    EXPECT_EQ(_logged.back().text, "CancellationTokenSource->Cancel: bad callback");
}

TEST_F(CancellationTokenSourceTest, ACallbackMayDisposeALaterRegistrationOrItsOwnSource) {
    auto source = std::make_optional<CancellationTokenSource>();
    // Declared ahead of the callback that captures it, and filled in after first is registered, so
    // that Cancel reaches first before later.
    CancellationRegistration later;
    CancellationRegistration first = source->Token().Register([&] {
        _calls.push_back("first");
        later.Dispose();
        // Destroys the source while its own Cancel is still running, so the state being walked
        // must live on without the source object.
        source.reset();
    });
    later = source->Token().Register(Record("later"));
    CancellationToken token = source->Token();

    source->Cancel();

    EXPECT_EQ(_calls, (std::vector<std::string>{"first"}));
    // A canceled token keeps reporting so after its source is gone.
    EXPECT_TRUE(token.IsCancellationRequested());
}

TEST_F(CancellationTokenSourceTest, ALinkedSourceCancelsWhenAnyParentCancels) {
    for (int canceled = 0; canceled < 2; ++canceled) {
        SCOPED_TRACE(canceled);
        CancellationTokenSource parents[2];
        CancellationTokenSource child =
            CancellationTokenSource::CreateLinkedTokenSource({parents[0].Token(), parents[1].Token()});
        bool childCallback = false;
        CancellationRegistration registration = child.Token().Register([&] { childCallback = true; });

        // With canceled = 0 this cancels parents[0], and 1 - 0 picks parents[1] as the one that
        // must stay untouched; the second pass swaps them.
        parents[canceled].Cancel();

        EXPECT_TRUE(child.IsCancellationRequested());
        EXPECT_TRUE(childCallback);
        EXPECT_FALSE(parents[1 - canceled].IsCancellationRequested());
    }
}

TEST_F(CancellationTokenSourceTest, CancelingALinkedSourceLeavesItsParentsAlone) {
    CancellationTokenSource parent;
    CancellationTokenSource child = CancellationTokenSource::CreateLinkedTokenSource({parent.Token()});
    CancellationTokenSource grandchild = CancellationTokenSource::CreateLinkedTokenSource({child.Token()});

    // The middle of the chain is canceled: the grandchild follows, the parent does not.
    child.Cancel();

    EXPECT_FALSE(parent.IsCancellationRequested());
    EXPECT_TRUE(grandchild.IsCancellationRequested());
}

TEST_F(CancellationTokenSourceTest, LinkingToACanceledTokenStartsCanceled) {
    CancellationTokenSource parent;
    parent.Cancel();

    // The default token in the list has no source to link to, so the canceled parent alone decides
    // the result.
    CancellationTokenSource child =
        CancellationTokenSource::CreateLinkedTokenSource({CancellationToken(), parent.Token()});

    EXPECT_TRUE(child.IsCancellationRequested());
}

TEST_F(CancellationTokenSourceTest, DisposeDropsCallbacksAndUnhooksFromParentsWithoutCanceling) {
    CancellationTokenSource parent;
    CancellationTokenSource child = CancellationTokenSource::CreateLinkedTokenSource({parent.Token()});
    CancellationToken childToken = child.Token();
    CancellationRegistration registration = childToken.Register(Record("child"));

    // Cuts both ways in which child could still be canceled, through its parent and by its own
    // Cancel; a callback registered afterwards is not run either.
    child.Dispose();
    parent.Cancel();
    child.Cancel();
    CancellationRegistration afterDispose = childToken.Register(Record("after dispose"));

    EXPECT_FALSE(childToken.IsCancellationRequested());
    EXPECT_TRUE(_calls.empty());
}

TEST_F(CancellationTokenSourceTest, ADestroyedOrReplacedSourceIsDisposed) {
    CancellationTokenSource parent;
    CancellationToken replacedToken;
    CancellationToken destroyedToken;
    CancellationTokenSource replaced = CancellationTokenSource::CreateLinkedTokenSource({parent.Token()});
    replacedToken = replaced.Token();
    {
        CancellationTokenSource destroyed =
            CancellationTokenSource::CreateLinkedTokenSource({parent.Token()});
        destroyedToken = destroyed.Token();
    }

    // Move assignment disposes the linked source held before; the new one has no parent, so
    // canceling parent does not reach it.
    replaced = CancellationTokenSource();
    parent.Cancel();

    EXPECT_FALSE(replacedToken.IsCancellationRequested());
    EXPECT_FALSE(destroyedToken.IsCancellationRequested());
    EXPECT_FALSE(replaced.IsCancellationRequested());
}

TEST_F(CancellationTokenSourceTest, CancelAfterCountsUnscaledTimeAndTheLastCallWins) {
    CancellationTokenSource source;
    _stepper.Clock().SetTimeScale(0.0f);
    source.CancelAfter(0.1);
    // Replaces the 0.1 deadline. At 0.25 seconds the old one would have fired and the new one has
    // not; 0.25 + 0.3 = 0.55 then passes 0.5. With the time scale at 0, scaled time could not have
    // got there.
    source.CancelAfter(0.5);

    _stepper.StepSeconds(0.25);
    EXPECT_FALSE(source.IsCancellationRequested());
    _stepper.StepSeconds(0.3);

    EXPECT_TRUE(source.IsCancellationRequested());
}

TEST_F(CancellationTokenSourceTest, CancelAfterStopsOnDisposeAndCancelsAtOnceForZero) {
    CancellationTokenSource disposed;
    CancellationToken token = disposed.Token();
    disposed.CancelAfter(0.1);
    disposed.Dispose();
    CancellationTokenSource immediate;

    immediate.CancelAfter(0.0);
    // Goes past the 0.1 second deadline, which Dispose must have withdrawn.
    _stepper.StepSeconds(0.2);

    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_TRUE(immediate.IsCancellationRequested());
}

}  // namespace
}  // namespace platform::testing_async
