#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <numeric>
#include <optional>
#include <thread>
#include <vector>

#include "app/collections/ListHelper.h"
#include "app/random/RandomExtensions.h"
#include "app/random/RunSeed.h"
#include "platform/async/Async.h"
#include "platform/core/Random.h"
#include "platform/jobs/Jobs.h"
#include "support/FrameStepper.h"

namespace app {
namespace {

constexpr int Frames = 120;
constexpr double Dt = 0.02;
constexpr int SearchEvery = 10;
// A search's result is used this many frames after it starts, like a bot applying its command.
constexpr int SearchLatency = 4;

std::uint64_t Fold(std::uint64_t hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash = (hash ^ bytes[i]) * 0x100000001b3ULL;
    }
    return hash;
}

// A headless battle in miniature that draws from every random source of a run: fighters jitter
// in parallel batches each fixed step, the main thread shuffles and picks with the app's
// generators and the platform's, and a search on a worker shuffles and scores a snapshot.
class Scenario {
public:
    explicit Scenario(platform::FrameLoop& loop) : _positions(2048, 0.0f), _order(32) {
        std::iota(_order.begin(), _order.end(), 0);
        loop.Add(platform::FramePhase::FixedUpdate, [this] { MoveFighters(); });
        loop.Add(platform::FramePhase::Update, [this] { Decide(); });
        loop.Add(platform::FramePhase::EndOfFrame, [this] { _digests.push_back(Digest()); });
    }

    // Waits, between frames, until a started search has run, so its result reaches the main
    // thread before it is due.
    void WaitForSearch() const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (_searchesRun.load() != _searchesStarted && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }

    [[nodiscard]] const std::vector<std::uint64_t>& Digests() const { return _digests; }
    [[nodiscard]] int LateSearches() const { return _lateSearches; }

private:
    void MoveFighters() {
        platform::ParallelFor(_positions.size(), [this](std::size_t begin, std::size_t end) {
            platform::Random& random = platform::Random::ForThisThread();
            for (std::size_t i = begin; i < end; ++i) {
                _positions[i] += random.Range(-1.0f, 1.0f);
            }
        });
    }

    void Decide() {
        ++_frame;
        ListHelper::ShuffleWithoutAllocation(_order);
        _picks += static_cast<std::uint64_t>(RandomExtensions::Range(0, 1000));
        _picks ^= platform::Random::ForThisThread().NextU64();
        if (_frame % SearchEvery == 1) {
            StartSearch().Forget();
        }
        if (_searchDue == _frame) {
            if (_searchResult) {
                _picks ^= *_searchResult;
                _searchResult.reset();
            } else {
                ++_lateSearches;
            }
        }
    }

    platform::Task<> StartSearch() {
        std::vector<float> snapshot(_positions.begin(), _positions.begin() + 64);
        std::vector<int> order = _order;
        _searchDue = _frame + SearchLatency;
        ++_searchesStarted;
        std::atomic<int>& run = _searchesRun;
        // Named first: g++ 12 destroys a lambda temporary with captures in a co_await twice.
        auto search = [snapshot = std::move(snapshot), order = std::move(order),
                       &run](platform::WorkerContext& context) mutable {
            ListHelper::ShuffleWithoutAllocation(order);
            float score = 0.0f;
            for (int index : order) {
                score += snapshot[static_cast<std::size_t>(index)] * context.Generator().Value();
            }
            std::uint64_t result = Fold(0xcbf29ce484222325ULL, order.data(), order.size() * sizeof(int));
            result = Fold(result, &score, sizeof score);
            ++run;
            return result;
        };
        _searchResult = co_await platform::RunOnWorker(std::move(search));
    }

    [[nodiscard]] std::uint64_t Digest() const {
        std::uint64_t hash = 0xcbf29ce484222325ULL;
        hash = Fold(hash, _positions.data(), _positions.size() * sizeof(float));
        hash = Fold(hash, _order.data(), _order.size() * sizeof(int));
        return Fold(hash, &_picks, sizeof _picks);
    }

    std::vector<float> _positions;
    std::vector<int> _order;
    std::uint64_t _picks = 0;
    int _frame = 0;
    int _searchDue = -1;
    int _searchesStarted = 0;
    std::atomic<int> _searchesRun{0};
    std::optional<std::uint64_t> _searchResult;
    int _lateSearches = 0;
    std::vector<std::uint64_t> _digests;
};

class RunSeedTest : public ::testing::Test {
protected:
    // Seeds the way a run with --seed does (the runner, then the composition root) and steps the
    // scenario headless with a fixed frame time; the digest of its state after every frame.
    static std::vector<std::uint64_t> RunWithSeed(std::uint64_t seed) {
        platform::Random::SetGlobalSeed(seed);
        RunSeed::Apply(seed);
        testing_support::FrameStepper stepper;
        Scenario scenario(stepper.Loop());
        for (int frame = 0; frame < Frames; ++frame) {
            stepper.Step(1, Dt);
            scenario.WaitForSearch();
        }
        EXPECT_EQ(scenario.LateSearches(), 0);
        return scenario.Digests();
    }
};

TEST_F(RunSeedTest, OneSeedRepeatsEveryFrameAndAnotherSeedDiffers) {
    const std::vector<std::uint64_t> first = RunWithSeed(42);
    const std::vector<std::uint64_t> second = RunWithSeed(42);
    const std::vector<std::uint64_t> other = RunWithSeed(43);

    ASSERT_EQ(first.size(), static_cast<std::size_t>(Frames));
    ASSERT_EQ(second.size(), first.size());
    for (std::size_t frame = 0; frame < first.size(); ++frame) {
        ASSERT_EQ(first[frame], second[frame]) << "the runs part at frame " << frame;
    }
    ASSERT_EQ(other.size(), first.size());
    for (std::size_t frame = 0; frame < first.size(); ++frame) {
        EXPECT_NE(first[frame], other[frame]) << "frame " << frame;
    }
}

TEST_F(RunSeedTest, TheAppsStreamsAreSeparateAndFollowTheSeed) {
    RunSeed::Apply(5);
    const std::uint64_t shared = RandomExtensions::Generator().NextU64();
    const std::uint64_t lists = ListHelper::Generator().NextU64();
    RunSeed::Apply(5);

    EXPECT_NE(shared, lists);
    EXPECT_EQ(RandomExtensions::Generator().NextU64(), shared);
    EXPECT_EQ(ListHelper::Generator().NextU64(), lists);
}

}  // namespace
}  // namespace app
