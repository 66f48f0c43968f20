/*
 * Moves the two halves of a package apart and switches its particle objects on and off. The
 * halves' rest positions are read once, and SetSplit places both halves relative to them, not to
 * where they are now, so repeated calls do not add up. Open and ShowCards only start effects; the
 * movement comes from whoever calls SetSplit, and Clear brings everything back to rest.
 */
#include "skins/boosters/screen/UIPackageOpener.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "services/audio/AudioWrapper.h"

namespace brevok::Boosters {

void UIPackageOpener::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIPackageOpener>("UIPackageOpener")
        .Field("cutParticle", &UIPackageOpener::_cutParticle)
        .Field("confettiFx", &UIPackageOpener::_confettiFx)
        .Field("upperPackagePart", &UIPackageOpener::_upperPackagePart)
        .Field("lowerPackagePart", &UIPackageOpener::_lowerPackagePart)
        .Field("splitDistance", &UIPackageOpener::_splitDistance);
}

void UIPackageOpener::Start() {
    RememberRestPositions();
}

// Runs once, from whichever of Start, Clear or SetSplit comes first. It must come before the first
// move: a later read would take a shifted position for the rest place.
void UIPackageOpener::RememberRestPositions() {
    if (_hasRestPositions) {
        return;
    }
    // Fields are set after the component is made, so the rest places are read on first use.
    if (platform::Image* upper = _upperPackagePart.Get()) {
        _upperRestPosition = platform::RectTransform::Of(upper->GetGameObject()).AnchoredPosition();
    }
    if (platform::Image* lower = _lowerPackagePart.Get()) {
        _lowerRestPosition = platform::RectTransform::Of(lower->GetGameObject()).AnchoredPosition();
    }
    _hasRestPositions = true;
}

void UIPackageOpener::Open() {
    Play(_cutParticle.Get());
    Dravik::Audio::AudioWrapper::PlaySoundAndForget(OPEN_SOUND, 1.0f);
}

void UIPackageOpener::ShowCards() {
    Play(_confettiFx.Get());
}

void UIPackageOpener::Clear() {
    RememberRestPositions();
    Stop(_cutParticle.Get());
    Stop(_confettiFx.Get());
    SetSplit(0.0f);
}

// Each half is handled on its own, so one name may be given and the other left empty.
void UIPackageOpener::SetPackageSprites(const std::string& upper, const std::string& lower) {
    if (platform::Image* image = _upperPackagePart.Get(); image != nullptr && !upper.empty()) {
        image->SetSpriteName(upper);
    }
    if (platform::Image* image = _lowerPackagePart.Get(); image != nullptr && !lower.empty()) {
        image->SetSpriteName(lower);
    }
}

void UIPackageOpener::SetSplit(float split) {
    RememberRestPositions();
    // With the default distance of 260, a split of 0.5 gives 130: the upper half moves up by 130
    // and the lower down by 130, opening a gap of 260. The split is not clamped, so a value above
    // 1 carries the halves past the full distance.
    const float offset = split * _splitDistance;
    if (platform::Image* upper = _upperPackagePart.Get()) {
        platform::RectTransform::Of(upper->GetGameObject())
            .SetAnchoredPosition(_upperRestPosition + glm::vec2(0.0f, offset));
    }
    if (platform::Image* lower = _lowerPackagePart.Get()) {
        platform::RectTransform::Of(lower->GetGameObject())
            .SetAnchoredPosition(_lowerRestPosition - glm::vec2(0.0f, offset));
    }
}

void UIPackageOpener::Play(platform::GameObject* particle) {
    if (particle == nullptr) {
        return;
    }
    // Off and on again, so a burst still playing starts over.
    particle->SetActive(false);
    particle->SetActive(true);
}

void UIPackageOpener::Stop(platform::GameObject* particle) {
    if (particle != nullptr) {
        particle->SetActive(false);
    }
}

}  // namespace brevok::Boosters
