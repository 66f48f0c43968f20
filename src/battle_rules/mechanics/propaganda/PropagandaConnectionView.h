// One drawn link from a propaganda building to a linked building: a grey back line while the link is
// not in effect; while it is, a darker back line and over it a line in the owner's colour with a dash
// pattern that runs from the propaganda building toward the linked one. Widths and the dash length
// are given before scaling and scale with the propaganda building. A value type owned by its view.
#pragma once

#include <span>

#include <glm/vec2.hpp>

#include "platform/render/Color.h"

namespace brevok::Gameplays::BattleMechanics {

struct MechanicsCanvas;

class PropagandaConnectionView {
public:
    // activeLineTextureScale: world length of one dash repeat before scaling (above 0).
    PropagandaConnectionView(float backLineWidth, float activeLineWidth, float activeLineTextureScale);

    // Both ends, and the propaganda building's scale the widths and the dash repeat are multiplied by.
    void SetPoints(glm::vec2 start, glm::vec2 end, float scale);
    // Active shows the back line and the owner-coloured line; inactive only the grey back line.
    void SetActive(bool active);
    void SetActiveLineColor(platform::Color color);

    [[nodiscard]] bool IsActive() const { return _isActive; }
    [[nodiscard]] glm::vec2 Start() const { return _points[0]; }
    [[nodiscard]] glm::vec2 End() const { return _points[1]; }
    [[nodiscard]] float Scale() const { return _scale; }
    [[nodiscard]] float BackLineWidth() const { return _backLineWidth * _scale; }
    [[nodiscard]] float ActiveLineWidth() const { return _activeLineWidth * _scale; }
    // How many dash repeats the active line holds: its length over the scaled repeat length.
    [[nodiscard]] float TextureRepeats() const { return _textureRepeats; }
    [[nodiscard]] platform::Color ActiveLineColor() const { return _activeLineColor; }
    [[nodiscard]] float Length() const { return Length(_points); }
    // The summed distances between consecutive points; 0 for fewer than two.
    [[nodiscard]] static float Length(std::span<const glm::vec2> points);

    // dashPhase in [0, 1): how far the dashes have run along one repeat.
    void Draw(const MechanicsCanvas& canvas, float dashPhase, float alpha) const;

    static constexpr platform::Color InactiveBackColor{150, 150, 158, 170};
    static constexpr platform::Color ActiveBackColor{40, 44, 56, 190};

private:
    float _backLineWidth = 0.0f;
    float _activeLineWidth = 0.0f;
    float _activeLineTextureScale = 1.0f;
    float _scale = 1.0f;
    float _textureRepeats = 0.0f;
    glm::vec2 _points[2]{};
    platform::Color _activeLineColor = platform::Colors::White;
    bool _isActive = false;
};

}  // namespace brevok::Gameplays::BattleMechanics
