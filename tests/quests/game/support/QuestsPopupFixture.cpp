/*
 * Builds the quests popup, its quest library and a trophy road in one container and gives tests
 * short ways to drive and read them. Start registers the UI components, binds the test plug-ins,
 * starts the container and activates the collections; helpers that resolve services need it to
 * have run. Open and Close go through the popup controller and let time pass. Popup, Switcher and
 * List then walk down from the popup root to the shown panel's items, while Quest, Reward and
 * Complete reach the model behind them.
 */
#include "quests/game/support/QuestsPopupFixture.h"

#include <algorithm>

#include "menu/ui_kit/TooltipSystem.h"
#include "platform/scene/Template.h"
#include "platform/scene/Templates.h"
#include "platform/ui/RectTransform.h"
#include "quests/game/panel/UIQuestContentController.h"
#include "quests/game/ui/QuestCompletePopupController.h"
#include "quests/game/ui/QuestPopupController.h"
#include "quests/game/ui/QuestsUIComponents.h"
#include "quests/library/config/QuestsConfigsAssetInstaller.h"
#include "quests/library/model/QuestWrapper.h"
#include "quests/library/model/QuestsContainer.h"
#include "quests/library/panel/QuestItemSpawner.h"
#include "quests/library/panel/UIQuestItem.h"
#include "quests/library/panel/UIQuestPanelController.h"
#include "quests/library/panel/UIQuestPanelSwitcher.h"
#include "quests/library/panel/UIQuestsPopup.h"
#include "quests/library/systems/BaseQuestModuleInstaller.h"
#include "quests/library/systems/QuestSystemsController.h"
#include "quests/library/systems/QuestsAssetInstaller.h"
#include "quests/library/systems/QuestsStateUpdater.h"
#include "quests/library/targets/QuestClickController.h"
#include "quests/trophy_road/config/TrophyRoadConfigsInstaller.h"
#include "quests/trophy_road/model/TrophyRoadRewardWrapper.h"
#include "quests/trophy_road/model/TrophyRoadRewardsContainer.h"
#include "quests/trophy_road/points/TrophyRoadPointsHandler.h"
#include "quests/trophy_road/points/TrophyRoadPointsService.h"
#include "quests/trophy_road/services/BaseTrophyRoadAssetInstaller.h"
#include "quests/trophy_road/services/TrophyRoadAssetInstaller.h"
#include "quests/trophy_road/view/TrophyRoadComponents.h"

