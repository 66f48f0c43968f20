// InputField: a single-line text box.
//
// A tap selects it (the event system's selected object) and starts text
// input; typed text goes in at the end, backspace removes the last
// character, Enter (submit) or a press anywhere else ends the edit. Line
// breaks and other control characters are dropped; characterLimit (0: none)
// counts characters, not bytes. The value shows in the text component, and
// the placeholder object is active while the value is empty. Events:
// Selected, ValueChanged (every change, also SetValue), EndEdit (the edit
// ended, with the value). Main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiFwd.h"

namespace platform {

class InputField final : public Component,
                         public IPointerClickHandler,
                         public ISelectHandler,
                         public ITextInputReceiver {
public:
    InputField() = default;

    [[nodiscard]] const std::string& Value() const { return _value; }
    // Replaces the value (cut to the limit); raises ValueChanged when it changed.
    void SetValue(std::string value);
    void SetValueWithoutNotify(std::string value);
    [[nodiscard]] int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    void SetTextComponent(Text* text);
    void SetPlaceholder(GameObject* placeholder);
    [[nodiscard]] bool IsInteractable() const;
    void SetInteractable(bool interactable) { _interactable = interactable; }

    [[nodiscard]] bool IsSelected() const { return _selected; }
    // Selects the field (through the event system when there is one).
    void Select();
    void Deselect();

    void OnPointerClick(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(const TextInputEvent& event) override;

    Event<> Selected;
    Event<const std::string&> ValueChanged;
    Event<const std::string&> EndEdit;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    friend struct detail::UiFields;

    void ShowValue();
    [[nodiscard]] std::string Limited(std::string value) const;

    std::string _value;
    Ref<Text> _text;
    Ref<GameObject> _placeholder;
    TextInput* _input = nullptr;
    // The UI system owning _input; it may be gone before this field.
    std::weak_ptr<const void> _inputAlive;
    int _characterLimit = 0;
    bool _interactable = true;
    bool _selected = false;
};

}  // namespace platform
