/*
 * Names the render types so that headers can hold pointers and references to them without
 * including their definitions. Enum underlying types and id aliases must match those in the
 * defining headers.
 */
#pragma once
#include <cstdint>
namespace platform {
class Camera;
class Display;
class DrawQueue;
class IRenderer;
class NullRenderer;
class ParticleEmitter;
class SdlRenderer;
class SortingLayers;
class SpriteRenderer;
class SpriteSheet;
class TextSystem;
class TextureCache;
class Trail;
struct Color;
struct DrawStyle;
struct FrameCommands;
struct ParticleSettings;
struct Rect;
struct Sprite;
struct TextStyle;
struct TrailSettings;
enum class DrawSpace : std::uint8_t;
enum class TextAlign : unsigned char;
enum class TextVerticalAlign : unsigned char;
using SortingLayerId = std::uint16_t;
using TextureId = std::uint32_t;
}  // namespace platform
