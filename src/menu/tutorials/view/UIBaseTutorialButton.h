// The mark a step can highlight: a component on a real control (or a parent of it) with an element
// id, an optional parameter (set by the kinds whose parameter follows live data) and the highlight
// data that says where holes, frame and finger go. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "menu/tutorials/view/TutorialHighlightData.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace Dravik::Tutorials {

// The highlight data is a base so that templates set its fields directly on the button.
class UIBaseTutorialButton : public platform::Component, public HighlightData {
public:
    using ParameterView = std::optional<std::string_view>;

    [[nodiscard]] const std::string& Id() const { return _id; }
    // None for an empty text.
    [[nodiscard]] ParameterView Parameter() const {
        return _parameter.empty() ? std::nullopt : ParameterView(_parameter);
    }
    [[nodiscard]] const HighlightData& GetHighlightData() const { return *this; }

    // For code that places a button on a control it builds.
    void SetId(std::string id) { _id = std::move(id); }

    // The nearest tutorial button on object or above it, or null.
    [[nodiscard]] static UIBaseTutorialButton* FindOnOrAbove(const platform::GameObject& object);

    // The shared template fields (id and highlight data) of a kind's registration.
    template <class T>
    static void RegisterBaseFields(platform::ComponentRegistration<T>& type) {
        type.Field("id", &UIBaseTutorialButton::_id)
            .Field("holes", &HighlightData::_holeRectTransforms)
            .Field("holeShape", &HighlightData::_holeShapeId)
            .Field("border", &HighlightData::_borderRectTransform)
            .Field("fingerPoint", &HighlightData::_fingerPoint)
            .Field("fingerPosition", &HighlightData::_fingerPosition);
    }

protected:
    // None clears it.
    void SetParameterValue(ParameterView parameter) {
        if (parameter) {
            _parameter.assign(parameter->data(), parameter->size());
        } else {
            _parameter.clear();
        }
    }

    std::string _id;
    std::string _parameter;
};

}  // namespace Dravik::Tutorials
