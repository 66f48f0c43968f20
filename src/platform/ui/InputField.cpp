#include "platform/ui/InputField.h"

#include <algorithm>

#include "platform/core/Utf8.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace platform {
namespace {

// The first limit characters of text.
std::string FirstCharacters(const std::string& text, int limit) {
    return text.substr(0, utf8::PrefixBytes(text, static_cast<std::size_t>(limit)));
}

// Where text's last character starts (0 when it is empty).
std::size_t LastCharacterStart(std::string_view text) {
    std::size_t last = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        last = pos;
        pos += utf8::DecodeAt(text, pos).length;
    }
    return last;
}

// A single line keeps no line breaks, tabs or other control characters.
std::string SingleLine(const std::string& text) {
    std::string kept;
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) {
            kept.push_back(c);
        }
    }
    return kept;
}

}  // namespace

void InputField::Awake() {
    ShowValue();
}

void InputField::OnDisable() {
    if (_selected) {
        Deselect();
    }
}

std::string InputField::Limited(std::string value) const {
    value = SingleLine(value);
    return _characterLimit > 0 ? FirstCharacters(value, _characterLimit) : value;
}

void InputField::SetValue(std::string value) {
    value = Limited(std::move(value));
    if (value == _value) {
        return;
    }
    _value = std::move(value);
    ShowValue();
    ValueChanged.Invoke(_value);
}

void InputField::SetValueWithoutNotify(std::string value) {
    _value = Limited(std::move(value));
    ShowValue();
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = std::max(0, limit);
    SetValue(_value);
}

void InputField::SetTextComponent(Text* text) {
    _text = Ref<Text>(text);
    ShowValue();
}

void InputField::SetPlaceholder(GameObject* placeholder) {
    _placeholder = Ref<GameObject>(placeholder);
    ShowValue();
}

bool InputField::IsInteractable() const {
    return _interactable && CanvasGroup::AllowsInteraction(GetGameObject());
}

void InputField::ShowValue() {
    if (Text* text = _text.Get()) {
        text->SetText(_value);
    }
    if (GameObject* placeholder = _placeholder.Get()) {
        placeholder->SetActive(_value.empty());
    }
}

void InputField::Select() {
    if (_selected || !IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    if (UiSystem* system = UiSystem::Of(GetGameObject())) {
        system->Events().SetSelected(&GetGameObject());
    } else {
        OnSelect();
    }
}

void InputField::Deselect() {
    if (!_selected) {
        return;
    }
    UiSystem* system = UiSystem::Of(GetGameObject());
    if (system != nullptr && system->Events().Selected() == &GetGameObject()) {
        system->Events().SetSelected(nullptr);
    } else {
        OnDeselect();
    }
}

void InputField::OnPointerClick(const PointerEvent&) {
    Select();
}

void InputField::OnSelect() {
    if (_selected) {
        return;
    }
    _selected = true;
    if (UiSystem* system = UiSystem::Of(GetGameObject())) {
        _input = &system->GetTextInput();
        _inputAlive = system->LifeToken();
        _input->Begin(*this);
    }
    Selected.Invoke();
}

void InputField::OnDeselect() {
    if (!_selected) {
        return;
    }
    _selected = false;
    if (_input != nullptr && !_inputAlive.expired()) {
        _input->End(*this);
    }
    _input = nullptr;
    EndEdit.Invoke(_value);
}

void InputField::OnTextInput(const TextInputEvent& event) {
    if (!_selected) {
        return;
    }
    switch (event.kind) {
        case TextInputKind::Text:
            SetValue(_value + event.text);
            break;
        case TextInputKind::Backspace: {
            std::string value = _value;
            value.resize(LastCharacterStart(value));
            SetValue(std::move(value));
            break;
        }
        case TextInputKind::Submit:
        case TextInputKind::Cancel:
            Deselect();
            break;
    }
}

}  // namespace platform
