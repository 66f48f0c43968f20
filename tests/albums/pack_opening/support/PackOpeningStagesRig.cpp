/*
 * Puts pack opening stages, the album screen parts they aim at and reward cards on one canvas,
 * then steps game time in 2 ms frames while logging when each sound was played. BuildScreen comes
 * first, as it calls Build and fills sets and progress; a stage and cards follow, Mark sets the
 * zero of time, and Run or RunUntil advance the clock. Both steppers call Note after each frame,
 * so a logged time is that of the frame in which the sound appeared. Now and the logged times
 * count from the same mark.
 */
#include "albums/pack_opening/support/PackOpeningStagesRig.h"

#include <cmath>
#include <exception>

#include "albums/pack_opening/PackOpeningStagesComponents.h"
#include "albums/pack_opening/cards/UIStickerPackOpenRewardData.h"
#include "albums/pack_opening/duplicates/UIConvertDuplicatesPlayer.h"
#include "albums/pack_opening/unlocked/UIUnlockedCardsPlayer.h"
#include "albums/ui/screen/AlbumsScreenComponents.h"
#include "albums/ui/screen/UIOpenStarsStoreWidget.h"
#include "albums/ui/sets/UIAlbumSetsCollectionWidget.h"
#include "albums/ui/widgets/UIAlbumProgressWidget.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/Templates.h"
#include "platform/ui/RectTransform.h"

namespace pack_opening_testing {
namespace {

// The sets row near the top of the screen and the stars-store button at the top right, as on the
// album screen.
constexpr const char* ScreenParts = R"({"name": "screen", "components": [
  {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}
], "children": [
  {"name": "sets", "components": [
    {"type": "RectTransform", "fields": {"anchoredPosition": [0, 500], "sizeDelta": [1000, 400]}},
    {"type": "HorizontalLayoutGroup", "fields": {"spacing": 10, "childAlignment": "middle-center"}},
    {"type": "UIAlbumSetsCollectionWidget", "fields": {"setCardTemplate": "ui/albums/set_card"}}
  ]},
  {"name": "stars_store", "components": [
    {"type": "RectTransform", "fields": {"anchoredPosition": [400, 850], "sizeDelta": [160, 160]}},
    {"type": "UIOpenStarsStoreWidget", "fields": {"container": ".", "fxTargetPoint": ".", "receiveStarFX": ["stars_store/fx"]}}
  ], "children": [
    {"name": "fx", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [160, 160]}},
      {"type": "CanvasGroup"},
      {"type": "UIAlbumParticleEffect"}
    ]}
  ]}
]})";

// Awaiting the failed task throws its exception again, which is how the text is reached. An
// exception not derived from std::exception is not caught here.
platform::Task<void> CatchInto(platform::Task<void> task, std::string& message) {
    try {
        co_await task;
    } catch (const std::exception& error) {
        message = error.what();
    }
}

}  // namespace

std::string PackOpeningStagesRig::ErrorOf(const platform::Task<void>& task) {
    std::string message;
    if (task.IsFaulted()) {
        // The coroutine has to run through at once, because message is a local passed by reference
        // and read right after. The IsFaulted check keeps unfinished tasks out of this path.
        CatchInto(task, message).Forget();
    }
    return message;
}

PackOpeningStagesRig::PackOpeningStagesRig() {
    // Registered in the constructor so that the component types are known before BuildScreen
    // instantiates templates that name them.
    Albums::UI::RegisterAlbumsScreenComponents(_registry, _injectors);
    PackOpening::UIStickerPackRewardCardItem::Register(_registry, _injectors);
    PackOpening::RegisterPackOpeningStagesComponents(_registry, _injectors);
}

void PackOpeningStagesRig::BuildScreen(const Albums::AlbumRuntimeData& album) {
    Build();
    SetCurrentAlbum(album);
    auto source = platform::Template::Parse(ScreenParts, "test/screen_parts");
    platform::Templates templates(_registry);
    // The stars-store button stays uninjected: the stages need only its target and its feedback.
    platform::GameObject* screen = templates.Instantiate(
        *source, _scene, &_canvas.GetGameObject(), [this](platform::Component& component) {
            if (component.As<Albums::UI::UIOpenStarsStoreWidget>() == nullptr) {
                _injectors.Inject(component, Container());
            }
        });
    // The node names and component types must match ScreenParts, as sets is dereferenced right
    // below.
    sets = screen->Find("sets")->GetComponent<Albums::UI::UIAlbumSetsCollectionWidget>();
    starsButton = screen->Find("stars_store")->GetComponent<Albums::UI::UIOpenStarsStoreWidget>();
    sets->SetData(album);
    progress = Make<Albums::UI::UIAlbumProgressWidget>("ui/albums/progress_bar");
    progress->SetData(album);
    Frame(2);
}

