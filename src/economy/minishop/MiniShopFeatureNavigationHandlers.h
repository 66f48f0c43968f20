// The handlers of sources that open another feature's popup: quests (NAVIGATE at once), idle
// earning and the lucky wheel (CANCEL when their popup's flow ends), daily operations (its popup's
// own result) and the region rush (CANCEL when its flow ends, NONE at once when it opened nothing).
// Main thread only.
#pragma once

#include "economy/minishop/IMiniShopSourceNavigationHandler.h"
#include "economy/minishop/MiniShopFeatureSeams.h"
#include "platform/di/Inject.h"

namespace brevok::MiniShop {

// Opens a quest collection and finishes straight away: IMiniShopQuests::Show returns nothing and
// takes no callback, so there is no end of flow to wait for.
class MiniShopQuestNavigationHandler final : public IMiniShopSourceNavigationHandler {
public:
    using Interfaces = platform::di::Interfaces<IMiniShopSourceNavigationHandler>;
    using Inject = platform::di::Inject<IMiniShopQuests&>;
    explicit MiniShopQuestNavigationHandler(IMiniShopQuests& quests) : _quests(quests) {}
    // Holds a single id, built on the first call and then shared by every instance.
    [[nodiscard]] const std::vector<std::string>& SourceIds() const override;
    // Data is the quest collection id.
    platform::Task<app::EUIFlowExitReason> NavigateAsync(MiniShopSourceData data) override;

private:
    // Not owned; the quests object has to outlive this handler.
    IMiniShopQuests& _quests;
};

class MiniShopIdleEarningNavigationHandler final : public IMiniShopSourceNavigationHandler {
public:
    using Interfaces = platform::di::Interfaces<IMiniShopSourceNavigationHandler>;
    using Inject = platform::di::Inject<IMiniShopIdleEarning&>;
    explicit MiniShopIdleEarningNavigationHandler(IMiniShopIdleEarning& feature) : _feature(feature) {}
    [[nodiscard]] const std::vector<std::string>& SourceIds() const override;
    platform::Task<app::EUIFlowExitReason> NavigateAsync(MiniShopSourceData data) override;

private:
    // Not owned, and used only when NavigateAsync runs; the handler neither checks availability
    // nor subscribes to its changes.
    IMiniShopIdleEarning& _feature;
};

// Runs the same flow as the idle earning handler. The two feature interfaces add nothing to
// IMiniShopCallbackFeature, but being distinct types they let injection bind a different object to
// each handler.
class MiniShopLuckyWheelNavigationHandler final : public IMiniShopSourceNavigationHandler {
public:
    using Interfaces = platform::di::Interfaces<IMiniShopSourceNavigationHandler>;
    using Inject = platform::di::Inject<IMiniShopLuckyWheel&>;
    explicit MiniShopLuckyWheelNavigationHandler(IMiniShopLuckyWheel& feature) : _feature(feature) {}
    [[nodiscard]] const std::vector<std::string>& SourceIds() const override;
    platform::Task<app::EUIFlowExitReason> NavigateAsync(MiniShopSourceData data) override;

private:
    IMiniShopLuckyWheel& _feature;
};

class MiniShopDailyOperationsNavigationHandler final : public IMiniShopSourceNavigationHandler {
public:
    using Interfaces = platform::di::Interfaces<IMiniShopSourceNavigationHandler>;
    using Inject = platform::di::Inject<IMiniShopDailyOperations&>;
    explicit MiniShopDailyOperationsNavigationHandler(IMiniShopDailyOperations& feature)
        : _feature(feature) {}
    [[nodiscard]] const std::vector<std::string>& SourceIds() const override;
    platform::Task<app::EUIFlowExitReason> NavigateAsync(MiniShopSourceData data) override;

private:
    IMiniShopDailyOperations& _feature;
};

// Has two ways to finish, because Open tells at once whether anything opened. It passes the shared
// Placement key to the feature and leaves the source data unread.
class MiniShopRegionRushNavigationHandler final : public IMiniShopSourceNavigationHandler {
public:
    using Interfaces = platform::di::Interfaces<IMiniShopSourceNavigationHandler>;
    using Inject = platform::di::Inject<IMiniShopRegionRush&>;
    explicit MiniShopRegionRushNavigationHandler(IMiniShopRegionRush& feature) : _feature(feature) {}
    [[nodiscard]] const std::vector<std::string>& SourceIds() const override;
    platform::Task<app::EUIFlowExitReason> NavigateAsync(MiniShopSourceData data) override;

private:
    // Not owned; it receives a completion callback that does not refer back to this handler.
    IMiniShopRegionRush& _feature;
};

}  // namespace brevok::MiniShop
