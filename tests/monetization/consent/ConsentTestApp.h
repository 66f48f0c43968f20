// The consent module on a real app for tests: platform services stepped by hand (1/60 s frames),
// the app's SQLite store in a temporary data folder (kept across restarts of the app), the
// shipped assets and UI, and fakes for the web, the connectivity check, the device clock and its
// locale, bound before the consent installer.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/info/IDateTimeProvider.h"
#include "monetization/consent/ConsentAssetInstaller.h"
#include "monetization/consent/IInternetReachability.h"
#include "monetization/consent/UserConsentManager.h"
#include "monetization/consent/VexmarConsentsProvider.h"
#include "platform/net/WebRequests.h"
#include "platform/render/NullRenderer.h"
#include "platform/runner/App.h"
#include "platform/runner/PlatformServices.h"
#include "platform/sdk/ConsentFormSdk.h"
#include "platform/sdk/DeviceLocale.h"
#include "platform/ui/Button.h"
#include "platform/ui/FindPart.h"
#include "support/TaskValue.h"
#include "support/TempFolder.h"

namespace consent_tests {

using testing_support::CopyInto;
using testing_support::ValueOf;

// Answers by URL; an unknown URL or one marked never stays pending until aborted.
class FakeWebRequests final : public platform::IWebRequests {
public:
    struct Answer {
        platform::HttpsResponse response;
        bool never = false;
    };
    std::map<std::string, Answer> answers;
    int sent = 0;

    void Answer200(const std::string& url, std::string body) {
        platform::HttpsResponse response;
        response.outcome = platform::HttpsOutcome::Ok;
        response.status = 200;
        response.body = std::move(body);
        answers[url] = {response, false};
    }
    void Fail(const std::string& url) {
        platform::HttpsResponse response;
        response.outcome = platform::HttpsOutcome::Failed;
        response.error = "no connection";
        answers[url] = {response, false};
    }
    void Never(const std::string& url) { answers[url] = {{}, true}; }

    std::unique_ptr<platform::IWebRequest> Get(std::string_view url, std::chrono::milliseconds) override {
        ++sent;
        auto found = answers.find(std::string(url));
        auto request = std::make_unique<Request>();
        request->url = std::string(url);
        if (found != answers.end() && !found->second.never) {
            request->response = found->second.response;
            request->done = true;
        }
        return request;
    }

private:
    struct Request final : platform::IWebRequest {
        std::string url;
        platform::HttpsResponse response;
        bool done = false;
        [[nodiscard]] const std::string& Url() const override { return url; }
        [[nodiscard]] bool IsDone() const override { return done; }
        [[nodiscard]] const platform::HttpsResponse& Response() const override { return response; }
        void Abort() override {
            if (!done) {
                response.outcome = platform::HttpsOutcome::Cancelled;
                done = true;
            }
        }
    };
};

class FakeReachability final : public Kelvo::IInternetReachability {
public:
    bool reachable = true;
    [[nodiscard]] bool IsInternetReachable() const override { return reachable; }
};

class FakeDates final : public Dravik::AppInfo::IDateTimeProvider {
public:
    app::DateTime now = app::DateTime::FromParts(2026, 5, 20, 12, 0, 0, 0, app::DateTimeKind::Utc);
    [[nodiscard]] app::DateTime Now() const override { return now; }
};

class FakeLocale final : public platform::DeviceLocale {
public:
    platform::DeviceLocaleInfo locale{"en", "US"};
    [[nodiscard]] platform::DeviceLocaleInfo Current() const override { return locale; }
    bool OpenLink(std::string_view) override { return true; }
};

// Fakes outlive every app made on them, so a test can restart the app with the same folder.
struct ConsentFakes {
    FakeWebRequests web;
    FakeReachability reachability;
    FakeDates dates;
    FakeLocale locale;
    platform::ConsentFormSdkOptions sdkOptions;
};

class ConsentTestApp {
public:
    ConsentTestApp(ConsentFakes& fakes, const std::filesystem::path& dataFolder) {
        _services.scheduler.Install();
        _services.draw.MainCamera().SetScreenSize({1080.0f, 1920.0f});
        _services.input.SetScreenSize({1080.0f, 1920.0f});
        _services.input.Attach(_services.loop);
        _services.draw.Attach(_services.loop, _renderer);
        _app = std::make_unique<platform::App>(_services, platform::Options{}, dataFolder,
                                               platform::Assets::DefaultRoot());
        _app->Project().AddInstaller([&fakes, this](platform::di::Container& container) {
            container.Bind<platform::IWebRequests>().FromInstance(fakes.web);
            container.Bind<Kelvo::IInternetReachability>().FromInstance(fakes.reachability);
            container.Bind<Dravik::AppInfo::IDateTimeProvider>().FromInstance(fakes.dates);
            container.Bind<platform::DeviceLocale>().FromInstance(fakes.locale);
            container.Bind<platform::ConsentFormSdk>().AsSingle().FromFactory(
                [&fakes, this](platform::di::Container& c) {
                    return std::make_unique<platform::ConsentFormSdk>(
                        c.Resolve<platform::FrameLoop>(), c.Resolve<platform::ISettingsStore>(), &_app->Ui(),
                        &_app->Scenes().PersistentScene(), fakes.sdkOptions);
                });
            Dravik::Consents::ConsentAssetInstaller(
                std::make_shared<Dravik::Consents::VexmarConsentAssetInstaller>())
                .InstallBindings(container);
        });
        _app->Start();
    }
    ~ConsentTestApp() { _app.reset(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            _services.loop.Step(1.0 / 60.0);
        }
    }
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }

    template <class T>
    T& Resolve() {
        return _app->Project().GetContainer().Resolve<T>();
    }
    Dravik::Consents::VexmarConsentsProvider& Provider() {
        return Resolve<Dravik::Consents::VexmarConsentsProvider>();
    }
    Kelvo::UserConsentManager& Manager() { return Resolve<Kelvo::UserConsentManager>(); }
    platform::ConsentFormSdk& Sdk() { return Resolve<platform::ConsentFormSdk>(); }
    platform::ISettingsStore& Store() { return _app->Store(); }
    platform::App& App() { return *_app; }

    // The GDPR window's accept button, or null when no window shows.
    platform::Button* GdprAccept() {
        platform::GameObject* canvas = _app->Scenes().PersistentScene().Find("GdprCanvas");
        platform::GameObject* window = canvas == nullptr ? nullptr : canvas->Find("GDPRWindow");
        if (window == nullptr || window->IsDestroyed()) {
            return nullptr;
        }
        return platform::FindPart<platform::Button>(*window, "panel/accept");
    }

private:
    platform::PlatformServices _services;
    platform::NullRenderer _renderer;
    std::unique_ptr<platform::App> _app;
};

}  // namespace consent_tests
