#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "platform/runner/App.h"
#include "platform/runner/PlatformServices.h"
#include "platform/store/SqliteSettingsStore.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A saved value sits in the store's journal until a flush writes it into the
// store file; the file's bytes show whether the app flushed.
TEST(AppTest, PauseFocusLossAndQuitFlushTheStore) {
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
        testing_support::TempFolder data;
        const std::filesystem::path file = data.Path() / SqliteSettingsStore::FileName;
        PlatformServices services;
        auto app = std::make_unique<App>(services, Options{}, data.Path(), Assets::DefaultRoot());
        app->Store().SetString("progress", "flushed-progress-value");
        app->Store().Save();
        ASSERT_EQ(ReadFile(file).find("flushed-progress-value"), std::string::npos);

        c.signal(services.loop);

        EXPECT_NE(ReadFile(file).find("flushed-progress-value"), std::string::npos);
    }
}

}  // namespace
}  // namespace platform
