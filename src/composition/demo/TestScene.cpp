/*
 * Drives a small animated scene through two frame callbacks. Update advances the sparks and the
 * trail by the frame's delta time, and Late submits everything to the draw queue, so each frame
 * draws state that has already been advanced. World shapes use fixed world units, while the panel,
 * texts and finger markers are sized from the screen's height in pixels. Layer ids obtained in the
 * constructor are reused by every draw call.
 */
#include "composition/demo/TestScene.h"

#include <cmath>
#include <string>

namespace project {

using platform::Color;
using platform::DrawQueue;
using platform::DrawSpace;
using platform::DrawStyle;
using platform::Finger;
using platform::ParticleSettings;
using platform::Rect;
using platform::TextAlign;
using platform::TextStyle;
using platform::TextVerticalAlign;
using platform::TrailSettings;
namespace Colors = platform::Colors;

namespace {

ParticleSettings SparkSettings() {
    ParticleSettings settings;
    settings.maxParticles = 120;
    settings.rate = 40.0f;
    // The burst comes on top of the steady rate. At 40 a second and at most 1.4 s of life the rate
    // keeps up to 56 sparks alive; with the 30 of one burst that makes 86, under the cap of 120.
    settings.bursts = {{0.0f, 30}};
    settings.lifetime = {0.6f, 1.4f};
    settings.startSize = {0.08f, 0.18f};
    settings.startSpeed = {0.8f, 2.0f};
    settings.startColor = Color{255, 190, 80, 255};
    // The last key has zero alpha, so sparks fade out before they expire instead of popping off.
    settings.colorOverLife.keys = {{0.0f, Colors::White}, {1.0f, Color{255, 80, 40, 0}}};
    settings.sizeOverLife.keys = {{0.0f, 1.0f}, {1.0f, 0.3f}};
    settings.attract = true;
    settings.attractTarget = {0.0f, -2.6f};
    settings.attractStrength = 1.5f;
    return settings;
}

TrailSettings OrbitTrail() {
    TrailSettings settings;
    settings.lifetime = 0.6f;
    settings.startWidth = 0.16f;
    settings.endWidth = 0.0f;
    settings.startColor = Color{120, 255, 180, 255};
    // Same colour as the start with zero alpha, so the tail fades without shifting hue.
    settings.endColor = Color{120, 255, 180, 0};
    // The orbit moves at 1.6 * 2 = 3.2 units a second, about 0.053 a frame at 60 frames a second,
    // which is above this spacing. Above 80 frames a second a single step falls below it.
    settings.minDistance = 0.04f;
    return settings;
}

// A circle of radius 1.6 around (0, -0.2), at 2 radians a second: time 0 gives (1.6, -0.2), and a
// full turn takes about 3.14 s. The product is formed in double and narrowed afterwards.
glm::vec2 OrbitPoint(double time) {
    const float angle = static_cast<float>(time * 2.0);
    return glm::vec2(std::cos(angle), std::sin(angle)) * 1.6f + glm::vec2(0.0f, -0.2f);
}

}  // namespace

TestScene::TestScene(platform::PlatformServices& services)
    : _services(services), _sparks(SparkSettings(), 7), _trail(OrbitTrail()) {
    _background = services.layers.Define("Background");
    // The returned id is not kept, because nothing in this scene draws on that layer.
    services.layers.Define("Default");
    _effects = services.layers.Define("Effects");
    _ui = services.layers.Define("UI");
    platform::Camera& camera = services.draw.MainCamera();
    camera.SetPosition({0.0f, 0.0f});
    camera.SetOrthographicSize(OrthographicSize);
    services.draw.SetClearColor(Background);
    _sparks.SetPosition({0.0f, -0.2f});
    _sparks.Play();
    _animate = services.loop.Add(platform::FramePhase::Update, [this] { Animate(); });
    _draw = services.loop.Add(platform::FramePhase::Late, [this] { Draw(); });
}

// Both callbacks capture this, so they have to leave the loop before the object goes; the services
// must therefore outlive the scene.
TestScene::~TestScene() {
    _services.loop.Remove(_animate);
    _services.loop.Remove(_draw);
}

void TestScene::Animate() {
    const float dt = _services.clock.DeltaTime();
    _sparks.Update(dt);
    _trail.Update(dt);
    // Added after the update, so the new point is not aged by the frame that created it.
    _trail.AddPoint(OrbitPoint(_services.clock.Time()));
}

void TestScene::Draw() {
    DrawQueue& draw = _services.draw;
    const glm::vec2 screen = draw.MainCamera().ScreenSize();

    draw.DrawCircle(LeftDiscCenter, DiscRadius, DrawStyle{LeftDiscColor, _background, 0, DrawSpace::World});
    draw.DrawCircle(RightDiscCenter, DiscRadius, DrawStyle{RightDiscColor, _background, 0, DrawSpace::World});
    // Centre and radius repeat those in OrbitPoint. Change them together, or the trail leaves the
    // ring.
    draw.DrawRing({0.0f, -0.2f}, 1.6f, 0.06f,
                  DrawStyle{Color{90, 100, 140, 255}, _background, 0, DrawSpace::World});
    const glm::vec2 zigzag[] = {{-2.2f, -3.1f}, {-1.1f, -2.5f}, {0.0f, -3.1f}, {1.1f, -2.5f}, {2.2f, -3.1f}};
    draw.DrawPolyline(zigzag, 0.08f, DrawStyle{Colors::White, _background, 1, DrawSpace::World});

    _trail.Submit(draw, DrawStyle{Colors::White, _effects, 0, DrawSpace::World});
    _sparks.Submit(draw, DrawStyle{Colors::White, _effects, 1, DrawSpace::World});

    const DrawStyle panel{Color{40, 46, 72, 235}, _ui, 0, DrawSpace::Screen};
    // On a 1000 by 2000 screen this is a panel at (80, 80), 840 wide and 180 high.
    const Rect panelRect{{screen.x * 0.08f, screen.y * 0.04f}, {screen.x * 0.84f, screen.y * 0.09f}};
    draw.DrawRoundedRect(panelRect, screen.y * 0.02f, panel);
    TextStyle caption;
    caption.size = screen.y * 0.028f;
    caption.align = TextAlign::Center;
    caption.verticalAlign = TextVerticalAlign::Middle;
    // The height starts at 0, so the first draw builds the string; later frames reuse it until the
    // window's height changes. At 1920 pixels the size tag becomes 69, since 69.12 is cut to an
    // integer.
    if (_captionHeight != screen.y) {
        // Tag sizes are pixels, so the caption follows the window's height.
        _captionHeight = screen.y;
        _caption = "<color=#FFD040>rich</color> text, <b>bold</b> and <size=" +
                   std::to_string(static_cast<int>(screen.y * 0.036f)) + ">sizes</size>";
    }
    draw.DrawText(_caption, panelRect, caption,
                  DrawStyle{Color{230, 232, 240, 255}, _ui, 1, DrawSpace::Screen});

    TextStyle title;
    title.size = screen.y * 0.075f;
    title.bold = true;
    title.align = TextAlign::Center;
    title.verticalAlign = TextVerticalAlign::Middle;
    title.outlineWidth = screen.y * 0.004f;
    title.outlineColor = Color{10, 12, 24, 255};
    draw.DrawText("brevok", Rect{{0.0f, screen.y * 0.82f}, {screen.x, screen.y * 0.1f}}, title,
                  DrawStyle{Color{255, 255, 255, 255}, _ui, 1, DrawSpace::Screen});

    for (const Finger& finger : _services.input.Fingers()) {
        const float radius = screen.y * 0.03f;
        // Fingers that are listed but not down are still drawn, only fainter, so a marker does not
        // by itself mean a touch.
        const DrawStyle marker{finger.isDown ? FingerColor : FingerColor.Faded(0.4f), _ui, 2,
                               DrawSpace::Screen};
        draw.DrawCircle(finger.screenPosition, radius, marker);
        // Scales with the disc: at a screen height of 1000 the disc's radius is 30 and the ring's
        // is 45, with a width of 6.
        draw.DrawRing(finger.screenPosition, radius * 1.5f, radius * 0.2f, marker);
    }
}

}  // namespace project
