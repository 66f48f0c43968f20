// The package's two halves and its particles. Open cuts the package (the cut particle and the
// sound "lootbox"); the halves then move apart as the screen's animation sets the split (0 closed,
// 1 apart by "splitDistance" each, up and down); ShowCards bursts the confetti; Clear stops both
// particles and puts the halves back where the template placed them. A particle plays by switching
// its object on (its burst components start on enable) and stops by switching it off.
// Fields: "cutParticle", "confettiFx" (objects), "upperPackagePart", "lowerPackagePart" (Images),
// "splitDistance" (canvas units).
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class GameObject;
class Image;
}  // namespace platform

namespace brevok::Boosters {

class UIPackageOpener final : public platform::Component {
public:
    static constexpr const char* OPEN_SOUND = "lootbox";
    static void Register(platform::ComponentRegistry& registry);

    void Open();
    void ShowCards();
    void Clear();
    void ResetVisualState() { Clear(); }
    // Sprite names of the upper and the lower half; an empty name keeps the template's.
    void SetPackageSprites(const std::string& upper, const std::string& lower);
    void SetBoosterType(const std::string& upper, const std::string& lower) { SetPackageSprites(upper, lower); }
    // How far the halves are apart: 0 at rest, 1 fully split.
    void SetSplit(float split);

    [[nodiscard]] platform::Image* UpperPackagePart() const { return _upperPackagePart.Get(); }
    [[nodiscard]] platform::Image* LowerPackagePart() const { return _lowerPackagePart.Get(); }
    [[nodiscard]] platform::GameObject* CutParticle() const { return _cutParticle.Get(); }
    [[nodiscard]] platform::GameObject* ConfettiFx() const { return _confettiFx.Get(); }

protected:
    void Start() override;

private:
    void RememberRestPositions();
    static void Play(platform::GameObject* particle);
    static void Stop(platform::GameObject* particle);

    platform::Ref<platform::GameObject> _cutParticle;
    platform::Ref<platform::GameObject> _confettiFx;
    platform::Ref<platform::Image> _upperPackagePart;
    platform::Ref<platform::Image> _lowerPackagePart;
    float _splitDistance = 260.0f;
    glm::vec2 _upperRestPosition{0.0f};
    glm::vec2 _lowerRestPosition{0.0f};
    bool _hasRestPositions = false;
};

}  // namespace brevok::Boosters
