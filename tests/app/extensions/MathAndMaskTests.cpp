/*
 * Checks three independent numeric helpers: layer bit masks, linear remapping between ranges and a
 * PID controller that remembers the integral and last error between updates.
 */
#include <gtest/gtest.h>

#include "app/extensions/LayerMaskExtensions.h"
#include "app/extensions/MathExtensions.h"
#include "app/extensions/PIDController.h"

namespace app {
namespace {

TEST(LayerMaskExtensionsTest, LayersWrapModulo32) {
    EXPECT_TRUE(LayerMaskExtensions::IsOverlapLayer(0b0100, 2));
    EXPECT_FALSE(LayerMaskExtensions::IsOverlapLayer(0b0100, 3));
    // Layer 33 wraps to 33 mod 32 = 1, giving the same mask as layer 1.
    EXPECT_EQ(LayerMaskExtensions::LayerToLayerMask(33), LayerMaskExtensions::LayerToLayerMask(1));
    // Layer 31 is the sign bit of the 32-bit mask, so the result is negative.
    EXPECT_EQ(LayerMaskExtensions::LayerToLayerMask(31), static_cast<std::int32_t>(0x80000000u));
    EXPECT_TRUE(LayerMaskExtensions::IsOverlapLayer(-1, 31));
    EXPECT_FALSE(LayerMaskExtensions::IsOverlapLayer(0, 0));
}

TEST(MathExtensionsTest, RemapIsNotClamped) {
    EXPECT_FLOAT_EQ(MathExtensions::Remap(5, 0, 10, 0, 100), 50.0f);
    EXPECT_FLOAT_EQ(MathExtensions::Remap(15, 0, 10, 0, 100), 150.0f);
    // The target range may run backwards: -5 lies at -0.5 of 0 to 10, so the result is 100 - 0.5 *
    // (0 - 100) = 150.
    EXPECT_FLOAT_EQ(MathExtensions::Remap(-5, 0, 10, 100, 0), 150.0f);
}

TEST(PIDControllerTest, SecondStepWithTheSameErrorHasNoDerivative) {
    constexpr float Error = 2.0f;
    constexpr float Dt = 0.5f;
    PIDController integralOnly(0.0f, 1.0f, 0.0f);
    PIDController derivativeOnly(0.0f, 0.0f, 1.0f);

    integralOnly.UpdatePID(Error, Dt);
    // Two updates accumulate 2 * 0.5 each, so the integral is 2. The first derivative is (2 - 0) /
    // 0.5 = 4, and the second is 0 because the error did not change.
    float integral = integralOnly.UpdatePID(Error, Dt);
    float firstDerivative = derivativeOnly.UpdatePID(Error, Dt);
    float secondDerivative = derivativeOnly.UpdatePID(Error, Dt);

    EXPECT_FLOAT_EQ(integral, 2.0f * Error * Dt);
    EXPECT_FLOAT_EQ(firstDerivative, Error / Dt);
    EXPECT_FLOAT_EQ(secondDerivative, 0.0f);
}

TEST(PIDControllerTest, GainsAreReadableAndWritable) {
    PIDController pid(1.0f, 2.0f, 3.0f);
    pid.SetKp(4.0f);

    // With error 1, step 1 and no earlier updates, each term equals its gain, so the sum is 9.
    EXPECT_FLOAT_EQ(pid.UpdatePID(1.0f, 1.0f), 4.0f + 2.0f + 3.0f);
    EXPECT_FLOAT_EQ(pid.Kp(), 4.0f);
    EXPECT_FLOAT_EQ(pid.Ki(), 2.0f);
    EXPECT_FLOAT_EQ(pid.Kd(), 3.0f);
}

}  // namespace
}  // namespace app
