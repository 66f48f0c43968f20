/*
 * Starts tweens on UI components and on a progress bar, steps a manual clock by fixed frames and
 * compares the values reached with ones worked out by hand. The tween tests use frames of 0.05
 * seconds and the progress tests frames of 0.1. Values are read part way as well as after the end,
 * so both the path and the final value are held.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"

namespace platform {
namespace {

class UiTweensTest : public ui_tests::UiFixture {
protected:
    void Seconds(double seconds) { _stepper.StepSeconds(seconds, 0.05); }
};

TEST_F(UiTweensTest, ShortcutsMoveUiValuesToTheirEnds) {
    Image& image = ImageAt(Root(), "image", {0, 0}, {100, 100});
    auto& group = image.GetGameObject().AddComponent<CanvasGroup>();
    RectTransform& rect = image.GetRectTransform();
    Transform& transform = image.GetTransform();

    UiTween::Fade(_tweens, group, 0.0f, 0.5f).SetEase(Ease::Linear);
    // This fade and the ColorTo after it run together on one image. The later one has the last
    // word: the check below expects alpha 255, not half.
    UiTween::Fade(_tweens, image, 0.5f, 0.5f);
    UiTween::ColorTo(_tweens, image, Color{0, 0, 255, 255}, 0.5f);
    UiTween::Fill(_tweens, image, 0.25f, 0.5f);
    UiTween::AnchorPos(_tweens, rect, {200.0f, -100.0f}, 0.5f);
    UiTween::SizeDelta(_tweens, rect, {300.0f, 50.0f}, 0.5f);
    UiTween::Scale(_tweens, transform, {2.0f, 2.0f}, 0.5f);
    UiTween::Rotate(_tweens, transform, 90.0f, 0.5f);
    Seconds(0.25);
    const float halfway = group.Alpha();
    Seconds(0.5);

    // A linear fade from 1 to 0 over 0.5 seconds stands at 0.5 after 0.25. One frame of 0.05 is a
    // tenth of the way, so the tolerance of 0.11 allows for being one frame off.
    EXPECT_NEAR(halfway, 0.5f, 0.11f);
    EXPECT_NEAR(group.Alpha(), 0.0f, 1e-4f);
    EXPECT_EQ(image.GetColor(), (Color{0, 0, 255, 255}));
    EXPECT_NEAR(image.FillAmount(), 0.25f, 1e-4f);
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(200.0f, -100.0f));
    EXPECT_EQ(rect.SizeDelta(), glm::vec2(300.0f, 50.0f));
    EXPECT_EQ(transform.LocalScale(), glm::vec2(2.0f));
    EXPECT_NEAR(transform.LocalRotation(), 90.0f, 1e-4f);
}

TEST_F(UiTweensTest, TweensAreTaggedWithTheirTargetAndOutliveIt) {
    Image& image = ImageAt(Root(), "image", {0, 0}, {100, 100});
    Image& other = ImageAt(Root(), "other", {0, 0}, {100, 100});
    Tween fill = UiTween::Fill(_tweens, image, 0.0f, 1.0f);
    UiTween::Fill(_tweens, other, 0.0f, 1.0f);

    // The target's address is the tag. One tween is killed, and the one on the other image keeps
    // running.
    EXPECT_EQ(_tweens.Kill(&image), 1);
    EXPECT_FALSE(fill.IsActive());
    // The target goes while its tween is still active. The steps that follow must get through the
    // remaining time without it and leave no tween behind.
    DestroyImmediate(other.GetGameObject());
    Seconds(1.2);

    EXPECT_EQ(_tweens.ActiveCount(), 0);
}

class ProgressIndicatorTest : public ui_tests::UiFixture {
protected:
    ProgressIndicatorTest() {
        _fill = &ImageAt(Root(), "bar", {0, 0}, {400, 40});
        _fill->SetFillMethod(ImageFillMethod::Horizontal);
        _progress = &_fill->GetGameObject().AddComponent<ProgressIndicator>();
        _progress->SetFill(_fill);
        // One second and linear, so the expected values are simple fractions of the time stepped.
        _progress->SetAnimation(1.0f, Ease::Linear);
        _progress->ValueChanged.Subscribe([this](float value) { _shown.push_back(value); });
    }

    ProgressIndicator* _progress = nullptr;
    Image* _fill = nullptr;
    std::vector<float> _shown;
};

TEST_F(ProgressIndicatorTest, PlayAnimatesTowardsTheTargetAndReportsEveryValue) {
    _progress->Play(0.5f);
    EXPECT_TRUE(_progress->IsPlaying());
    _stepper.StepSeconds(0.5, 0.1);
    EXPECT_NEAR(_progress->Value(), 0.25f, 1e-4f);
    _stepper.StepSeconds(0.6, 0.1);

    EXPECT_FALSE(_progress->IsPlaying());
    EXPECT_NEAR(_progress->Value(), 0.5f, 1e-6f);
    EXPECT_NEAR(_fill->FillAmount(), 0.5f, 1e-6f);
    // The steps add up to 1.1 seconds, but the animation lasts one: ten frames report a value and
    // the frame after the end reports nothing.
    EXPECT_EQ(_shown.size(), 10u);
}

TEST_F(ProgressIndicatorTest, SetValueJumpsAndStopFreezes) {
    _progress->Play(1.0f);
    _stepper.StepSeconds(0.3, 0.1);

    _progress->Stop();
    const float frozen = _progress->Value();
    _stepper.StepSeconds(0.5, 0.1);
    EXPECT_EQ(_progress->Value(), frozen);
    // Values are clamped, so 2.0 is stored as 1.0.
    _progress->SetValue(2.0f);

    EXPECT_EQ(_progress->Value(), 1.0f);
    EXPECT_FALSE(_progress->IsPlaying());
    _shown.clear();
    // Setting the value it already has raises no ValueChanged.
    _progress->SetValue(1.0f);
    EXPECT_TRUE(_shown.empty());
}

TEST_F(ProgressIndicatorTest, ANewTargetStartsFromTheValueShown) {
    _progress->Play(1.0f);
    _stepper.StepSeconds(0.5, 0.1);

    _progress->Play(0.0f);
    _stepper.StepSeconds(0.5, 0.1);

    // The first half second reaches 0.5. The second Play runs from there to 0 over a full second,
    // so half of it gives 0.25; a start from 1 would give 0.5.
    EXPECT_NEAR(_progress->Value(), 0.25f, 1e-4f);
}

}  // namespace
}  // namespace platform
