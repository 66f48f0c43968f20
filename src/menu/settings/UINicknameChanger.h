// The settings popup's nickname field ("input", an InputField) with its edit icon ("icon/on",
// "icon/off") and four messages ("errors/empty", "errors/wrong", "errors/max", "errors/min"), at
// most one shown while typing. Ending the edit commits through the PvP player data; a name it
// refuses, or one outside the length limits, is not taken and the field shows the stored nickname
// again. Without PvP player data the whole field stays hidden.
#pragma once

#include <string>
#include <string_view>

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
class InputField;
}  // namespace platform

namespace brevok::Menu {

class IPvpPlayerData;

class UINicknameChanger final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(IPvpPlayerData& playerData) { _pvpPlayerDataController = &playerData; }

    // The message object now shown ("empty", "wrong", "max", "min"); empty when none is.
    [[nodiscard]] std::string ShownMessage() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnSelected();
    void OnValueChanged(const std::string& text);
    void OnEndEdit(const std::string& text);
    void HideMessages();
    void SetEditIcon(bool editing);
    [[nodiscard]] bool IsWithinLimits(std::string_view text) const;

    IPvpPlayerData* _pvpPlayerDataController = nullptr;
    int _maxSymbols = 16;
    int _minSymbols = 3;
    platform::Ref<platform::InputField> _inputField;
    platform::SubscriptionId _selected = 0;
    platform::SubscriptionId _changed = 0;
    platform::SubscriptionId _ended = 0;
};

}  // namespace brevok::Menu
