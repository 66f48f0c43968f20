// One tooltip bubble, made from a template: "body" (a CanvasGroup: moved and faded), "body/content"
// (the rows' vertical layout) and "arrow". Rows come from the entry template (UITooltipEntity:
// "text", "icon") and are kept for reuse while the bubble lives. The body's and the arrow's start
// positions are taken when the bubble wakes.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "menu/ui_kit/TooltipData.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class UiSystem;
}  // namespace platform

namespace Dravik::Tooltips {

class UITooltipEntity final : public platform::Component {
public:
    void SetData(const TooltipData& data);
    void SetText(const std::string& term, const platform::LocalizationParameters& parameters);
    void SetText(const std::string& text);
    void SetIcon(const std::string& icon);
    void DisableAllElements();
    [[nodiscard]] std::string DisplayedText() const;

protected:
    void Awake() override;

private:
    platform::Ref<platform::Text> _text;
    platform::Ref<platform::Image> _iconImage;
};

class UITooltipWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    // Fills the bubble with rows (made from entryTemplate through ui when more are needed) and
    // sizes it to them.
    void SetData(const std::vector<TooltipData>& datas, platform::UiSystem& ui,
                 const std::string& entryTemplate);
    void SetArrowImageOffset(float xOffset);
    // Returns every row to the bubble's spare list.
    void ReleaseEntities();
    [[nodiscard]] static std::string ReplaceNewLineSymbols(std::string text);

    [[nodiscard]] platform::RectTransform& Rect() const;
    [[nodiscard]] platform::CanvasGroup* Body() const { return _canvasGroup.Get(); }
    [[nodiscard]] glm::vec2 TooltipStartPosition() const { return _tooltipStartPosition; }
    [[nodiscard]] glm::vec2 ArrowStartPosition() const { return _arrowStartPosition; }
    [[nodiscard]] const std::vector<platform::Ref<UITooltipEntity>>& Entities() const {
        return _tooltipEntities;
    }

protected:
    void Awake() override;
    void OnDisable() override { ReleaseEntities(); }

private:
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::RectTransform> _arrowImageRectTransform;
    platform::Ref<platform::RectTransform> _contentGridRectTransform;
    glm::vec2 _tooltipStartPosition{0.0f};
    glm::vec2 _arrowStartPosition{0.0f};
    std::vector<platform::Ref<UITooltipEntity>> _tooltipEntities;
    std::vector<platform::Ref<UITooltipEntity>> _spareEntities;
};

}  // namespace Dravik::Tooltips
