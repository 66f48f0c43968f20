// The game's GO actions: start the current campaign level (possible online, or offline once the
// no-ads purchase is owned) and go to the PvP tab (online, and only once the menu has that tab:
// IQuestsPvpTab). Each announces its availability when the connection, the purchase or the tab
// changes.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "quests/library/model/BaseQuestClickData.h"
#include "quests/library/targets/BaseQuestClickBehaviour.h"

namespace platform {
class ConnectivityCheck;
}
namespace brevok::Gameplays {
class GameStarterService;
}
namespace Dravik::Ads {
class AdsController;
}

namespace brevok::Quests {

// Has no fields of its own; its type is what pairs it with QuestStartGameBehaviour.
class QuestStartGameData final : public Dravik::Quests::BaseQuestClickData {
public:
    [[nodiscard]] std::string GetName() const override { return "Start Game"; }
    // Returns a base pointer, but the object made is a full QuestStartGameData, so the copy keeps
    // its name.
    [[nodiscard]] std::shared_ptr<BaseQuestClickData> Clone() const override {
        return std::make_shared<QuestStartGameData>(*this);
    }
};

// Starts the campaign level for a QuestStartGameData. Changes of availability are announced only
// between Initialize and Dispose, while CanExecute works from construction on, as it reads the
// current state directly.
class QuestStartGameBehaviour final : public Dravik::Quests::BaseQuestClickBehaviour<QuestStartGameData>,
                                      public platform::di::IInitializable,
                                      public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<Dravik::Quests::IQuestClickExecute,
                                                platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<Gameplays::GameStarterService&, platform::ConnectivityCheck&,
                                        Dravik::Ads::AdsController&>;
    QuestStartGameBehaviour(Gameplays::GameStarterService& starter, platform::ConnectivityCheck& connectivity,
                            Dravik::Ads::AdsController& ads)
        : _starter(starter), _connectivity(connectivity), _ads(ads) {}

    void Initialize() override;
    // The handlers capture this, so they have to be dropped before the object goes away.
    void Dispose() override { _subscriptions.Clear(); }
    void Execute(const QuestStartGameData& data) override;
    [[nodiscard]] bool CanExecute(const QuestStartGameData& data) const override;

private:
    // True when connected or when ads are bought; false only when offline without the purchase.
    // Computed anew on each call, with nothing cached.
    [[nodiscard]] bool IsAvailable() const;

    // The three services are borrowed, not owned, and must outlive this object.
    Gameplays::GameStarterService& _starter;
    platform::ConnectivityCheck& _connectivity;
    Dravik::Ads::AdsController& _ads;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Quests

namespace brevok::Quests::StartPvpGame {

// Declared only by name, which is enough for the references here; code that calls it needs the
// full type.
class IQuestsPvpTab;

// Also without fields; it selects QuestStartPvpGameBehaviour by its type.
class QuestStartPvpGameData final : public Dravik::Quests::BaseQuestClickData {
public:
    [[nodiscard]] std::string GetName() const override { return "Start PVP Game"; }
    [[nodiscard]] std::shared_ptr<BaseQuestClickData> Clone() const override {
        return std::make_shared<QuestStartPvpGameData>(*this);
    }
};

// Built like QuestStartGameBehaviour, but with the PvP tab in place of the ads purchase, so owning
// that purchase does not help offline.
class QuestStartPvpGameBehaviour final
    : public Dravik::Quests::BaseQuestClickBehaviour<QuestStartPvpGameData>,
      public platform::di::IInitializable,
      public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<Dravik::Quests::IQuestClickExecute,
                                                platform::di::IInitializable, platform::di::IDisposable>;
    using Inject =
        platform::di::Inject<Gameplays::GameStarterService&, platform::ConnectivityCheck&, IQuestsPvpTab&>;
    QuestStartPvpGameBehaviour(Gameplays::GameStarterService& starter,
                               platform::ConnectivityCheck& connectivity, IQuestsPvpTab& pvpTab)
        : _starter(starter), _connectivity(connectivity), _pvpTab(pvpTab) {}

    // Subscribes without announcing the present state, so a listener has to ask CanExecute for the
    // starting value.
    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }
    void Execute(const QuestStartPvpGameData& data) override;
    [[nodiscard]] bool CanExecute(const QuestStartPvpGameData& data) const override;

private:
    // True only while connected with the tab open. If either is lost, the next announcement
    // carries false.
    [[nodiscard]] bool IsAvailable() const;

    Gameplays::GameStarterService& _starter;
    platform::ConnectivityCheck& _connectivity;
    IQuestsPvpTab& _pvpTab;
    // Holds both subscriptions, to the connection and to the tab, so that Dispose can end them
    // together.
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Quests::StartPvpGame
