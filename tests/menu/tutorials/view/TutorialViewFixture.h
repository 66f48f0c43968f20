// The tutorial library with its view over a headless menu canvas: tutorials given by the test,
// tutorial buttons placed on plain buttons of the canvas (each button highlights itself: its hole,
// frame and finger all cover its own rectangle), and taps through the real input path.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "menu/MenuUiFixture.h"
#include "menu/tutorials/TutorialStepSystem.h"
#include "menu/tutorials/TutorialSystem.h"
#include "menu/tutorials/TutorialsAssetInstaller.h"
#include "menu/tutorials/view/TutorialsViewAssetInstaller.h"
#include "menu/tutorials/view/UIAppTutorialButton.h"
#include "menu/tutorials/view/UITutorialHighlightElement.h"
#include "menu/tutorials/view/UITutorialView.h"
#include "platform/di/ObjectContext.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace menu_tests {

using Dravik::Tutorials::ETutorialAnimationId;
using Dravik::Tutorials::ETutorialHoleShapeId;
using Dravik::Tutorials::TutorialConfig;

// A plain control with a tutorial button of the game's kind; the test reaches its protected parts.
class TestTutorialButton final : public Dravik::Tutorials::UIAppTutorialButton {
public:
    using UIAppTutorialButton::SetParameter;
    // The two flags are independent: letter case can be ignored for the id and still count for the
    // parameter.
    void SetIgnoreCase(bool forId, bool forParameter) {
        _ignoreCaseForId = forId;
        _ignoreCaseForParameter = forParameter;
    }
};

class TutorialViewFixture : public MenuUiFixture {
protected:
    // Short form of a step's UI element. An empty parameter matches a button that has none, and
    // animations left at nullopt is distinct from an empty list.
    struct Element {
        std::string id;
        std::string parameter;
        std::optional<std::vector<ETutorialAnimationId>> animations;
    };

    // Every step gets the same id, "step", so tests tell steps apart by their elements, not by id.
    static TutorialConfig::TutorialStep Step(
        std::vector<Element> elements,
        TutorialConfig::ESoftStepMode mode = TutorialConfig::ESoftStepMode::NONE,
        std::string trigger = "ui_node") {
        TutorialConfig::TutorialStep step;
        step._id = "step";
        step._softStepMode = mode;
        for (Element& element : elements) {
            // The braces fill the config's element by position: id, parameter, animations.
            step._uiElements.push_back({element.id, element.parameter, element.animations});
        }
        step._endTrigger._id = std::move(trigger);
        return step;
    }

    // Call this before AddButton and before using the accessors below. It binds the library
    // together with its view, starts the container and only then resolves the three pointers,
    // which stay null until that point. The closing frame lets the new view run once before the
    // test goes on.
    void Install(std::vector<TutorialConfig> configs) {
        Dravik::Tutorials::TutorialsAssetInstaller(
            Dravik::Tutorials::TutorialsConfigs(std::move(configs)),
            {std::make_shared<Dravik::Tutorials::TutorialsViewAssetInstaller>()})
            .InstallBindings(_container);
        _container.Start();
        _tutorials = &_container.Resolve<Dravik::Tutorials::TutorialSystem>();
        _steps = &_container.Resolve<Dravik::Tutorials::TutorialStepSystem>();
        _view = &_container.Resolve<Dravik::Tutorials::UITutorialView>();
        Frame();
    }

    // A button centred at center (canvas units are screen pixels here) with a tutorial button of id;
    // clicks are counted in clicks[name].
    TestTutorialButton& AddButton(const std::string& name, glm::vec2 center, glm::vec2 size,
                                  const std::string& id,
                                  ETutorialHoleShapeId shape = ETutorialHoleShapeId::RECTANGLE,
                                  platform::GameObject* parent = nullptr) {
        // The object stays inactive while it is put together and is switched on near the end. The
        // tutorial button is thus enabled with its id, rectangles and injected services in place,
        // which matters when a step is already running and the highlight is due at once.
        platform::GameObject& object =
            _scene.CreateObject(name, parent != nullptr ? parent : &_canvas.GetGameObject(), false);
        auto& rect = platform::RectTransform::Of(object);
        // Both anchors sit on the parent's (0, 0) corner, so the size delta is the full size, and
        // the middle pivot makes the anchored position the centre. Centre (540, 900) with size
        // (200, 100) covers x 440 to 640 and y 850 to 950. With a parent given, the centre is
        // relative to that parent.
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(center);
        object.AddComponent<platform::Image>();
        // The name is captured by value because the handler outlives this call. Only clicks that
        // reach the button are counted, so a tap held back by the tutorial's blocker leaves the
        // count unchanged.
        object.AddComponent<platform::Button>().Clicked.Subscribe([this, name] { ++_clicks[name]; });
        auto& button = object.AddComponent<TestTutorialButton>();
        button.SetId(id);
        button._holeRectTransforms = {platform::Ref<platform::RectTransform>(rect)};
        button._holeShapeId = shape;
        button._borderRectTransform = platform::Ref<platform::RectTransform>(rect);
        button._fingerPoint = platform::Ref<platform::RectTransform>(rect);
        _container.Inject(button);
        object.SetActive(true);
        // Brings the layout up to date now, so a test can check or tap the button without running
        // a frame first.
        _ui.UpdateLayout();
        return button;
    }

    // Dereferences _view, as FadeAlpha does, so Install must have run.
    Dravik::Tutorials::UITutorialHighlightElement& Highlight() { return *_view->HighlightElement(); }
    [[nodiscard]] float FadeAlpha() const { return _view->FadeCanvasGroup()->Alpha(); }
    [[nodiscard]] bool ViewShown() const {
        return _view->Container() != nullptr && _view->Container()->GetGameObject().ActiveInHierarchy();
    }
    // One input event per frame, with a stop halfway: a drag from (100, 100) to (300, 500) moves
    // through (200, 300) and is released at its end point.
    void Drag(glm::vec2 from, glm::vec2 to) {
        _input.Push({platform::InputEventKind::Down, 0, from});
        Frame();
        _input.Push({platform::InputEventKind::Move, 0, (from + to) * 0.5f});
        Frame();
        _input.Push({platform::InputEventKind::Move, 0, to});
        Frame();
        _input.Push({platform::InputEventKind::Up, 0, to});
        Frame();
    }

    // Not owned: the container resolves these in Install.
    Dravik::Tutorials::TutorialSystem* _tutorials = nullptr;
    Dravik::Tutorials::TutorialStepSystem* _steps = nullptr;
    Dravik::Tutorials::UITutorialView* _view = nullptr;
    // Reading a name that was never clicked through operator[] adds it with 0, so tests can
    // compare with 0 directly.
    std::map<std::string, int> _clicks;
};

}  // namespace menu_tests
