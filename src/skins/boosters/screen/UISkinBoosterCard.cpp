/*
 * Presents a skin reward on a revealed card and times its particles. Setup copies the info and
 * derives from it the skin data that feeds the fragment entity, the progress block and the badge.
 * The later steps work on that copy: OnShowStarted arms a countdown for special cards, Update runs
 * it down and plays the particles, and OnShowCompleted starts the progress count. ClearInternal
 * cancels the countdown and stops the particles.
 */
#include "skins/boosters/screen/UISkinBoosterCard.h"

#include "economy/rewards/ui/UICardAnimationController.h"
#include "platform/core/Clock.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "skins/boosters/BoosterSettings.h"
#include "skins/boosters/screen/UINewBadgeIcon.h"
#include "skins/inventory/rewards/UISkinFragmentsProgressBlock.h"
#include "skins/inventory/rewards/UISkinFragmentsRewardEntity.h"

namespace brevok::Boosters {

void UISkinBoosterCard::Register(platform::ComponentRegistry& registry,
                                 platform::di::ComponentInjectors& injectors) {
    auto registration = injectors.Register<UISkinBoosterCard>(registry, "UISkinBoosterCard");
    RegisterFields(registration);
    registration.Field("fragmentsRewardEntity", &UISkinBoosterCard::_fragmentsRewardEntity)
        .Field("progressBlock", &UISkinBoosterCard::_progressBlock)
        .Field("newBadgeIcon", &UISkinBoosterCard::_newBadgeIcon)
        .Field("fx", &UISkinBoosterCard::_fx)
        .Field("fxPlayDelay", &UISkinBoosterCard::_fxPlayDelay);
}

void UISkinBoosterCard::Setup(const BoosterCardInfo& info, BoosterAnimatorSpeedController& speedController) {
    UIBoosterCard::Setup(info, speedController);
    const auto* skin = dynamic_cast<const SkinBoosterCardInfo*>(&info);
    // With no copy held, GetSkinData returns a default value, IsSpecial is false and
    // OnShowCompleted does nothing, so a card of another kind runs none of the skin steps.
    if (skin == nullptr) {
        _cardInfo.reset();
        return;
    }
    _cardInfo = *skin;
    // Has to follow the assignment above, since GetSkinData reads _cardInfo and not the argument.
    const Inventory::SkinData data = GetSkinData();
    if (Inventory::UISkinFragmentsRewardEntity* fragments = _fragmentsRewardEntity.Get()) {
        fragments->Setup(data, skin->Palette, skin->SkinLevel, skin->IncomeFragmentsAmount,
                         skin->CurrentFragmentsAmount(), skin->FragmentsUpgradeAmount);
    }
    if (Inventory::UISkinFragmentsProgressBlock* progress = _progressBlock.Get()) {
        progress->SetValues(data.LevelNumber, skin->IncomeFragmentsAmount, skin->CurrentFragmentsAmount(),
                            data.UpgradePriceData.Fragments);
    }
    if (UINewBadgeIcon* badge = _newBadgeIcon.Get()) {
        // Missing settings count as a disabled badge, which hides it.
        const BoosterSettings* settings = Settings();
        badge->Setup(data.Skin, skin->TotalFragmentsBeforeReward,
                     settings != nullptr && settings->IsNewBadgeEnabled());
    }
}

Inventory::SkinData UISkinBoosterCard::GetSkinData() const {
    if (!_cardInfo) {
        return {};
    }
    Inventory::SkinData data = _cardInfo->SkinData();
    // These fields are overwritten for display, whatever the info's own skin data says: the card
    // presents the skin as owned and below its top level. The change is made on a local copy, so
    // _cardInfo keeps its values.
    data.IsUnlocked = true;
    data.IsMaxLevelReached = false;
    data.LevelNumber = _cardInfo->SkinLevel;
    data.CurrentFragments = _cardInfo->CurrentFragmentsAmount();
    return data;
}

// Needs both the card info and the settings. Lacking either, the card counts as ordinary: it takes
// the default animation and arms no particles.
bool UISkinBoosterCard::IsSpecial() const {
    const BoosterSettings* settings = Settings();
    return _cardInfo && settings != nullptr && settings->IsSpecialRarity(_cardInfo->RarityType);
}

int UISkinBoosterCard::GetCardAnimationType() const {
    return IsSpecial() ? SPECIAL_CARD_ANIMATION_TYPE : DEFAULT_CARD_ANIMATION_TYPE;
}

void UISkinBoosterCard::OnShowStarted() {
    if (IsSpecial()) {
        // A negative delay is raised to 0, because a negative remainder means that nothing is due
        // and the particles would not play. At 0 they play on the next Update.
        _fxDelayRemaining = _fxPlayDelay > 0.0f ? _fxPlayDelay : 0.0f;
    }
}

void UISkinBoosterCard::Update() {
    if (_fxDelayRemaining < 0.0f) {
        return;
    }
    // With a delay of 0.2 and frames of 0.08 seconds the remainder goes 0.12, 0.04, -0.04, so the
    // particles start on the third Update.
    _fxDelayRemaining -= GetScene().Manager().Loop().GetClock().DeltaTime();
    if (_fxDelayRemaining <= 0.0f) {
        // Disarmed explicitly, since a remainder of exactly 0 would pass the test at the top and
        // play the particles again next frame.
        _fxDelayRemaining = -1.0f;
        PlayFx();
    }
}

void UISkinBoosterCard::OnShowCompleted() {
    const BoosterSettings* settings = Settings();
    // The delay and duration of the count come from the settings, so without them the progress
    // block keeps the values given in Setup.
    if (!_cardInfo || settings == nullptr) {
        return;
    }
    if (Inventory::UISkinFragmentsProgressBlock* progress = _progressBlock.Get()) {
        progress->ShowProfitRoutine(_cardInfo->CurrentFragmentsAmount(), _cardInfo->IncomeFragmentsAmount,
                                    _cardInfo->FragmentsUpgradeAmount, settings->DelayBeforeStarCardCounter(),
                                    settings->BoosterCardCounterDuration(), SpeedScaleFactor());
    }
}

void UISkinBoosterCard::ClearInternal() {
    // A clear may come while the delay is still running; without this the particles would start on
    // a card already cleared.
    _fxDelayRemaining = -1.0f;
    StopFx();
}

void UISkinBoosterCard::PlayFx() {
    for (const platform::Ref<platform::GameObject>& fx : _fx) {
        if (platform::GameObject* object = fx.Get()) {
            object->SetActive(false);
            object->SetActive(true);
        }
    }
    // Records that the particles were started, not that they are still visible: it stays true
    // until StopFx, even after a burst has ended by itself.
    _fxPlaying = true;
}

void UISkinBoosterCard::StopFx() {
    for (const platform::Ref<platform::GameObject>& fx : _fx) {
        if (platform::GameObject* object = fx.Get()) {
            object->SetActive(false);
        }
    }
    _fxPlaying = false;
}

}  // namespace brevok::Boosters
