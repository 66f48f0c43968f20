// The settings popup's single-purpose widgets, each on the node of its button or label:
// UIGdprButton and UIConsentButton (shown only when the consent provider supports that window,
// with "container" and "container/button" parts), UIRestorePurchaseButton (hidden while this build
// cannot restore; a click restores with the placement "settings"), and UIAppVersionLabel ("v{0}"
// filled with the build's pretty version, on its own Text).
#pragma once

#include <string>

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform
namespace Dravik::AppInfo {
class BuildInfoDataProvider;
}

namespace brevok::Menu {

class ISettingsConsent;
class IRestorePurchases;

class UIConsentWindowButton : public platform::Component {
public:
    void Construct(ISettingsConsent& consent) { _consent = &consent; }
    // Shows the button exactly when its window applies.
    void CheckVisibility();

protected:
    void Start() override;
    void OnDestroy() override;
    [[nodiscard]] virtual bool IsSupported(const ISettingsConsent& consent) const = 0;
    virtual void Open(ISettingsConsent& consent) = 0;

private:
    ISettingsConsent* _consent = nullptr;
    platform::Ref<platform::Button> _button;
    platform::SubscriptionId _clicked = 0;
};

class UIGdprButton final : public UIConsentWindowButton {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

protected:
    [[nodiscard]] bool IsSupported(const ISettingsConsent& consent) const override;
    void Open(ISettingsConsent& consent) override;
};

class UIConsentButton final : public UIConsentWindowButton {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

protected:
    [[nodiscard]] bool IsSupported(const ISettingsConsent& consent) const override;
    void Open(ISettingsConsent& consent) override;
};

class UIRestorePurchaseButton final : public platform::Component {
public:
    static constexpr const char* settings = "settings";
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(IRestorePurchases& purchases) { _purchases = &purchases; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    IRestorePurchases* _purchases = nullptr;
    platform::Ref<platform::Button> _restorePurchaseButton;
    platform::SubscriptionId _clicked = 0;
};

class UIAppVersionLabel final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Dravik::AppInfo::BuildInfoDataProvider& buildInfo) { _buildInfo = &buildInfo; }

protected:
    void Start() override;

private:
    Dravik::AppInfo::BuildInfoDataProvider* _buildInfo = nullptr;
    std::string _versionTextFormat = "v{0}";
};

}  // namespace brevok::Menu
