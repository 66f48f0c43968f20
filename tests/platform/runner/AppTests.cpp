/*
 * Runs the whole app without a window and checks its shutdown and saving. In the first part,
 * components write their hook calls into a shared journal, and the order of the notes shows
 * whether any came after destruction. In the second, the store file is read from disk to see
 * whether a pause, a loss of focus or a quit request flushed it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/NullRenderer.h"
#include "platform/runner/App.h"
#include "platform/runner/PlatformServices.h"
#include "platform/store/SqliteSettingsStore.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

// Global because the container creates the tickers itself and the tests have no place to hand them
// a journal. It is null outside AppTest, and notes are then dropped.
std::vector<std::string>* journal = nullptr;

void Note(const std::string& text) {
    if (journal != nullptr) {
        journal->push_back(text);
    }
}

// A component in the container's tick and dispose hooks, named in its notes.
template <int N>
class Ticker final : public Component,
                     public di::ITickable,
                     public di::ILateTickable,
                     public di::IDisposable {
public:
    void Tick() override { Note("tick " + std::to_string(N)); }
    void LateTick() override { Note("late tick " + std::to_string(N)); }
    void Dispose() override { Note("dispose " + std::to_string(N)); }

protected:
    void OnDestroy() override { Note("destroyed " + std::to_string(N)); }
};

// Everything noted about one ticker after its destruction.
std::vector<std::string> CallsAfterDestruction(const std::vector<std::string>& notes, int n) {
    // The leading space keeps ticker 1 from matching the notes of a ticker 11.
    const std::string suffix = " " + std::to_string(n);
    // A ticker with no destruction note gives an empty result as well, so callers must check for
    // that note separately.
    auto destroyed = std::find(notes.begin(), notes.end(), "destroyed" + suffix);
    std::vector<std::string> after;
    for (auto it = destroyed; it != notes.end(); ++it) {
        if (it != destroyed && it->ends_with(suffix)) {
            after.push_back(*it);
        }
    }
    return after;
}

// The app headless, as the runner builds it, stepped at 60 frames a second.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal = &_journal;
        // The null renderer is attached before the app is built on these services.
        _services.draw.Attach(_services.loop, _null);
        _app = std::make_unique<App>(_services, Options{}, std::filesystem::path(), Assets::DefaultRoot());
    }
    void TearDown() override {
        // The app goes first because its shutdown still writes notes. After a test that has
        // already reset it this does nothing.
        _app.reset();
        journal = nullptr;
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            _services.loop.Step(1.0 / 60.0);
        }
    }

    std::vector<std::string> _journal;
    PlatformServices _services;
    NullRenderer _null{{540, 960}};
    std::unique_ptr<App> _app;
};

TEST_F(AppTest, ShutdownNeverCallsAComponentItHasDestroyed) {
    _app->Project().AddInstaller([](di::Container& container) {
        container.BindInterfacesAndSelfTo<Ticker<1>>().FromNewComponentOnNewGameObject().AsSingle();
        container.BindInterfacesAndSelfTo<Ticker<2>>().FromNewComponentOnNewGameObject().AsSingle();
    });
    _app->Start();
    Step(1);
    // Ticker 2 is destroyed while the app runs and ticker 1 only by the shutdown, which covers
    // both ways out.
    Destroy(_app->Project().GetContainer().Resolve<Ticker<2>>());
    Step(2);
    // One step before and two after the other ticker's destruction, so its removal must not cost
    // this one a tick.
    EXPECT_EQ(std::count(_journal.begin(), _journal.end(), "tick 1"), 3);

    _app.reset();

    // Shutdown destroys the persistent scene's objects before the project container goes.
    EXPECT_NE(std::find(_journal.begin(), _journal.end(), "destroyed 1"), _journal.end());
    EXPECT_EQ(CallsAfterDestruction(_journal, 1), std::vector<std::string>{});
    EXPECT_NE(std::find(_journal.begin(), _journal.end(), "destroyed 2"), _journal.end());
    EXPECT_EQ(CallsAfterDestruction(_journal, 2), std::vector<std::string>{});
}

// Gives an empty string when the file cannot be opened, so a search in it finds nothing.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A saved value sits in the store's journal until a flush writes it into the
// store file; the file's bytes show whether the app flushed.
TEST(AppStoreTest, PauseFocusLossAndQuitFlushTheStore) {
    struct Case {
        const char* name;
        std::function<void(FrameLoop&)> signal;
    };
    const Case cases[] = {
        {"pause", [](FrameLoop& loop) { loop.SetPaused(true); }},
        {"focus lost", [](FrameLoop& loop) { loop.SetFocus(false); }},
        {"quit", [](FrameLoop& loop) { loop.RequestQuit(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the services and the app, so the folder outlives both at the end of the
        // pass.
        testing_support::TempFolder data;
        const std::filesystem::path file = data.Path() / SqliteSettingsStore::FileName;
        PlatformServices services;
        auto app = std::make_unique<App>(services, Options{}, data.Path(), Assets::DefaultRoot());
        app->Store().SetString("progress", "flushed-progress-value");
        app->Store().Save();
        // Save alone must not reach the store file, or the check after the signal would prove
        // nothing.
        ASSERT_EQ(ReadFile(file).find("flushed-progress-value"), std::string::npos);

        c.signal(services.loop);

        // The app is still alive here, so a flush in its destructor cannot make this pass.
        EXPECT_NE(ReadFile(file).find("flushed-progress-value"), std::string::npos);
    }
}

}  // namespace
}  // namespace platform
