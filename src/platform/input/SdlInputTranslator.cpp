/*
 * Follows a press from down to up and queues each accepted step on the InputSystem. A down must
 * land on the game's screen and claims a finger index; moves and ups count only while that claim
 * stands, so whatever follows a refused down is dropped too. Mouse and touches share index 0, so
 * each checks the other's flag before taking it. Keys keep no state here.
 */
#include "platform/input/SdlInputTranslator.h"

#include "platform/input/Keys.h"

#include <SDL2/SDL.h>

namespace platform {

// Tests the used flag first because a released slot keeps its old id.
int SdlInputTranslator::SlotOf(std::int64_t touchId) const {
    for (int index = 0; index < InputSystem::MaxFingers; ++index) {
        if (_touchUsed[index] && _touchIds[index] == touchId) {
            return index;
        }
    }
    return Free;
}

// Clearing the flags is enough, as SlotOf skips unused slots. A finger still down afterwards is
// ignored until its next down.
void SdlInputTranslator::Reset() {
    _mouseDown = false;
    for (bool& used : _touchUsed) {
        used = false;
    }
}

bool SdlInputTranslator::Translate(const SDL_Event& event, InputSystem& input, glm::vec2 pixelsPerPoint,
                                   const DesignViewport& viewport) {
    // With 2 pixels per point, a mouse at (100, 50) becomes window pixel (200, 100).
    auto mousePixel = [&](int x, int y) {
        return glm::vec2(static_cast<float>(x) * pixelsPerPoint.x, static_cast<float>(y) * pixelsPerPoint.y);
    };
    auto touchPixel = [&](float x, float y) { return glm::vec2(x, y) * glm::vec2(viewport.WindowPixels()); };
    auto fromMouse = [&](int x, int y) { return viewport.ToScreen(mousePixel(x, y)); };
    auto fromTouch = [&](float x, float y) { return viewport.ToScreen(touchPixel(x, y)); };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                _mouseDown || _touchUsed[0] ||
                !viewport.Contains(mousePixel(event.button.x, event.button.y))) {
                return false;
            }
            _mouseDown = true;
            input.Push({InputEventKind::Down, 0, fromMouse(event.button.x, event.button.y)});
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !_mouseDown) {
                return false;
            }
            input.Push({InputEventKind::Move, 0, fromMouse(event.motion.x, event.motion.y)});
            return true;
        case SDL_MOUSEBUTTONUP:
            // The position is not checked against the viewport: an up over the bars must still end
            // the press, or finger 0 would stay held.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                !_mouseDown) {
                return false;
            }
            _mouseDown = false;
            input.Push({InputEventKind::Up, 0, fromMouse(event.button.x, event.button.y)});
            return true;
        case SDL_FINGERDOWN: {
            // A second down for an id already held is refused, so one touch never owns two
            // indices.
            if (SlotOf(event.tfinger.fingerId) != Free ||
                !viewport.Contains(touchPixel(event.tfinger.x, event.tfinger.y))) {
                return false;
            }
            for (int index = 0; index < InputSystem::MaxFingers; ++index) {
                // With the mouse on 0 the first touch gets 1; once the mouse lets go, the next
                // touch gets 0.
                if (!_touchUsed[index] && !(index == 0 && _mouseDown)) {
                    _touchUsed[index] = true;
                    _touchIds[index] = event.tfinger.fingerId;
                    input.Push({InputEventKind::Down, index, fromTouch(event.tfinger.x, event.tfinger.y)});
                    return true;
                }
            }
            return false;  // more fingers than we track
        }
        case SDL_FINGERMOTION: {
            int index = SlotOf(event.tfinger.fingerId);
            if (index == Free) {
                return false;
            }
            input.Push({InputEventKind::Move, index, fromTouch(event.tfinger.x, event.tfinger.y)});
            return true;
        }
        case SDL_FINGERUP: {
            int index = SlotOf(event.tfinger.fingerId);
            if (index == Free) {
                return false;
            }
            _touchUsed[index] = false;
            input.Push({InputEventKind::Up, index, fromTouch(event.tfinger.x, event.tfinger.y)});
            return true;
        }
        case SDL_KEYDOWN:
            // Back is matched by scan code, named keys by key code. Auto-repeats are skipped in
            // both, so holding a key counts once.
            if (event.key.repeat == 0 && (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
                                          event.key.keysym.scancode == SDL_SCANCODE_AC_BACK)) {
                input.Push({InputEventKind::Back, 0, glm::vec2(0.0f)});
                return true;
            }
            if (event.key.repeat == 0 && IsNamedKey(event.key.keysym.sym)) {
                input.Push({InputEventKind::Key, 0, glm::vec2(0.0f), event.key.keysym.sym});
                return true;
            }
            return false;
        default:
            return false;
    }
}

}  // namespace platform
