/*
 * Runs the speaking panel: its text, its animation and its place on the screen. ActivateStep
 * stores the step, places and shows the panel and starts the animation; the text changes only when
 * an event from that animation arrives, and Update then reveals it character by character. While a
 * step shows the panel, Update also tests whether buildings have come under it and moves it if
 * another place is better. Construct has to run before a step can animate or be placed, and Awake
 * before there is a panel or any place for it.
 */
#include "battle/tutorials/UILevelTutorialTeacherWidget.h"

#include <algorithm>
#include <array>

#include <glm/geometric.hpp>

#include "battle/buildings/Building.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/Assets.h"
#include "platform/core/Clock.h"
#include "platform/core/Utf8.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/loop/FrameLoop.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/Rect.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/View.h"

namespace brevok::Gameplays {

namespace {

// A building's look around its position, in world units per unit of its scale: the disc and the
// counter bar under it.
constexpr float LookRadius = 0.8f;

// Finds the point of the rectangle nearest to the disc's centre and compares distances. For a
// rectangle from (0, 0) to (100, 50) and a centre at (110, 25), the nearest point is (100, 25), 10
// away: a radius of 15 covers, while a radius of 10 only touches and does not count.
bool Covers(const platform::Rect& rect, const UILevelTutorialTeacherWidget::ScreenDisc& disc) {
    const glm::vec2 nearest = glm::clamp(disc.Center, rect.min, rect.Max());
    return glm::distance(nearest, disc.Center) < disc.Radius;
}

int CoveredCount(const platform::Rect& rect,
                 std::span<const UILevelTutorialTeacherWidget::ScreenDisc> discs) {
    return static_cast<int>(
        std::count_if(discs.begin(), discs.end(), [&rect](const auto& disc) { return Covers(rect, disc); }));
}

}  // namespace

void UILevelTutorialTeacherWidget::Register(platform::ComponentRegistry& registry,
                                            platform::di::ComponentInjectors& injectors) {
    injectors.Register<UILevelTutorialTeacherWidget>(registry, "UILevelTutorialTeacherWidget");
}

// Defined here because the header only forward-declares Animator, and the unique_ptr needs the
// full type to delete it.
UILevelTutorialTeacherWidget::~UILevelTutorialTeacherWidget() = default;

void UILevelTutorialTeacherWidget::Construct(platform::Assets& assets, platform::FrameLoop& loop,
                                             platform::Clock& clock, platform::DrawQueue& draw) {
    _clock = &clock;
    _draw = &draw;
    std::shared_ptr<const platform::AnimatorController> controller;
    // Without the asset the controller stays null and the animator is still created, so the other
    // methods need no separate path.
    if (auto asset = assets.Load(AnimatorKey)) {
        controller = platform::AnimatorController::Parse(asset->Bytes(), AnimatorKey);
    }
    _teacherAnimator = std::make_unique<platform::Animator>(controller);
    _teacherAnimator->Attach(loop, true);
    // Stays off until a step with a teacher turns it on.
    _teacherAnimator->SetEnabled(false);
    _animationEvent = _teacherAnimator->AnimationEvent.Subscribe(
        [this](std::string_view name) { OnTeacherAnimationEventHandled(std::string(name)); });
    // Captures the address of the member, not the node it holds now, so a figure that Awake sets
    // later is moved too. The binding must not outlive this widget.
    platform::Ref<platform::GameObject>* figure = &_figure;
    _teacherAnimator->BindProperty("bob", [figure](float value) {
        if (platform::GameObject* node = figure->Get()) {
            if (auto* rect = node->GetComponent<platform::RectTransform>()) {
                // The animation drives the height only; the horizontal position stays as the
                // layout has it.
                rect->SetAnchoredPosition({rect->AnchoredPosition().x, value});
            }
        }
    });
}

void UILevelTutorialTeacherWidget::Awake() {
    platform::GameObject& root = GetGameObject();
    _uiContainer = platform::Ref<platform::View>(platform::FindPart<platform::View>(root, "container"));
    _descriptionText =
        platform::Ref<platform::Text>(platform::FindPart<platform::Text>(root, "container/text"));
    _figure = platform::Ref<platform::GameObject>(root.Find("container/figure"));
    if (platform::Button* skip = platform::FindPart<platform::Button>(root, "container/skip")) {
        _skipButton = platform::Ref<platform::Button>(skip);
        _skipClicked = skip->Clicked.Subscribe([this] { OnSkipButtonClicked(); });
    }
    if (platform::GameObject* slots = root.Find("slots")) {
        // Child order becomes the order of preference in ChooseSlot. Children without a
        // RectTransform are left out, so indices count the collected places and not the children.
        for (int i = 0; i < slots->ChildCount(); ++i) {
            platform::GameObject* slot = slots->GetChild(i);
            if (auto* rect = slot != nullptr ? slot->GetComponent<platform::RectTransform>() : nullptr) {
                _slots.emplace_back(rect);
            }
        }
    }
}

void UILevelTutorialTeacherWidget::OnDestroy() {
    if (platform::Button* skip = _skipButton.Get()) {
        skip->Clicked.Unsubscribe(_skipClicked);
    }
    if (_teacherAnimator) {
        // The handler captures this widget, and the loop would otherwise go on driving the
        // animator.
        _teacherAnimator->AnimationEvent.Unsubscribe(_animationEvent);
        _teacherAnimator->Detach();
    }
}

void UILevelTutorialTeacherWidget::Activate() {
    // Cleared before the typewriter stops, so that stopping it cannot bring the previous text back
    // in full.
    _fullText.clear();
    StopTypewriter();
    ShowTyped();
    SetAnimatorEnabled(false);
}

void UILevelTutorialTeacherWidget::ActivateStep(const LevelTutorialStepData& step) {
    // Keeps a copy, because the text is read later, when the animation's event arrives, and the
    // buildings are read in every placing.
    _currentStepData = step;
    platform::View* container = _uiContainer.Get();
    _isPlacing = false;
    if (!step.IsShowTeacher) {
        if (container != nullptr) {
            container->Hide();
        }
        return;
    }
    _isPlacing = true;
    // Placed before it is shown, so the panel does not appear at the previous step's place first.
    // Passing false ignores the place held so far and chooses afresh.
    PlaceContainer(false);
    if (container != nullptr) {
        container->Show();
    }
    SetAnimatorEnabled(true);
    if (_teacherAnimator) {
        // A skip during the previous step may have left the speed at 10.
        _teacherAnimator->SetSpeed(1.0f);
        _teacherAnimator->Play(AnimationsKeys::IDLE);
    }
}

void UILevelTutorialTeacherWidget::OnTeacherAnimationEventHandled(const std::string& name) {
    if (name == AnimationsKeys::READY_TO_CHANGE_TEXT) {
        ChangeTextToCurrent();
    } else if (name == AnimationsKeys::FINISH) {
        SetAnimatorEnabled(false);
    }
}

void UILevelTutorialTeacherWidget::ChangeTextToCurrent() {
    platform::Text* text = _descriptionText.Get();
    if (text == nullptr) {
        return;
    }
    text->SetTerm(_currentStepData.DescriptionLocalizedString);
    // Read back after the term is set, to get the text as displayed; it has to happen before
    // ShowTyped replaces that text with the typed part, which is empty at first.
    _fullText = text->DisplayedText();
    _typed = 0.0f;
    _typing = true;
    ShowTyped();
}

void UILevelTutorialTeacherWidget::OnSkipButtonClicked() {
    if (_teacherAnimator) {
        _teacherAnimator->SetSpeed(10.0f);
    }
    if (_typing) {
        _typed = static_cast<float>(_fullText.size());
        // Cleared before ShowTyped, since ShownText gives the whole text only when typing is over.
        _typing = false;
        ShowTyped();
    }
}

void UILevelTutorialTeacherWidget::FinishStep(const LevelTutorialStepData&, bool hideTeacher) {
    if (hideTeacher) {
        _isPlacing = false;
        if (platform::View* container = _uiContainer.Get()) {
            container->Hide();
        }
    }
}

// Without animation the panel and the animator keep their state; only placing and typing end. Hide
// is the call that removes the panel at once.
void UILevelTutorialTeacherWidget::Finish(bool animated) {
    _isPlacing = false;
    StopTypewriter();
    if (animated) {
        if (platform::View* container = _uiContainer.Get()) {
            container->Hide();
        }
        SetAnimatorEnabled(false);
    }
}

void UILevelTutorialTeacherWidget::Hide() {
    _isPlacing = false;
    if (platform::View* container = _uiContainer.Get()) {
        container->Hide(true);
    }
    SetAnimatorEnabled(false);
}

void UILevelTutorialTeacherWidget::Update() {
    // The camera may still be on its way to the stage when a step starts.
    if (_isPlacing) {
        PlaceContainer(true);
    }
    if (!_typing || _clock == nullptr) {
        return;
    }
    // Unscaled time keeps the text typing at the same speed when the game's time is slowed or
    // stopped.
    _typed += CharactersPerSecond * _clock->UnscaledDeltaTime();
    // The size is in bytes and _typed counts characters. A text never has more characters than
    // bytes, so typing cannot end before the last character is out. Ninety plain ASCII characters
    // take 90 / 45 = 2 seconds.
    if (_typed >= static_cast<float>(_fullText.size())) {
        _typing = false;
    }
    ShowTyped();
}

void UILevelTutorialTeacherWidget::StopTypewriter() {
    if (_typing) {
        _typed = static_cast<float>(_fullText.size());
        _typing = false;
        ShowTyped();
    }
}

void UILevelTutorialTeacherWidget::ShowTyped() {
    if (platform::Text* text = _descriptionText.Get()) {
        text->SetText(ShownText());
    }
}

std::string UILevelTutorialTeacherWidget::ShownText() const {
    if (!_typing) {
        return _fullText;
    }
    // The fraction is dropped and the character count turned into a byte length, so a multi-byte
    // character is never cut in half. For "né", a _typed of 1.9 shows "n" and 2.0 shows both
    // characters, which are three bytes.
    return _fullText.substr(0, platform::utf8::PrefixBytes(_fullText, static_cast<std::size_t>(_typed)));
}

void UILevelTutorialTeacherWidget::SetAnimatorEnabled(bool enabled) {
    if (_teacherAnimator) {
        _teacherAnimator->SetEnabled(enabled);
    }
}

int UILevelTutorialTeacherWidget::ChooseSlot(std::span<const platform::Rect> slots,
                                             std::span<const ScreenDisc> discs, int current) {
    if (slots.empty()) {
        return -1;
    }
    const bool holdsOne = current >= 0 && current < static_cast<int>(slots.size());
    if (holdsOne && CoveredCount(slots[static_cast<std::size_t>(current)], discs) == 0) {
        return current;
    }
    // The search starts from the held place and only a strictly smaller count replaces it, so ties
    // do not make the panel jump. With counts 2, 1, 1 a panel at place 2 stays there, while one
    // without a place goes to place 1.
    int best = holdsOne ? current : 0;
    int bestCount = CoveredCount(slots[static_cast<std::size_t>(best)], discs);
    // Ends as soon as the best place covers nothing, which gives the earliest clear one.
    for (int i = 0; i < static_cast<int>(slots.size()) && bestCount > 0; ++i) {
        const int count = CoveredCount(slots[static_cast<std::size_t>(i)], discs);
        if (count < bestCount) {
            best = i;
            bestCount = count;
        }
    }
    return best;
}

void UILevelTutorialTeacherWidget::PlaceContainer(bool keepWhileClear) {
    platform::View* container = _uiContainer.Get();
    if (container == nullptr || _draw == nullptr || _slots.empty()) {
        return;
    }
    const platform::Camera& camera = _draw->MainCamera();
    // Room for nine buildings; further ones are not considered. The fixed arrays spare an
    // allocation, as this runs every frame while the panel shows.
    std::array<ScreenDisc, 9> discs;
    std::size_t count = 0;
    auto add = [&](const Building* building) {
        if (building != nullptr && count < discs.size()) {
            discs[count++] = {camera.WorldToScreen(building->Position2D()),
                              LookRadius * building->LossyScale() * camera.PixelsPerUnit()};
        }
    };
    for (const Building* source : _currentStepData.Source) {
        add(source);
    }
    add(_currentStepData.Target);
    std::array<platform::Rect, 4> rects;
    std::size_t slotCount = 0;
    for (const auto& ref : _slots) {
        if (const platform::RectTransform* slot = ref.Get(); slot != nullptr && slotCount < rects.size()) {
            rects[slotCount++] = slot->WorldRect();
        }
    }
    const int chosen =
        ChooseSlot(std::span<const platform::Rect>(rects.data(), slotCount),
                   std::span<const ScreenDisc>(discs.data(), count), keepWhileClear ? _slotIndex : -1);
    // An unchanged place is skipped only in the per-frame call. A new step writes the layout even
    // for the same index, because _slotIndex is 0 before the panel has been placed at all.
    if (chosen < 0 || (chosen == _slotIndex && keepWhileClear)) {
        return;
    }
    const platform::RectTransform* slot = _slots[static_cast<std::size_t>(chosen)].Get();
    auto* rect = container->GetGameObject().GetComponent<platform::RectTransform>();
    if (slot == nullptr || rect == nullptr) {
        return;
    }
    // Stored only once both rectangles are known to exist, so it does not name a place the panel
    // never took.
    _slotIndex = chosen;
    rect->SetAnchors(slot->AnchorMin(), slot->AnchorMax());
    rect->SetPivot(slot->Pivot());
    rect->SetSizeDelta(slot->SizeDelta());
    rect->SetAnchoredPosition(slot->AnchoredPosition());
}

bool UILevelTutorialTeacherWidget::IsAnimatorEnabled() const {
    return _teacherAnimator && _teacherAnimator->IsEnabled();
}

float UILevelTutorialTeacherWidget::AnimatorSpeed() const {
    return _teacherAnimator ? _teacherAnimator->Speed() : 0.0f;
}

}  // namespace brevok::Gameplays
