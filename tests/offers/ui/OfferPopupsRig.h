// The offer system's purchase rig under a headless UI, with a child container holding what the game
// binds for offer popups (OfferUIInstaller, the buttons slot beside it) and a popup spawner that
// builds the popups in code: the
// offer popup (a Popup, its interactable controller, a widget the test closes it with) and the
// "don't miss out" confirmation (with its close and restore buttons). Menu buttons come from the
// shipped templates. Frames step the UI and the offer system together.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../system/OfferPurchaseRig.h"
#include "menu/shell/PopupDISpawnService.h"
#include "offers/system/OfferUIConfig.h"
#include "offers/ui/BaseUIOfferWidget.h"
#include "offers/ui/OfferButtonsSlot.h"
#include "platform/di/ObjectContext.h"
#include "support/HeadlessUi.h"

namespace brevok::OfferSystem::UI {
class UIDoNotMissOutView;
class UIOfferButtonsPresenter;
class UIOfferPopup;
}  // namespace brevok::OfferSystem::UI

namespace offers_tests {

// Closes its popup with the reason the test gives.
class ClosingWidget final : public brevok::OfferSystem::UI::BaseUIOfferWidget {
public:
    void RequestClose(brevok::UIKit::EOfferPopupCloseReason reason) { InvokeClosePopupRequested(reason); }
};

class CodePopups final : public brevok::Menu::IGamePopupDiSpawnService {
public:
    CodePopups(platform::Scene& scene, platform::GameObject& root) : _scene(scene), _root(root) {}

    // Offer popups for every name but the confirmation's and the names in unknown.
    platform::Popup* SpawnPopup(std::string_view popupName, bool withInjection) override;
    platform::Popup* ShowPopup(std::string_view popupName, bool withInjection) override;

    std::vector<std::string> spawned;
    std::vector<std::string> unknown;
    brevok::OfferSystem::UI::UIOfferPopup* lastOfferPopup = nullptr;
    ClosingWidget* lastCloser = nullptr;
    brevok::OfferSystem::UI::UIDoNotMissOutView* lastConfirmation = nullptr;

private:
    platform::Scene& _scene;
    platform::GameObject& _root;
};

class OfferPopupsRig : protected testing_support::HeadlessUi {
public:
    explicit OfferPopupsRig(std::vector<OfferSpec> specs, int maxInARow = 0);
    ~OfferPopupsRig();

    template <class T>
    T& Get() {
        return _offers->Resolve<T>();
    }
    // Steps the UI and the offer system together.
    void Frames(int count = 1);
    // Every tracker satisfied: the offers wait in the queue.
    void Ready();
    // One menu entry of the windows queue.
    void EnterMenu();
    void CloseOfferPopup(brevok::UIKit::EOfferPopupCloseReason reason);
    // Taps the confirmation's restore (false) or close (true) button.
    void AnswerConfirmation(bool shouldClose);
    // The main menu's buttons presenter, made under the canvas and injected from the app's side.
    brevok::OfferSystem::UI::UIOfferButtonsPresenter& MakeButtonsPresenter();
    [[nodiscard]] std::vector<std::string> ShowReasons() const;

    OfferPurchaseRig rig;
    std::unique_ptr<CodePopups> popups;
    brevok::OfferSystem::UI::OfferButtonsSlot slot;
    int windowCompletions = 0;

private:
    std::vector<brevok::OfferSystem::OfferUIConfig> _uiConfigs;
    platform::di::ObjectContext _objects;
    platform::GameObject* _popupRoot = nullptr;
    platform::GameObject* _menuRoot = nullptr;
    std::unique_ptr<platform::di::Container> _offers;
};

}  // namespace offers_tests
