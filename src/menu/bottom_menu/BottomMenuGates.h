// What the bottom menu asks of features built elsewhere: whether core upgrades are on (and from
// which level), whether the albums feature is on and has a current album, and whether a pending
// interstitial shows before a tab opens. The stand-ins answer "off" and "none" until those
// features land; their installers bind the real ones in place of these.
#pragma once

#include <functional>
#include <string_view>

#include "platform/di/Inject.h"

namespace brevok::BottomMenu {

class ICoreUpgradesConfigWrapper {
public:
    virtual ~ICoreUpgradesConfigWrapper() = default;
    [[nodiscard]] virtual bool IsEnabled() const = 0;
    [[nodiscard]] virtual int AvailableFromLevel() const = 0;
};

class IAlbumsTabSource {
public:
    virtual ~IAlbumsTabSource() = default;
    [[nodiscard]] virtual bool IsEnabled() const = 0;
    [[nodiscard]] virtual bool IsAlbumAvailable() const = 0;
    [[nodiscard]] virtual int GetAvailableFromLevel() const = 0;
};

class IShowInterstitialOnLevelLoadService {
public:
    virtual ~IShowInterstitialOnLevelLoadService() = default;
    // Calls completed once, after a pending interstitial has shown or at once.
    virtual void RequestShowWindow(std::function<void()> completed, std::string_view placement) = 0;
};

class CoreUpgradesOff final : public ICoreUpgradesConfigWrapper {
public:
    using Interfaces = platform::di::Interfaces<ICoreUpgradesConfigWrapper>;
    [[nodiscard]] bool IsEnabled() const override { return false; }
    [[nodiscard]] int AvailableFromLevel() const override { return 0; }
};

class AlbumsOff final : public IAlbumsTabSource {
public:
    using Interfaces = platform::di::Interfaces<IAlbumsTabSource>;
    [[nodiscard]] bool IsEnabled() const override { return false; }
    [[nodiscard]] bool IsAlbumAvailable() const override { return false; }
    [[nodiscard]] int GetAvailableFromLevel() const override { return 0; }
};

class NoPendingInterstitial final : public IShowInterstitialOnLevelLoadService {
public:
    using Interfaces = platform::di::Interfaces<IShowInterstitialOnLevelLoadService>;
    void RequestShowWindow(std::function<void()> completed, std::string_view) override { completed(); }
};

}  // namespace brevok::BottomMenu
