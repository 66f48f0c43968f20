/*
 * Checks a nickname while it is typed and commits it when the edit ends. Typing only picks a
 * message; nothing reaches the player data's setter until OnEndEdit. The field is filled through
 * SetValueWithoutNotify, so showing the stored name does not run the typing check. Start
 * subscribes the handlers only when player data is available, which is why they use it without a
 * null check.
 */
#include "menu/settings/UINicknameChanger.h"

#include "menu/settings/SettingsSeams.h"
#include "platform/core/Utf8.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/InputField.h"

namespace brevok::Menu {
namespace {

// Child names under "errors/". They must include each name OnValueChanged can pick: HideMessages
// and ShownMessage look at these alone, so a message left out would never be hidden again.
constexpr const char* Messages[] = {"empty", "wrong", "max", "min"};

// Length in UTF-16 code units: characters beyond the basic plane count twice.
int Utf16Length(std::string_view text) {
    int length = 0;
    for (char32_t c : platform::utf8::ToUtf32(text)) {
        // Two letters and one emoji beyond the basic plane give 1 + 1 + 2 = 4, though they are
        // three characters.
        length += c > 0xFFFF ? 2 : 1;
    }
    return length;
}

}  // namespace

void UINicknameChanger::Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors) {
    injectors.Register<UINicknameChanger>(registry, "UINicknameChanger")
        .Field("maxSymbols", &UINicknameChanger::_maxSymbols)
        .Field("minSymbols", &UINicknameChanger::_minSymbols);
}

void UINicknameChanger::Start() {
    if (_pvpPlayerDataController == nullptr || !_pvpPlayerDataController->IsAvailable()) {
        GetGameObject().SetActive(false);
        return;
    }
    if (auto* field = platform::FindPart<platform::InputField>(GetGameObject(), "input")) {
        _inputField = platform::Ref<platform::InputField>(field);
        _ended = field->EndEdit.Subscribe([this](const std::string& text) { OnEndEdit(text); });
        _changed = field->ValueChanged.Subscribe([this](const std::string& text) { OnValueChanged(text); });
        _selected = field->Selected.Subscribe([this] { OnSelected(); });
        field->SetValueWithoutNotify(_pvpPlayerDataController->Nickname());
    }
    HideMessages();
    SetEditIcon(false);
}

void UINicknameChanger::OnDestroy() {
    // The reference is empty when Start left early or found no "input", and then there is nothing
    // to unsubscribe.
    if (platform::InputField* field = _inputField.Get()) {
        field->EndEdit.Unsubscribe(_ended);
        field->ValueChanged.Unsubscribe(_changed);
        field->Selected.Unsubscribe(_selected);
    }
}

void UINicknameChanger::OnSelected() {
    SetEditIcon(true);
}

void UINicknameChanger::OnValueChanged(const std::string& text) {
    HideMessages();
    const int length = Utf16Length(text);
    const char* shown = nullptr;
    // The order decides the message: an empty text is also below the minimum, so it is tested
    // first. With the default limits "ab" shows "min", 17 letters show "max", and only lengths
    // from 3 to 16 are tried against the pattern.
    if (text.empty()) {
        shown = "empty";
    } else if (length > _maxSymbols) {
        shown = "max";
    } else if (length < _minSymbols) {
        shown = "min";
    } else if (!_pvpPlayerDataController->ValidateNickname(text)) {
        shown = "wrong";
    }
    if (shown != nullptr) {
        if (platform::GameObject* message = GetGameObject().Find(std::string("errors/") + shown)) {
            message->SetActive(true);
        }
    }
}

// An accepted name is stored without a flush, since autoSave is false. The messages are hidden
// either way, so a refusal shows only as the old name coming back.
void UINicknameChanger::OnEndEdit(const std::string& text) {
    // The limits are the field's own rule as much as the pattern is the player data's: a name outside
    // them is refused here, before the player data could store it.
    const bool taken = IsWithinLimits(text) && _pvpPlayerDataController->TrySetNickname(text, false);
    if (!taken) {
        if (platform::InputField* field = _inputField.Get()) {
            field->SetValueWithoutNotify(_pvpPlayerDataController->Nickname());
        }
    }
    HideMessages();
    SetEditIcon(false);
}

bool UINicknameChanger::IsWithinLimits(std::string_view text) const {
    const int length = Utf16Length(text);
    // Both limits are inclusive: by default 3 and 16 pass, 2 and 17 do not.
    return length >= _minSymbols && length <= _maxSymbols;
}

// Reads the answer from the scene objects themselves, so there is no separate state to keep in
// step with them.
std::string UINicknameChanger::ShownMessage() const {
    for (const char* name : Messages) {
        if (platform::GameObject* message = GetGameObject().Find(std::string("errors/") + name);
            message != nullptr && message->ActiveSelf()) {
            return name;
        }
    }
    return {};
}

void UINicknameChanger::HideMessages() {
    for (const char* name : Messages) {
        if (platform::GameObject* message = GetGameObject().Find(std::string("errors/") + name)) {
            message->SetActive(false);
        }
    }
}

void UINicknameChanger::SetEditIcon(bool editing) {
    if (platform::GameObject* on = GetGameObject().Find("icon/on")) {
        on->SetActive(editing);
    }
    if (platform::GameObject* off = GetGameObject().Find("icon/off")) {
        off->SetActive(!editing);
    }
}

}  // namespace brevok::Menu
