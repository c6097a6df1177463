#pragma once

namespace engine {

enum class Easing { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, OutBack, OutElastic };

/// Maps progress t in 0..1 to eased progress (0 at 0, 1 at 1).
double ease(Easing easing, double t);

}  // namespace engine
