#pragma once

namespace ferlo {

// The mouse buttons and modifier keys as the window passes them on to its
// handlers (the drawing area's, the 3D box's): each a bit set.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;
inline constexpr int kShiftKey = 1;
inline constexpr int kCtrlKey = 2;
inline constexpr int kAltKey = 4;

}  // namespace ferlo
