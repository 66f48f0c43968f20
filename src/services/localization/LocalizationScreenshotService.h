// Screenshots of the interface in every language, for translators (development runs only). F9
// starts a pass over all offered languages: the banner is hidden, and for each language the
// interface switches to it for the moment (nothing stored, nobody told), the overlay names it, and
// once a whole frame has been drawn in it the screen is saved to "Screenshots/screenshot_" +
// language + ".png" in the data folder. The pass then hides the overlay, shows the banner again and
// switches back to the language it began in, so the player's language is untouched. Ticked after
// each frame; main thread only.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/scene/Ref.h"
#include "services/localization/IScreenshotService.h"
#include "services/localization/UILocalizationScreenshotView.h"

namespace platform {
class GameObject;
class InputSystem;
class SceneManager;
class ScreenCapture;
class UiSystem;
struct DataFolder;
}  // namespace platform

namespace Dravik::Localization {

class LocalizationController;

class LocalizationScreenshotService final : public IScreenshotService,
                                            public platform::di::ILateTickable,
                                            public platform::di::IDisposable {
public:
    static constexpr const char* FolderName = "Screenshots";
    static constexpr std::string_view CanvasName = "LocalizationScreenshotCanvas";

    using Interfaces = platform::di::Interfaces<IScreenshotService, platform::di::ILateTickable,
                                                platform::di::IDisposable>;
    using Inject = platform::di::Inject<LocalizationController&, IScreenshotBanner&, platform::InputSystem&,
                                        platform::ScreenCapture&, platform::UiSystem&, platform::SceneManager&,
                                        platform::DataFolder*>;
    LocalizationScreenshotService(LocalizationController& localization, IScreenshotBanner& banner,
                                  platform::InputSystem& input, platform::ScreenCapture& capture,
                                  platform::UiSystem& ui, platform::SceneManager& scenes,
                                  platform::DataFolder* data);
    ~LocalizationScreenshotService() override;
    LocalizationScreenshotService(const LocalizationScreenshotService&) = delete;
    LocalizationScreenshotService& operator=(const LocalizationScreenshotService&) = delete;

    // F9 starts a pass over every language.
    void LateTick() override;
    // Stops a running pass where it is and removes the overlay.
    void Dispose() override;

    void MakeScreenshot(const std::string& language) override;
    void MakeScreenshots(const std::vector<std::string>& languages) override;

    [[nodiscard]] bool IsRunning() const { return _isRunning; }
    // Where the captures go: "Screenshots" in the data folder (the working folder without one).
    [[nodiscard]] std::filesystem::path Folder() const;

private:
    platform::Task<> Pass(std::vector<std::string> languages, platform::CancellationToken token);
    UILocalizationScreenshotView* View();

    LocalizationController& _localization;
    IScreenshotBanner& _banner;
    platform::InputSystem& _input;
    platform::ScreenCapture& _capture;
    platform::UiSystem& _ui;
    platform::SceneManager& _scenes;
    platform::DataFolder* _data = nullptr;
    platform::Ref<platform::GameObject> _canvas;
    std::unique_ptr<UILocalizationScreenshotView> _view;
    platform::CancellationTokenSource _lifetime;
    std::string _startLanguage;
    bool _isRunning = false;
};

}  // namespace Dravik::Localization
