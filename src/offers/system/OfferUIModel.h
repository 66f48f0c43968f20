// What an offer popup, its widgets and a menu button show of one offer: ids, templates, the
// duration end, the offer's machine, and where and how the popup was opened. A plain value; the
// machine belongs to the offer's lifecycle and outlives every model made of it.
#pragma once

#include <string>

#include "app/time/DateTime.h"

namespace brevok::OfferSystem {

class OfferSystemStateMachine;

class OfferUIModel {
public:
    OfferUIModel() = default;
    OfferUIModel(std::string id, std::string iapId, std::string popupName, std::string offerButtonPrefab,
                 bool shouldConfirmOnClose, app::DateTime durationEndTime,
                 OfferSystemStateMachine* stateMachine, std::string sourcePlacement, bool isFirstTimeShown)
        : _id(std::move(id)),
          _iapId(std::move(iapId)),
          _popupName(std::move(popupName)),
          _offerButtonPrefab(std::move(offerButtonPrefab)),
          _shouldConfirmOnClose(shouldConfirmOnClose),
          _durationEndTime(durationEndTime),
          _stateMachine(stateMachine),
          _sourcePlacement(std::move(sourcePlacement)),
          _isFirstTimeShown(isFirstTimeShown) {}

    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] const std::string& IAPId() const { return _iapId; }
    [[nodiscard]] const std::string& PopupName() const { return _popupName; }
    [[nodiscard]] const std::string& OfferButtonPrefab() const { return _offerButtonPrefab; }
    [[nodiscard]] bool ShouldConfirmOnClose() const { return _shouldConfirmOnClose; }
    [[nodiscard]] const app::DateTime& DurationEndTime() const { return _durationEndTime; }
    // Null for a model made without a machine (tests, tools).
    [[nodiscard]] OfferSystemStateMachine* StateMachine() const { return _stateMachine; }
    [[nodiscard]] const std::string& SourcePlacement() const { return _sourcePlacement; }
    [[nodiscard]] bool IsFirstTimeShown() const { return _isFirstTimeShown; }

    void ChangeSourcePlacement(std::string placement) { _sourcePlacement = std::move(placement); }
    void ChangeFirstTimeShownToFalse() { _isFirstTimeShown = false; }

private:
    std::string _id;
    std::string _iapId;
    std::string _popupName;
    std::string _offerButtonPrefab;
    bool _shouldConfirmOnClose = false;
    app::DateTime _durationEndTime;
    OfferSystemStateMachine* _stateMachine = nullptr;
    std::string _sourcePlacement;
    bool _isFirstTimeShown = false;
};

}  // namespace brevok::OfferSystem
