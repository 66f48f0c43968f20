// Silences the music while a full-screen ad plays: when an ad starts it remembers whether the music
// was on and, if so, mutes it; when the ad stops it brings the music back only if it was on. A
// second "stopped" for the same ad changes nothing. The saved setting is never touched.
#pragma once

#include "monetization/ads/core/AdsController.h"
#include "monetization/ads/interstitial/AdsGameSeams.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Modules::Ads {

class AdAudioController final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<Dravik::Ads::AdsController&, IAdsMusicSetting&>;
    AdAudioController(Dravik::Ads::AdsController& advertisement, IAdsMusicSetting& music)
        : _advertisement(advertisement), _music(music) {}
    AdAudioController(const AdAudioController&) = delete;
    AdAudioController& operator=(const AdAudioController&) = delete;

    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnPlayingStatusChanged(bool playing);

    Dravik::Ads::AdsController& _advertisement;
    IAdsMusicSetting& _music;
    bool _restoreMusic = false;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Modules::Ads
