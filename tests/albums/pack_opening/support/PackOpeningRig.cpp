/*
 * Builds the album screen with its pack-opening services and gives tests short ways to run and
 * inspect the flow. BuildWith sets the configuration and bindings, then the album and the queue,
 * and makes the screen last, so that the screen finds its data in place when it is first shown.
 * StartFlow wraps the widget's flow in Watch, which turns its ending into a plain FlowOutcome. The
 * node helpers look below `presentation`, while SavedAlbum and SavedQueue read the committed store
 * and not the services' memory.
 */
#include "albums/pack_opening/support/PackOpeningRig.h"

#include <nlohmann/json.hpp>

#include "albums/core/analytics/AlbumActionAnalytics.h"
#include "albums/core/analytics/AlbumsAnalyticsService.h"
#include "albums/core/analytics/AlbumsItemReceiveAnalytics.h"
#include "albums/core/analytics/AlbumsMetaProgressionAnalytics.h"
#include "albums/core/analytics/StickerActionAnalytics.h"
#include "albums/core/config/AlbumsConfigProvider.h"
#include "albums/core/currency/AlbumStarsCurrencyProvider.h"
#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/data/AlbumsPrefsProvider.h"
#include "albums/core/packs/AlbumStickersPackStyleProvider.h"
#include "albums/core/packs/AlbumsStickerPackProvider.h"
#include "albums/core/packs/AlbumsStickerPackQueueStorage.h"
#include "albums/core/packs/AlbumsStickerPackRewardsGenerator.h"
#include "albums/core/packs/AlbumsStickerPackRewardsIssueService.h"
#include "albums/core/packs/AlbumsStickerRuntimeDataResolver.h"
#include "albums/core/window/AlbumsCompletedAlbumController.h"
#include "albums/core/window/AlbumsCompletedStickerSetController.h"
#include "albums/core/window/IAlbumsPopupController.h"
#include "albums/pack_opening/PackOpeningComponents.h"
#include "albums/pack_opening/PackOpeningStagesComponents.h"
#include "albums/pack_opening/cards/UIStickerPackRewardCardItem.h"
#include "albums/pack_opening/flow/UIOpenNextWidget.h"
#include "albums/pack_opening/unpack/UIUnpackCardsPlayer.h"
#include "albums/ui/screen/AlbumsPopupsModuleInstaller.h"
#include "albums/ui/screen/AlbumsScreenComponents.h"
#include "albums/ui/screen/UIOpenStarsStoreWidget.h"
#include "albums/ui/sets/UIAlbumSetsCollectionWidget.h"
#include "albums/ui/widgets/UIAlbumProgressWidget.h"
#include "app/info/IDateTimeProvider.h"
#include "economy/rewards/RewardSeams.h"
#include "economy/rewards/RewardsCollector.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "menu/shell/BackButtonWrapper.h"
#include "menu/shell/HideByBackButtonService.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/View.h"
#include "services/analytics/events/MetaProgressionAnalytics.h"
#include "services/vibrations/VibrationsController.h"
#include "skins/boosters/PityTimerProvider.h"

