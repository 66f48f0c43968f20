#include "battle/tutorials/UILevelTutorialTeacherWidget.h"

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/Assets.h"
#include "platform/core/Clock.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/View.h"

namespace brevok::Gameplays {

namespace {

// The length of text's first count characters in bytes, never cutting a character in two.
std::size_t PrefixBytes(const std::string& text, std::size_t count) {
    std::size_t bytes = 0;
    std::size_t characters = 0;
    while (bytes < text.size() && characters < count) {
        ++bytes;
        while (bytes < text.size() && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) {
            ++bytes;
        }
        ++characters;
    }
    return bytes;
}

}  // namespace

void UILevelTutorialTeacherWidget::Register(platform::ComponentRegistry& registry,
                                            platform::di::ComponentInjectors& injectors) {
    injectors.Register<UILevelTutorialTeacherWidget>(registry, "UILevelTutorialTeacherWidget");
}

UILevelTutorialTeacherWidget::~UILevelTutorialTeacherWidget() = default;

void UILevelTutorialTeacherWidget::Construct(platform::Assets& assets, platform::FrameLoop& loop,
                                             platform::Clock& clock) {
    _clock = &clock;
    std::shared_ptr<const platform::AnimatorController> controller;
    if (auto asset = assets.Load(AnimatorKey)) {
        controller = platform::AnimatorController::Parse(asset->Bytes(), AnimatorKey);
    }
    _teacherAnimator = std::make_unique<platform::Animator>(controller);
    _teacherAnimator->Attach(loop, true);
    _teacherAnimator->SetEnabled(false);
    _animationEvent = _teacherAnimator->AnimationEvent.Subscribe(
        [this](std::string_view name) { OnTeacherAnimationEventHandled(std::string(name)); });
    platform::Ref<platform::GameObject>* figure = &_figure;
    _teacherAnimator->BindProperty("bob", [figure](float value) {
        if (platform::GameObject* node = figure->Get()) {
            if (auto* rect = node->GetComponent<platform::RectTransform>()) {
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
}

void UILevelTutorialTeacherWidget::OnDestroy() {
    if (platform::Button* skip = _skipButton.Get()) {
        skip->Clicked.Unsubscribe(_skipClicked);
    }
    if (_teacherAnimator) {
        _teacherAnimator->AnimationEvent.Unsubscribe(_animationEvent);
        _teacherAnimator->Detach();
    }
}

void UILevelTutorialTeacherWidget::Activate() {
    _fullText.clear();
    StopTypewriter();
    ShowTyped();
    SetAnimatorEnabled(false);
}

void UILevelTutorialTeacherWidget::ActivateStep(const LevelTutorialStepData& step) {
    _currentStepData = step;
    platform::View* container = _uiContainer.Get();
    if (!step.IsShowTeacher) {
        if (container != nullptr) {
            container->Hide();
        }
        return;
    }
    if (container != nullptr) {
        container->Show();
    }
    SetAnimatorEnabled(true);
    if (_teacherAnimator) {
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
        _typing = false;
        ShowTyped();
    }
}

void UILevelTutorialTeacherWidget::FinishStep(const LevelTutorialStepData&, bool hideTeacher) {
    if (hideTeacher) {
        if (platform::View* container = _uiContainer.Get()) {
            container->Hide();
        }
    }
}

void UILevelTutorialTeacherWidget::Finish(bool animated) {
    StopTypewriter();
    if (animated) {
        if (platform::View* container = _uiContainer.Get()) {
            container->Hide();
        }
        SetAnimatorEnabled(false);
    }
}

void UILevelTutorialTeacherWidget::Hide() {
    if (platform::View* container = _uiContainer.Get()) {
        container->Hide(true);
    }
    SetAnimatorEnabled(false);
}

void UILevelTutorialTeacherWidget::Update() {
    if (!_typing || _clock == nullptr) {
        return;
    }
    _typed += CharactersPerSecond * _clock->UnscaledDeltaTime();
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
    return _fullText.substr(0, PrefixBytes(_fullText, static_cast<std::size_t>(_typed)));
}

void UILevelTutorialTeacherWidget::SetAnimatorEnabled(bool enabled) {
    if (_teacherAnimator) {
        _teacherAnimator->SetEnabled(enabled);
    }
}

bool UILevelTutorialTeacherWidget::IsAnimatorEnabled() const {
    return _teacherAnimator && _teacherAnimator->IsEnabled();
}

float UILevelTutorialTeacherWidget::AnimatorSpeed() const {
    return _teacherAnimator ? _teacherAnimator->Speed() : 0.0f;
}

}  // namespace brevok::Gameplays
