/*
 * Feeds hand-built SDL events through the translator into an InputSystem and checks the fingers
 * and back presses that come out. Send returns whether Translate took the event, and the effect is
 * read after a BeginFrame, so the tests send, begin a frame and then call Get. The translator
 * remembers which presses are held while the InputSystem holds the finger states, and both last
 * for one test. The second fixture swaps in a window with bars beside the screen.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "platform/input/SdlInputTranslator.h"

namespace platform {
namespace {

// A 540x960-point window drawn at twice the pixels.
class SdlInputTranslatorTest : public ::testing::Test {
protected:
    // The scale of 2 turns the mouse's window points into pixels, and the 1080x1920 viewport fills
    // the window, so no bars take part here.
    bool Send(const SDL_Event& event) {
        return _translator.Translate(event, _input, {2.0f, 2.0f}, DesignViewport::Fit({1080, 1920}));
    }

    static SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0,
                                 Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        event.type = type;
        event.button.which = which;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        return event;
    }
    static SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.which = which;
        event.motion.x = x;
        event.motion.y = y;
        return event;
    }
    // Unlike the mouse helpers, x and y are fractions of the window from 0 to 1, as SDL reports
    // touches, with y growing downwards.
    static SDL_Event Touch(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }
    static SDL_Event Key(SDL_Scancode code, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.scancode = code;
        event.key.repeat = repeat;
        return event;
    }

    // A missing finger is recorded as a failure but does not stop the test; the caller then goes
    // on with a Finger that was never filled in.
    Finger Get(int index) {
        Finger finger;
        EXPECT_TRUE(_input.TryGetFinger(index, finger)) << index;
        return finger;
    }

    SdlInputTranslator _translator;
    InputSystem _input;
};

TEST_F(SdlInputTranslatorTest, MouseIsFingerZeroInPixelsFromTheBottomLeft) {
    EXPECT_FALSE(Send(MouseMotion(10, 10)));  // hovering is not a finger
    EXPECT_TRUE(Send(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200)));
    EXPECT_TRUE(Send(MouseMotion(110, 200)));
    _input.BeginFrame(0.0f);
    // Point (110, 200) doubles to pixel (220, 400), and y is flipped because SDL counts from the
    // top: 1920 - 400 = 1520.
    EXPECT_EQ(Get(0).screenPosition, glm::vec2(220.0f, 1920.0f - 400.0f));
    EXPECT_TRUE(Send(MouseButton(SDL_MOUSEBUTTONUP, 110, 200)));
    // The button is already up, so a second release has no press to end and is not taken.
    EXPECT_FALSE(Send(MouseButton(SDL_MOUSEBUTTONUP, 110, 200)));
    _input.BeginFrame(0.0f);
    EXPECT_TRUE(Get(0).wentUp);
}

TEST_F(SdlInputTranslatorTest, IgnoresOtherButtonsAndMiceMadeUpFromTouches) {
    EXPECT_FALSE(Send(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT)));
    // SDL marks mouse events it makes up from touches with this id. Taking them would count one
    // touch twice, once as a touch and once as the mouse.
    EXPECT_FALSE(Send(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID)));
    EXPECT_FALSE(Send(MouseMotion(1, 1, SDL_TOUCH_MOUSEID)));
    _input.BeginFrame(0.0f);
    EXPECT_TRUE(_input.Fingers().empty());
}

TEST_F(SdlInputTranslatorTest, TouchesTakeTheLowestFreeIndex) {
    EXPECT_TRUE(Send(Touch(SDL_FINGERDOWN, 77, 0.5f, 0.25f)));
    EXPECT_TRUE(Send(Touch(SDL_FINGERDOWN, 78, 0.0f, 1.0f)));
    // A second down for an id that is already held is refused, so it cannot take up another index.
    EXPECT_FALSE(Send(Touch(SDL_FINGERDOWN, 78, 0.0f, 1.0f)));
    _input.BeginFrame(0.0f);
    // Half of 1080 is 540, and a quarter down from the top is 1920 - 480 = 1440.
    EXPECT_EQ(Get(0).screenPosition, glm::vec2(540.0f, 1440.0f));
    EXPECT_EQ(Get(1).screenPosition, glm::vec2(0.0f, 0.0f));

    EXPECT_TRUE(Send(Touch(SDL_FINGERUP, 77, 0.5f, 0.25f)));
    // Id 77 was let go by the event before, so its motion no longer belongs to a finger.
    EXPECT_FALSE(Send(Touch(SDL_FINGERMOTION, 77, 0.5f, 0.5f)));
    EXPECT_TRUE(Send(Touch(SDL_FINGERMOTION, 78, 1.0f, 0.0f)));
    _input.BeginFrame(0.0f);
    // A lifted finger can still be read in the frame that reports its lift. Finger 78 keeps index
    // 1 although index 0 came free.
    EXPECT_TRUE(Get(0).wentUp);
    EXPECT_EQ(Get(1).screenPosition, glm::vec2(1080.0f, 1920.0f));

    // Index 0 is free again, unless the mouse holds it.
    EXPECT_TRUE(Send(MouseButton(SDL_MOUSEBUTTONDOWN, 0, 0)));
    // The mouse has index 0 and touch 78 still holds 1, so touch 79 gets 2.
    EXPECT_TRUE(Send(Touch(SDL_FINGERDOWN, 79, 0.5f, 0.5f)));
    _input.BeginFrame(0.0f);
    _input.BeginFrame(0.0f);
    EXPECT_TRUE(Get(0).isDown);
    EXPECT_TRUE(Get(2).isDown);
}

TEST_F(SdlInputTranslatorTest, EscapeAndAndroidBackAreTheBackButton) {
    EXPECT_TRUE(Send(Key(SDL_SCANCODE_ESCAPE)));
    EXPECT_TRUE(Send(Key(SDL_SCANCODE_AC_BACK)));
    // A key held down sends repeats, which must not count as further presses.
    EXPECT_FALSE(Send(Key(SDL_SCANCODE_ESCAPE, 1)));
    EXPECT_FALSE(Send(Key(SDL_SCANCODE_A)));
    _input.BeginFrame(0.0f);
    EXPECT_TRUE(_input.WasBackPressed());
    _input.BeginFrame(0.0f);
    // Two presses arrived before the first frame and are handed out one a frame, so the second
    // frame reports one too and the third has none left.
    EXPECT_TRUE(_input.WasBackPressed());
    _input.BeginFrame(0.0f);
    EXPECT_FALSE(_input.WasBackPressed());
}

TEST_F(SdlInputTranslatorTest, ResetForgetsHeldButtons) {
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1));
    Send(Touch(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    _translator.Reset();
    // After Reset neither the mouse nor touch 5 counts as held, so a motion or a lift finds
    // nothing to act on, while a new press is taken as usual.
    EXPECT_FALSE(Send(MouseMotion(2, 2)));
    EXPECT_FALSE(Send(Touch(SDL_FINGERUP, 5, 0.5f, 0.5f)));
    EXPECT_TRUE(Send(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1)));
}

// A 1000x600-pixel landscape window (one pixel a point): the screen is the 338x600 column at x 331.
class LetterboxedSdlInputTranslatorTest : public SdlInputTranslatorTest {
protected:
    // Hides the base fixture's Send, which is not virtual: the tests of this fixture get this one
    // because the name is looked up in their own class first.
    bool Send(const SDL_Event& event) {
        return _translator.Translate(event, _input, {1.0f, 1.0f}, DesignViewport::Fit({1000, 600}));
    }
};

TEST_F(LetterboxedSdlInputTranslatorTest, TheMouseAndTouchesLandOnTheScreenBesideTheBars) {
    struct Case {
        const char* name;
        SDL_Event down;
        glm::vec2 screen;
    };
    // Window x loses the 331-pixel bar: 500 - 331 = 169. The touch lies at 0.669 * 1000 = 669,
    // which is 338 on the screen, its right edge. That product is not exact in floats, hence the
    // tolerance below.
    const Case cases[] = {
        {"the mouse at the screen's top-left", MouseButton(SDL_MOUSEBUTTONDOWN, 331, 0), {0, 600}},
        {"the mouse in the middle", MouseButton(SDL_MOUSEBUTTONDOWN, 500, 300), {169, 300}},
        {"a touch at the screen's bottom-right", Touch(SDL_FINGERDOWN, 7, 0.669f, 1.0f), {338, 0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ASSERT_TRUE(Send(test.down));
        _input.BeginFrame(0.0f);
        const Finger finger = Get(0);
        EXPECT_NEAR(finger.screenPosition.x, test.screen.x, 0.01f);
        EXPECT_NEAR(finger.screenPosition.y, test.screen.y, 0.01f);
        // The translator and the InputSystem each keep a state of their own, so both are cleared
        // between cases. The first frame reports the release and the second moves past it, so the
        // next case starts without the old finger.
        _translator.Reset();
        _input.ReleaseAll();
        _input.BeginFrame(0.0f);
        _input.BeginFrame(0.0f);
    }
}

TEST_F(LetterboxedSdlInputTranslatorTest, APressOnABarIsNoFingerButADragOntoOneGoesOn) {
    // x 100 lies left of the column at 331, so the press is refused. The motion and release that
    // follow are refused too, even over the screen, because no press is held.
    EXPECT_FALSE(Send(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 300)));
    EXPECT_FALSE(Send(MouseMotion(500, 300)));
    EXPECT_FALSE(Send(MouseButton(SDL_MOUSEBUTTONUP, 500, 300)));
    // 0.95 * 1000 = 950 is past the column's right edge at 669.
    EXPECT_FALSE(Send(Touch(SDL_FINGERDOWN, 3, 0.95f, 0.5f)));
    EXPECT_FALSE(Send(Touch(SDL_FINGERUP, 3, 0.5f, 0.5f)));
    _input.BeginFrame(0.0f);
    EXPECT_TRUE(_input.Fingers().empty());

    // Held on the screen, then dragged onto the right bar: the finger follows, off the screen.
    EXPECT_TRUE(Send(MouseButton(SDL_MOUSEBUTTONDOWN, 500, 300)));
    EXPECT_TRUE(Send(MouseMotion(900, 300)));
    _input.BeginFrame(0.0f);
    // 900 - 331 = 569, beyond the screen's width of 338: a held finger's position is not clamped.
    EXPECT_EQ(Get(0).screenPosition, glm::vec2(569.0f, 300.0f));
    EXPECT_TRUE(Send(MouseButton(SDL_MOUSEBUTTONUP, 900, 300)));
    _input.BeginFrame(0.0f);
    EXPECT_TRUE(Get(0).wentUp);
}

}  // namespace
}  // namespace platform
