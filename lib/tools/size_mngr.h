#pragma once

#include <string_view>

#include "lib/geometric/rect_area.h"

namespace engine {
class App;
}

namespace lib::display {
class DisplayObject;
}

namespace lib::tools {

/// Fitting and aligning a display object in a rectangle.
class SizeMngr {
public:
    SizeMngr() = delete;

    static constexpr std::string_view FIT_BOTH = "fitBoth";
    static constexpr std::string_view FIT_WIDTH = "fitWidth";
    static constexpr std::string_view FIT_HEIGHT = "fitHeight";
    // The alignments name the RectArea field they align to.
    static constexpr std::string_view H_ALIGN_CENTER = "centerX";
    static constexpr std::string_view H_ALIGN_LEFT = "left";
    static constexpr std::string_view H_ALIGN_RIGHT = "right";
    static constexpr std::string_view V_ALIGN_CENTER = "centerY";
    static constexpr std::string_view V_ALIGN_TOP = "top";
    static constexpr std::string_view V_ALIGN_BOTTOM = "bottom";

    /// The visible screen in content units: it starts at the screen origin
    /// (outside the content when the window's shape differs from it).
    static geometric::RectArea getScreenRectArea(engine::App& app);
    /// Scales `object` (by its own, unscaled size) to fill `area`: one
    /// scale for both axes when keeping the ratio (the smaller of the two
    /// for FIT_BOTH), else each fitted axis on its own. An unknown mode
    /// prints a line and changes nothing.
    static void fitArea(const geometric::RectArea& area, display::DisplayObject& object, bool keepRatio = true,
                        std::string_view fitMode = FIT_BOTH);
    /// Makes `object`'s position refer to its centre and puts it on the
    /// area's named edge or centre line, inside the area ("left" puts its
    /// left edge on the area's). An unknown alignment prints a line and
    /// changes nothing.
    static void align(const geometric::RectArea& area, display::DisplayObject& object,
                      std::string_view hAlign = H_ALIGN_CENTER, std::string_view vAlign = V_ALIGN_CENTER);
};

}  // namespace lib::tools
