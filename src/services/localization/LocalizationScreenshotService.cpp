/*
 * Walks through a list of languages in a coroutine, switching the interface and saving the screen
 * for each. The key press and both request methods end in MakeScreenshots, which lets one pass run
 * at a time and remembers the language to return to. Pass then works across several frames, and
 * its Restore guard undoes the temporary state when it ends. Dispose cancels the token and does
 * that undoing itself for a pass still running.
 */
#include "services/localization/LocalizationScreenshotService.h"

#include <system_error>

#include "platform/async/FrameAwaitables.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keys.h"
#include "platform/render/ScreenCapture.h"
#include "platform/runner/App.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"
#include "services/localization/LocalizationController.h"

namespace Dravik::Localization {
namespace {

// Over everything, the developer panel's own overlays included.
constexpr int CanvasSortOrder = 990;

}  // namespace

LocalizationScreenshotService::LocalizationScreenshotService(LocalizationController& localization,
                                                             IScreenshotBanner& banner, platform::InputSystem& input,
                                                             platform::ScreenCapture& capture, platform::UiSystem& ui,
                                                             platform::SceneManager& scenes, platform::DataFolder* data)
    : _localization(localization),
      _banner(banner),
      _input(input),
      _capture(capture),
      _ui(ui),
      _scenes(scenes),
      _data(data) {}

void LocalizationScreenshotService::LateTick() {
    if (_input.WasKeyPressed(platform::FunctionKey(9))) {
        MakeScreenshots(_localization.GetAllLanguages());
    }
}

LocalizationScreenshotService::~LocalizationScreenshotService() {
    // A suspended pass refers to this service. With the token cancelled, its guard returns before
    // touching any member, also when Dispose was not called.
    _lifetime.Cancel();
}

void LocalizationScreenshotService::Dispose() {
    // Cancelled first, so that the guard of an unwinding pass leaves the state to the lines below.
    _lifetime.Cancel();
    if (_isRunning) {
        // Clearing the flag keeps a second Dispose from switching the language and showing the
        // banner again.
        _isRunning = false;
        _localization.TrySetLanguage(_startLanguage, false);
        _banner.ShowBanner("");
    }
    // The view goes before the canvas that holds its objects.
    _view.reset();
    if (platform::GameObject* canvas = _canvas.Get()) {
        platform::Destroy(*canvas);
    }
}

void LocalizationScreenshotService::MakeScreenshot(const std::string& language) {
    MakeScreenshots({language});
}

void LocalizationScreenshotService::MakeScreenshots(const std::vector<std::string>& languages) {
    // A request made during a pass is dropped, not queued.
    if (_isRunning || languages.empty()) {
        return;
    }
    _isRunning = true;
    // Has to be read before Pass, whose first switch changes what GetCurrentLanguage returns.
    _startLanguage = _localization.GetCurrentLanguage();
    Pass(languages, _lifetime.Token()).Forget();
}

std::filesystem::path LocalizationScreenshotService::Folder() const {
    const std::filesystem::path root = _data != nullptr ? _data->path : std::filesystem::path();
    return root / FolderName;
}

// Builds the overlay on first use and reuses it for later languages and passes until Dispose. The
// canvas reference is kept so that Dispose can destroy it.
UILocalizationScreenshotView* LocalizationScreenshotService::View() {
    if (_view) {
        return _view.get();
    }
    platform::Canvas& canvas =
        _ui.CreateCanvas(_scenes.PersistentScene(), std::string(CanvasName), CanvasSortOrder);
    _canvas = platform::Ref<platform::GameObject>(canvas.GetGameObject());
    platform::GameObject* root = _ui.Instantiate(UILocalizationScreenshotView::TemplateKey, canvas.GetGameObject());
    if (root == nullptr) {
        platform::Log::Error("LocalizationScreenshotService", "View",
                             "the screenshot overlay could not be made; captures go without it");
        return nullptr;
    }
    _view = std::make_unique<UILocalizationScreenshotView>(*root);
    return _view.get();
}

// The list is taken by value so that it lives in the coroutine frame: the temporary list
// MakeScreenshot passes is gone once the pass has suspended and returned to its caller.
platform::Task<> LocalizationScreenshotService::Pass(std::vector<std::string> languages,
                                                     platform::CancellationToken token) {
    // However the pass ends, the language it began in comes back; a pass stopped by Dispose leaves
    // that to Dispose, since the service may be gone by the time the frame unwinds.
    struct Restore {
        LocalizationScreenshotService& service;
        platform::CancellationToken token;
        ~Restore() {
            if (token.IsCancellationRequested()) {
                return;
            }
            // Reads _view directly, since View() would build an overlay only to hide it.
            if (UILocalizationScreenshotView* view = service._view.get()) {
                view->Hide();
            }
            service._banner.ShowBanner("");
            service._localization.TrySetLanguage(service._startLanguage, false);
            // Cleared last: a pass started before the switch back would remember the last captured
            // language as its start.
            service._isRunning = false;
        }
    } restore{*this, token};

    _banner.HideBanner();
    const std::filesystem::path folder = Folder();
    for (const std::string& language : languages) {
        // A name that is not offered costs only its own picture; the pass goes on with the rest.
        if (!_localization.TrySetLanguage(language, false)) {
            platform::Log::Warning("LocalizationScreenshotService", "Pass", "'" + language + "' is not offered");
            continue;
        }
        if (UILocalizationScreenshotView* view = View()) {
            view->Show(language);
        }
        // The switch can fall in the middle of a frame. Moving to the next frame and waiting for
        // its end gives the new texts and the label one full frame to be drawn.
        co_await platform::NextFrame(token);
        co_await platform::WaitEndOfFrame(token);
        std::error_code error;
        // The error_code overload keeps a file system failure from throwing out of the pass, and
        // an existing folder is no error. The capture's callback logs whether the picture was
        // saved.
        std::filesystem::create_directories(folder, error);
        const std::filesystem::path path = folder / ("screenshot_" + language + ".png");
        // The callback owns a copy of the path and does not use the service, so it may run after
        // this loop step has ended.
        _capture.RequestCapture(path, [path](bool saved) {
            if (saved) {
                platform::Log::Info("LocalizationScreenshotService", "Pass",
                                    "Screenshot taken and saved at " + path.string());
            } else {
                platform::Log::Error("LocalizationScreenshotService", "Pass",
                                     "the screenshot could not be saved at " + path.string());
            }
        });
        // The capture is taken once this frame is presented; the next language waits for it.
        co_await platform::NextFrame(token);
    }
}

}  // namespace Dravik::Localization