namespace pack_opening_testing {

// The range has equal ends, so a pack gives exactly `rolls` rolls. Each rarity adds one reward
// row, and repeating a rarity adds another row for it.
Albums::StickersPackGenData MakePack(std::string id, std::vector<Albums::EStickerRarity> rows, int rolls) {
    Albums::StickersPackGenData pack;
    pack.Id = std::move(id);
    pack.StyleId = "style";
    pack.RollsAmountRange = {rolls, rolls};
    for (Albums::EStickerRarity rarity : rows) {
        pack.Rewards.push_back({rarity, false, {1, 1}, {1, 0}});
    }
    return pack;
}

// Awaits the task and records how it ended, so that a failing flow does not throw into the test.
// The outcome is held by reference and must outlive the returned task.
platform::Task<void> Watch(platform::Task<void> task, FlowOutcome& outcome) {
    try {
        // Cancellation is caught ahead of the general handler, so it sets `canceled` and leaves
        // `error` empty.
        co_await task;
    } catch (const platform::OperationCanceledError&) {
        outcome.canceled = true;
    } catch (const std::exception& error) {
        outcome.error = error.what();
    }
    // Set last, so that a test that sees `done` can already rely on the other two fields.
    outcome.done = true;
}

PackOpeningRig::PackOpeningRig() {
    Albums::UI::RegisterAlbumsScreenComponents(_registry, _injectors);
    PackOpening::RegisterPackOpeningComponents(_registry, _injectors);
    PackOpening::RegisterPackOpeningStagesComponents(_registry, _injectors);
}

// The two services are disposed in the reverse order of their initialization, and only if
// BuildWith got that far. A test that used BuildBare alone has nothing to undo here.
PackOpeningRig::~PackOpeningRig() {
    if (_backActionWired) {
        Get<brevok::Menu::HideByBackButtonService>().Dispose();
        Get<brevok::Menu::BackButtonWrapper>().Dispose();
    }
}

// Its fatal assertions leave only this method, so a test goes on after a failed build with some of
// the pointers unset.
void PackOpeningRig::BuildWith(const Albums::AlbumRuntimeData& album,
                               std::vector<Albums::StickersPackGenData> packs,
                               std::vector<std::string> packIds) {
    configs.StickersPacksDataContainers().SetBalance(std::move(packs));
    // Stars per duplicate by rarity: a second copy of a rare is worth 5, of a common 1.
    configs.StickersDuplicatesConfig().SetBalance({{Albums::EStickerRarity::COMMON, 1},
                                                   {Albums::EStickerRarity::UNCOMMON, 2},
                                                   {Albums::EStickerRarity::RARE, 5}});
    // The bindings are added before BuildBare, because the services are fetched from the container
    // right after it.
    platform::di::Container& c = Container();
    c.Bind<Dravik::Analytics::MetaProgressionAnalytics>().AsSingle();
    c.Bind<Albums::StickerActionAnalytics>().AsSingle();
    c.Bind<Albums::AlbumsItemReceiveAnalytics>().AsSingle();
    c.Bind<Albums::AlbumsMetaProgressionAnalytics>().AsSingle();
    c.Bind<Albums::AlbumsAnalyticsService>().AsSingle();
    c.Bind<Albums::AlbumsStickerRuntimeDataResolver>().AsSingle();
    c.Bind<Albums::AlbumsStickerPackRewardsGenerator>().AsSingle();
    c.Bind<Albums::AlbumsStickerPackRewardsIssueService>().AsSingle();
    c.Bind<Albums::AlbumsStickerPackProvider>().AsSingle();
    c.Bind<Albums::AlbumsCompletedStickerSetController>().AsSingle();
    c.Bind<Albums::AlbumsCompletedAlbumController>().AsSingle();
    Albums::UI::AlbumsPopupsModuleInstaller().InstallBindings(c);
    BuildBare();
    // The widgets' rig binds the back button's services without their hooks: the presentation's
    // back action needs them connected.
    Get<brevok::Menu::BackButtonWrapper>().Initialize();
    Get<brevok::Menu::HideByBackButtonService>().Initialize();
    // Tells the destructor that both services are connected and have to be disposed.
    _backActionWired = true;
    SetCurrentAlbum(album);
    // The rules were seen before, so showing the screen goes straight to its completion check.
    Get<Albums::AlbumsPrefsProvider>().MarkInfoAsShown(true);
    Get<Albums::AlbumsStickerPackProvider>().Initialize();
    auto& queue = Get<Albums::AlbumsStickerPackQueueStorage>();
    for (const std::string& packId : packIds) {
        // An id may be queued more than once: {"rares", "rares"} means two packs of the same type,
        // opened one after the other.
        queue.Add(packId, true, false);
    }

    platform::View* screenView = Make<platform::View>("ui/albums/album_screen");
    ASSERT_NE(screenView, nullptr);
    screen = &screenView->GetGameObject();
    screenView->Show(true);
    // The nodes of the flow are looked up below this one, so it has to be found first.
    presentation = screen->Find("pack_opening");
    ASSERT_NE(presentation, nullptr);
    widget = presentation->GetComponent<PackOpening::UIOpenNextWidget>();
    unpack = presentation->Find("presentation/unpack")->GetComponent<PackOpening::UIUnpackCardsPlayer>();
    sets = screen->Find("sets")->GetComponent<Albums::UI::UIAlbumSetsCollectionWidget>();
    progress = screen->Find("header/progress_slot/progress_widget")
                   ->GetComponent<Albums::UI::UIAlbumProgressWidget>();
    starsStore = screen->Find("top/stars_store")->GetComponent<Albums::UI::UIOpenStarsStoreWidget>();
    ASSERT_NE(widget, nullptr);
    ASSERT_NE(unpack, nullptr);
    Frame();
}

// Enough for tests that need the services and not the album screen. Each haptic is stored with its
// time, so a test can check when it was played as well as which one.
void PackOpeningRig::BuildBare() {
    Build();
    _rig->haptics.onHaptic = [this](Dravik::Vibrations::EVibrationId id) {
        haptics.push_back({static_cast<int>(id), Now()});
    };
}

PackOpening::UIStickerPackRewardCardItem* PackOpeningRig::MakeCard(
    const PackOpening::UIStickerPackOpenRewardData& record) {
    auto* card = Make<PackOpening::UIStickerPackRewardCardItem>("ui/albums/pack_opening/reward_card");
    if (card == nullptr) {
        // Only a non-fatal failure can be raised here, as GoogleTest's ASSERT macros need a
        // function returning void. The caller gets null and has to stop by itself.
        ADD_FAILURE() << "no reward card template";
        return nullptr;
    }
    card->Setup(Get<Dravik::Vibrations::VibrationsController>());
    card->SetData(record);
    return card;
}

// Builds a card record without opening a pack. Record(1, 0, RARE, true, 5) gives set "set_1",
// sticker "set_1_0" and title key "Albums/Stickers/set_1_0". The duplicate flag fills both state
// flags of the sticker as well as WasUnlocked, while the stars are stored as given, even for a new
// sticker.
PackOpening::UIStickerPackOpenRewardData Record(int set, int sticker, Albums::EStickerRarity rarity,
                                                bool duplicate, int stars) {
    const std::string setId = "set_" + std::to_string(set);
    const std::string stickerId = setId + "_" + std::to_string(sticker);
    PackOpening::UIStickerPackOpenRewardData record;
    record.SetId = setId;
    record.StickerConfig = {stickerId, "Albums/Stickers/" + stickerId, "images/ui/star.png"};
    record.StickerRuntimeData = {setId, stickerId, rarity, duplicate, duplicate};
    record.WasUnlocked = duplicate;
    record.DuplicateStarsAmount = stars;
    return record;
}

void PackOpeningRig::StartFlow() {
    // The album is copied into a member, so the object handed to the flow stays alive while the
    // flow runs across frames.
    flowAlbum = Get<Albums::AlbumsCurrentRuntimeDataController>().CurrentRuntimeData();
    // Reset before the flow starts, since Watch writes into it and an early ending would otherwise
    // be wiped out.
    outcome = {};
    flow = Watch(widget->OpenNextPackFlowAsync(flowAlbum, *sets, *progress, *starsStore, {}), outcome);
}

// Finds a node by its path below the presentation, which must be set. For an unknown path it
// reports a failure and returns the presentation itself, because a reference cannot be empty and
// the test should go on to its end.
platform::GameObject& PackOpeningRig::Node(std::string_view path) {
    platform::GameObject* node = presentation != nullptr ? presentation->Find(path) : nullptr;
    if (node == nullptr) {
        ADD_FAILURE() << "no node " << path;
        return *presentation;
    }
    return *node;
}

bool PackOpeningRig::IsShown(std::string_view path) {
    // A node that is active itself but sits under a hidden parent does not count as shown.
    return Node(path).ActiveInHierarchy();
}

bool PackOpeningRig::Tap(std::string_view path) {
    platform::GameObject& node = Node(path);
    platform::Button* button = node.GetComponent<platform::Button>();
    // The checks run from left to right, so a hidden node or one without a button is never clicked
    // and gives false. Otherwise the result is the button's own answer.
    return node.ActiveInHierarchy() && button != nullptr && button->Click();
}

std::vector<PackOpening::UIStickerPackRewardCardItem*> PackOpeningRig::LiveCards() {
    std::vector<PackOpening::UIStickerPackRewardCardItem*> cards;
    // A destroyed presentation has no cards, so tests may ask after setting the pointer to null.
    if (presentation == nullptr) {
        return cards;
    }
    for (auto* card : presentation->GetComponentsInChildren<PackOpening::UIStickerPackRewardCardItem>(true)) {
        // Destroyed cards can still be found in the tree, so they are left out here.
        if (!card->GetGameObject().IsDestroyed()) {
            cards.push_back(card);
        }
    }
    return cards;
}

// Parses the text last committed to the store. The parser throws on empty text, so an album must
// have been saved before the call.
Albums::AlbumRuntimeData PackOpeningRig::SavedAlbum() {
    const std::string text = store.committed.GetString(Albums::AlbumsPrefsProvider::PrefsKeys::runtime);
    return nlohmann::ordered_json::parse(text).at("CurrentAlbumRuntimeData").get<Albums::AlbumRuntimeData>();
}

std::vector<std::string> PackOpeningRig::SavedQueue() {
    const std::string text =
        store.committed.GetString(Albums::AlbumsPrefsProvider::PrefsKeys::stickers_packs);
    // No saved text means that no queue was written, which counts as an empty one; the parser
    // would throw on it.
    if (text.empty()) {
        return {};
    }
    return nlohmann::ordered_json::parse(text).get<Albums::AlbumsStickerPackQueueStorage::SaveData>().PackIds;
}

}  // namespace pack_opening_testing