namespace quests_tests {

using namespace Dravik::Quests;

namespace {

// Binding each plug-in under its interfaces and its own type lets the library find it by interface
// while a test resolves the same single instance by class, as Switch and Targets do. NonLazy
// creates them when the container starts, even if nobody has asked for them yet.
class PlugIns final : public BaseQuestModuleInstaller {
public:
    void InstallBindings(platform::di::Container& container) override {
        container.BindInterfacesAndSelfTo<KillBehaviour>().AsSingle().NonLazy();
        container.BindInterfacesAndSelfTo<LoginBehaviour>().AsSingle().NonLazy();
        container.BindInterfacesAndSelfTo<OpenTargetProvider>().AsSingle().NonLazy();
        container.BindInterfacesAndSelfTo<KillClickBehaviour>().AsSingle().NonLazy();
        container.BindInterfacesAndSelfTo<SwitchClickBehaviour>().AsSingle().NonLazy();
        // Bound under the interface alone, so the recorder cannot be resolved by its own type;
        // Analytics() casts for that reason.
        container.Bind<Analytics::IQuestsAnalyticsHandler>().To<RecordingAnalytics>().AsSingle();
    }
};

class Granter final : public TrophyRoad::BaseTrophyRoadAssetInstaller {
public:
    void InstallBindings(platform::di::Container& container) override {
        container.BindInterfacesAndSelfTo<CoinsGranter>().AsSingle();
    }
};

}  // namespace

// The quest has a single condition, the given number of kills, and its description term is built
// from the id: "first" gives "quests/first", the term the completed-quest popup tests look for.
QuestConfig PanelQuest(const std::string& id, int weight, int trophyPoints, int kills,
                       QuestConfig::ClickBehaviours clicks, QuestConfig::Targets targets) {
    return QuestConfig(id, true, weight, trophyPoints, std::move(targets),
                       {std::make_shared<KillData>(kills)}, std::move(clicks),
                       {"quests/go_unavailable_offline"}, {"quests/" + id});
}

// This body runs before the base fixture's members are destroyed, so the popup closes while its
// scene and container still exist. Both checks are needed: a test may end before Start, when no
// controller can be resolved, or with no popup open.
QuestsPopupFixture::~QuestsPopupFixture() {
    if (_container.IsStarted() && Popup() != nullptr) {
        Close();
    }
}

void QuestsPopupFixture::Start(std::vector<QuestsCollectionConfig> collections,
                               std::vector<TrophyRoad::TrophyRoadConfig> roads, bool activate) {
    brevok::Quests::RegisterQuestsUIComponents(_registry, _injectors);
    TrophyRoad::RegisterTrophyRoadComponents(_registry, _injectors);
    std::vector<std::string> ids;
    // The ids are collected now because the collections are moved into the config installer below
    // and can't be read afterwards.
    for (const QuestsCollectionConfig& collection : collections) {
        ids.push_back(collection.Id());
    }
    _container.BindInstance<Dravik::AppInfo::IDateTimeProvider>(_localClock);
    _container.BindInstance(_random);
    _container.Bind<Dravik::Tooltips::TooltipSystem>().AsSingle();
    QuestsConfigsAssetInstaller(QuestsCollectionConfigs(std::move(collections)),
                                std::make_shared<TrophyRoad::TrophyRoadConfigsInstaller>(
                                    TrophyRoad::TrophyRoadConfigs(std::move(roads))))
        .InstallBindings(_container);
    QuestsAssetInstaller({std::make_shared<PlugIns>()}).InstallBindings(_container);
    TrophyRoad::TrophyRoadAssetInstaller({std::make_shared<Granter>()}).InstallBindings(_container);
    _container.BindInterfacesAndSelfTo<brevok::Quests::QuestPopupController>().AsSingle();
    // NonLazy because nothing in this fixture resolves this controller; it has to exist from the
    // container's start to notice quests being completed.
    _container.BindInterfacesAndSelfTo<brevok::Quests::QuestCompletePopupController>().AsSingle().NonLazy();
    _container.Bind<QuestItemSpawner>().AsSingle();
    _container.Start();
    // With activate false the loop runs over an empty list and the collections stay inactive.
    // Activation needs the started container, and follows the order in which the collections were
    // passed.
    for (const std::string& id : activate ? ids : std::vector<std::string>{}) {
        Systems().Activate(id);
    }
}

// Call it after Start, which registers the component types and makes the bindings. The callback
// injects the created components from the fixture's container, so they work with the same services
// as the popup.
platform::GameObject& QuestsPopupFixture::Make(std::string_view templateText) {
    auto parsed = platform::Template::Parse(templateText, "test/quests");
    EXPECT_NE(parsed, nullptr);
    platform::Templates templates(_registry);
    platform::GameObject* made = templates.Instantiate(
        *parsed, _scene, &_canvas.GetGameObject(),
        [this](platform::Component& component) { _injectors.Inject(component, _container); });
    EXPECT_NE(made, nullptr);
    return *made;
}

// An empty id leaves the choice of panel to the popup. The half second lets the opening finish
// before a test reads the panel.
void QuestsPopupFixture::Open(const std::string& collectionId) {
    Controller().Show(collectionId);
    Seconds(0.5);
}

void QuestsPopupFixture::Close() {
    Controller().Hide();
    Seconds(0.5);
}

// Destroyed objects can still be listed under the popup root, so they are passed over; otherwise a
// popup that was just closed could be returned as the open one. Gives null when none is left.
UIQuestsPopup* QuestsPopupFixture::Popup() const {
    for (int i = 0; i < _popupRoot->ChildCount(); ++i) {
        platform::GameObject* child = _popupRoot->GetChild(i);
        if (child != nullptr && !child->IsDestroyed()) {
            if (auto* popup = child->GetComponent<UIQuestsPopup>()) {
                return popup;
            }
        }
    }
    return nullptr;
}

UIQuestPanelSwitcher& QuestsPopupFixture::Switcher() const {
    UIQuestsPopup* popup = Popup();
    EXPECT_NE(popup, nullptr);
    return *popup->PanelSwitcher();
}

UIQuestContentController& QuestsPopupFixture::List() const {
    UIQuestPanelController* panel = Switcher().ActivePanel();
    EXPECT_NE(panel, nullptr);
    auto* list = panel->GetGameObject().GetComponentInChildren<UIQuestContentController>(true);
    EXPECT_NE(list, nullptr);
    return *list;
}

// Items are keyed by quest, and the order of that map says nothing about the list. The order comes
// from the parent's children instead, each matched to an item by address, and children that are no
// item are skipped. With no items there is no first item to take the parent from, hence the early
// return.
std::vector<std::string> QuestsPopupFixture::Order() const {
    std::vector<std::string> ids;
    const auto& items = List().Items();
    if (items.empty()) {
        return ids;
    }
    platform::GameObject* parent = items.begin()->second->GetGameObject().Parent();
    for (int i = 0; i < parent->ChildCount(); ++i) {
        for (const auto& [quest, item] : items) {
            if (&item->GetGameObject() == parent->GetChild(i)) {
                ids.push_back(quest->Id());
            }
        }
    }
    return ids;
}

// Reads positions where Order reads the hierarchy, so the two can differ while items are out of
// place. Negating y makes an ascending sort run from top to bottom: items at y -10 and -120 become
// 10 and 120, and the one at -10 comes first. Equal heights are ordered by id.
std::vector<std::string> QuestsPopupFixture::OrderOnScreen() const {
    std::vector<std::pair<float, std::string>> placed;
    for (const auto& [quest, item] : List().Items()) {
        placed.emplace_back(-platform::RectTransform::Of(item->GetGameObject()).AnchoredPosition().y,
                            quest->Id());
    }
    std::sort(placed.begin(), placed.end());
    std::vector<std::string> ids;
    for (const auto& [y, id] : placed) {
        ids.push_back(id);
    }
    return ids;
}

QuestWrapper& QuestsPopupFixture::Quest(const std::string& collectionId, const std::string& id) {
    for (QuestWrapper* quest : _container.Resolve<QuestsContainer>().GetAllByType(collectionId)) {
        if (quest->Id() == id) {
            return *quest;
        }
    }
    // A wrong id marks the test as failed, but the function still has to return a reference, so it
    // hands back the first quest of all. Later failures in that test may therefore concern another
    // quest.
    ADD_FAILURE() << "no quest " << id << " in " << collectionId;
    return *_container.Resolve<QuestsContainer>().AllQuestWrappers().front();
}

TrophyRoad::TrophyRoadPointsHandler& QuestsPopupFixture::Points(const std::string& collectionId) {
    return _container.Resolve<TrophyRoad::TrophyRoadPointsService>().Get(collectionId);
}

TrophyRoad::TrophyRoadRewardWrapper& QuestsPopupFixture::Reward(const std::string& collectionId,
                                                                const std::string& id) {
    for (TrophyRoad::TrophyRoadRewardWrapper* reward :
         _container.Resolve<TrophyRoad::TrophyRoadRewardsContainer>().Get(collectionId)) {
        if (reward->Id() == id) {
            return *reward;
        }
    }
    // As in Quest, the failure is recorded and the first reward of all collections stands in for
    // the missing one.
    ADD_FAILURE() << "no reward " << id << " in " << collectionId;
    return *_container.Resolve<TrophyRoad::TrophyRoadRewardsContainer>().GetAllRewardWrappers().front();
}

// Forces the state directly and sends no kill, so a quest that needs two kills is completed by one
// call.
void QuestsPopupFixture::Complete(const std::string& collectionId, const std::string& id) {
    States().ChangeQuestStateForce(Quest(collectionId, id), EQuestState::COMPLETED);
}

QuestsStateUpdater& QuestsPopupFixture::States() {
    return _container.Resolve<QuestsStateUpdater>();
}
QuestClickController& QuestsPopupFixture::Clicks() {
    return _container.Resolve<QuestClickController>();
}
QuestSystemsController& QuestsPopupFixture::Systems() {
    return _container.Resolve<QuestSystemsController>();
}
brevok::Quests::QuestPopupController& QuestsPopupFixture::Controller() {
    return _container.Resolve<brevok::Quests::QuestPopupController>();
}
OpenTargetProvider& QuestsPopupFixture::Targets() {
    return _container.Resolve<OpenTargetProvider>();
}
SwitchClickBehaviour& QuestsPopupFixture::Switch() {
    return _container.Resolve<SwitchClickBehaviour>();
}
// The cast holds only because PlugIns binds RecordingAnalytics to this interface; change the two
// together.
RecordingAnalytics& QuestsPopupFixture::Analytics() {
    return static_cast<RecordingAnalytics&>(_container.Resolve<Analytics::IQuestsAnalyticsHandler>());
}

}  // namespace quests_tests
