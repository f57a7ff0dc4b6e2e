#pragma once
// The wheel's angles: sixteen slices laid clockwise from the top, the angle a turn ends on, and
// which slice stands under the pointer (fixed at the top, over slice 0's rest place) for a given
// rotation of the wheel. Degrees, counter-clockwise positive.
#include <cstdint>

#include "platform/geometry.h"

namespace sv {

inline constexpr int32_t kWheelSlices = 16;

// Degrees per slice: 360 / entries (22.5 for sixteen); 0 when there are none.
float AnglePerItem(int32_t entries);

// The local z rotation of slice `index`: −index × anglePerItem.
float SliceRotation(int32_t index, float anglePerItem);

// The angle a turn ends on: speed × randomTime × 360 (as integers) + k × anglePerItem.
float TurnEndAngle(int32_t speed, int32_t randomTime, int32_t k, float anglePerItem);

// An angle brought into [0, 360).
float NormalizeDegrees(float degrees);

// A rotation of `degrees` about z whose Euler angles read back as exactly that angle in [0, 360)
// (a plain float quaternion reads 157.5 back as 157.49998; printed and compared angles stay exact).
Quat ExactZRotation(float degrees);

// The slice whose centre is nearest the pointer when the wheel is turned by `wheelDegrees`.
int32_t SliceUnderPointer(float wheelDegrees, float anglePerItem, int32_t slices = kWheelSlices);

// How far slice `index`'s centre stands from the pointer, either way round (0 to 180 degrees),
// when the wheel is turned by `wheelDegrees`.
float DegreesFromPointer(int32_t index, float wheelDegrees, float anglePerItem);

}  // namespace sv
