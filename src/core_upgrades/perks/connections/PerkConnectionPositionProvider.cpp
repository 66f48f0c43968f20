#include "core_upgrades/perks/connections/PerkConnectionPositionProvider.h"

#include "core_upgrades/perks/connections/PerkConnectionConfig.h"
#include "core_upgrades/perks/screen/PerkGroupsPositionProvider.h"
#include "platform/ui/RectTransform.h"

namespace brevok::CoreUpgrades::Perks {

void PerkConnectionPositionProvider::Initialize() {
    FindReference();
}

void PerkConnectionPositionProvider::FindReference() {
    platform::RectTransform* line = _config._rectTransform.Get();
    platform::RectTransform* parent = line != nullptr ? line->ParentRect() : nullptr;
    _reference = platform::Ref<platform::RectTransform>(parent != nullptr ? parent->ParentRect() : nullptr);
}

void PerkConnectionPositionProvider::Setup() {
    // A block is made before its pool puts it in place: the reference is known from its first spawn.
    FindReference();
    const platform::RectTransform* reference = _reference.Get();
    _parentHalfHeight = reference != nullptr ? 0.5f * reference->Size().y : 0.0f;
}

float PerkConnectionPositionProvider::GetAnchoredVerticalPosition(int row) const {
    const platform::RectTransform* reference = _reference.Get();
    if (reference == nullptr) {
        return 0.0f;
    }
    const float worldY = _positions.GetPositionAtIndex(row);
    const platform::Rect rect = reference->GetRect();
    // From the reference rect's centre, so that adding the half height measures from its lower edge.
    const float localY =
        reference->GetTransform().InverseTransformPoint({0.0f, worldY}).y - (rect.min.y + 0.5f * rect.size.y);
    return localY + _parentHalfHeight + _config._blockHeight;
}

}  // namespace brevok::CoreUpgrades::Perks
