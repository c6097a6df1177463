#include "engine/backend/fit.h"

#include <algorithm>

namespace engine {

Fit fitContent(Size content, Size window) {
    if (content.width <= 0 || content.height <= 0 || window.width <= 0 || window.height <= 0) return {content};
    // The smaller of the two scales: the larger one would crop the other
    // dimension, and with it the buttons near the edges.
    const double scale = std::min(window.width / content.width, window.height / content.height);
    return {content, scale, (window.width - content.width * scale) / 2, (window.height - content.height * scale) / 2};
}

}  // namespace engine
