// A fixed scene of the demo, drawn straight on the platform services, so a
// screenshot shows that shapes, strokes, text, particles and input work:
// two discs, a ring with a trail running round it, a zigzag line, a panel
// with rich text, the title "brevok", sparks, and a marker under each finger.
//
// Built on the platform services; draws every frame in Late until destroyed.
#pragma once

#include <string>

#include "platform/render/Color.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/Trail.h"
#include "platform/runner/PlatformServices.h"

namespace project {

class TestScene {
public:
    // Where things are, for tests that check a screenshot's pixels.
    static constexpr platform::Color Background{18, 22, 38, 255};
    static constexpr platform::Color LeftDiscColor{230, 64, 64, 255};
    static constexpr platform::Color RightDiscColor{64, 128, 235, 255};
    static constexpr platform::Color FingerColor{250, 250, 120, 255};
    static constexpr glm::vec2 LeftDiscCenter{-1.3f, 2.2f};
    static constexpr glm::vec2 RightDiscCenter{1.3f, 2.2f};
    static constexpr float DiscRadius = 0.8f;
    static constexpr float OrthographicSize = 5.0f;

    explicit TestScene(platform::PlatformServices& services);
    ~TestScene();
    TestScene(const TestScene&) = delete;
    TestScene& operator=(const TestScene&) = delete;

private:
    void Animate();
    void Draw();

    platform::PlatformServices& _services;
    platform::ParticleEmitter _sparks;
    platform::Trail _trail;
    std::string _caption;
    float _captionHeight = 0.0f;
    platform::LoopCallbackId _animate = 0;
    platform::LoopCallbackId _draw = 0;
    platform::SortingLayerId _background = 0;
    platform::SortingLayerId _effects = 0;
    platform::SortingLayerId _ui = 0;
};

}  // namespace project