// Each call adds a new presentation node, created inactive, so a stage made earlier stays in the
// scene until its test destroys it.
template <class Stage>
Stage& PackOpeningStagesRig::MakeStage(std::string_view key) {
    // As in the game: the stage sits in the presentation, which is asleep when the album screen
    // hides the stage at once, and wakes when a pack opening shows it.
    platform::GameObject& presentation = _scene.CreateObject("presentation", &_canvas.GetGameObject(), false);
    // Corner anchors with a zero size delta stretch the node over the whole canvas, so the stage
    // is laid out against the full area.
    platform::RectTransform::Of(presentation).SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    platform::RectTransform::Of(presentation).SetSizeDelta({0.0f, 0.0f});
    platform::GameObject* made = _ui.Instantiate(key, presentation, &Container());
    Stage* stage = made != nullptr ? made->GetComponent<Stage>() : nullptr;
    EXPECT_NE(stage, nullptr) << key;
    stage->InstantHide();
    presentation.SetActive(true);
    return *stage;
}

PackOpening::UIUnlockedCardsPlayer& PackOpeningStagesRig::MakeUnlockedStage() {
    return MakeStage<PackOpening::UIUnlockedCardsPlayer>("ui/albums/pack_opening/unlocked_stage");
}

PackOpening::UIConvertDuplicatesPlayer& PackOpeningStagesRig::MakeDuplicatesStage() {
    return MakeStage<PackOpening::UIConvertDuplicatesPlayer>("ui/albums/pack_opening/duplicates_stage");
}

// Both indices are used unchecked against config, so the set and the sticker must exist there. In
// a config of five sets of three, (1, 2) gives sticker set_1_2.
PackOpening::UIStickerPackRewardCardItem* PackOpeningStagesRig::MakeCard(int setIndex, int stickerIndex,
                                                                         glm::vec2 worldPosition,
                                                                         bool duplicate, int stars) {
    const Albums::StickersSetConfig& set = config.StickersSets()[static_cast<std::size_t>(setIndex)];
    const Albums::StickerConfig& sticker = set._stickerConfigs[static_cast<std::size_t>(stickerIndex)];
    platform::GameObject& object = _scene.CreateObject("card_" + sticker.Id(), &_canvas.GetGameObject());
    platform::RectTransform::Of(object).SetSizeDelta({220.0f, 300.0f});
    auto& card = object.AddComponent<PackOpening::UIStickerPackRewardCardItem>();
    PackOpening::UIStickerPackOpenRewardData data;
    data.SetId = set.Id();
    data.StickerConfig = sticker;
    data.StickerRuntimeData = {set.Id(), sticker.Id(), Albums::EStickerRarity::COMMON, true, false};
    // Only this flag marks a duplicate; stars is stored as given, even when duplicate is false.
    data.WasUnlocked = duplicate;
    data.DuplicateStarsAmount = stars;
    card.SetData(data);
    platform::RectTransform::Of(object).SetPosition(worldPosition);
    // The list does not own the cards, which belong to the scene. A test that makes cards in
    // several rounds has to clear it between them.
    cards.push_back(&card);
    return &card;
}

// The stepper's clock runs on across marks, so time is a difference. Before the first Mark it is
// the raw clock time, since _mark starts at 0.
double PackOpeningStagesRig::Now() {
    return _stepper.Clock().Time() - _mark;
}

void PackOpeningStagesRig::Mark() {
    _mark = _stepper.Clock().Time();
    _heard.clear();
    // Moves the cursor past sounds already recorded, for example those of building the screen;
    // otherwise the next step would log them as new.
    _soundsSeen = sounds.played.size();
}

// Goes from the cursor to the end of the record, so each sound is logged once. Sounds played in
// the same frame get the same time.
void PackOpeningStagesRig::Note() {
    for (; _soundsSeen < sounds.played.size(); ++_soundsSeen) {
        _heard.push_back({sounds.played[_soundsSeen], Now()});
    }
}

void PackOpeningStagesRig::Run(double seconds) {
    // Rounds up so that at least the asked time passes: 0.0205 s is 10.25 frames and runs 11. The
    // small subtraction keeps a rounding error just above a whole number from adding a frame.
    const int frames = static_cast<int>(std::ceil(seconds / Dt - 1e-6));
    for (int i = 0; i < frames; ++i) {
        _stepper.Step(1, Dt);
        Note();
    }
}

// A condition that already holds returns without a step. Otherwise done runs once after each frame
// and its Note, so it may read HeardAt and record values as it goes. The limit counts from this
// call, while the result counts from Mark.
double PackOpeningStagesRig::RunUntil(const std::function<bool()>& done, double limit) {
    const double start = Now();
    while (!done()) {
        if (Now() - start > limit) {
            return -1.0;
        }
        _stepper.Step(1, Dt);
        Note();
    }
    return Now();
}

// The times are the unrounded values of Now at the noted frame, so they can be compared exactly
// with times taken inside a RunUntil condition.
std::vector<double> PackOpeningStagesRig::HeardAt(const std::string& key) const {
    std::vector<double> times;
    for (const Heard& heard : _heard) {
        if (heard.key == key) {
            times.push_back(heard.at);
        }
    }
    return times;
}

}  // namespace pack_opening_testing
