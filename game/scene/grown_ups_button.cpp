#include "game/scene/grown_ups_button.h"

#include "game/config.h"
#include "game/gate/grown_up_look.h"
#include "game/scene/scene_names.h"

namespace game {

namespace {
constexpr double GROWN_UPS_BUTTON_SIZE = 90;
constexpr double GROWN_UPS_BUTTON_X = 0.93 * W;
constexpr int GROWN_UPS_BUTTON_PLACE = 110;  // after the screen's own controls and the corner's
}  // namespace

void placeGrownUpsButton(engine::App& app, engine::ControlSet& controls, engine::Group* group,
                         const MenuLayout& layout) {
    // A grown-up's sign rather than a child's picture: a plain key with
    // three dots, nothing a child is drawn to.
    auto button = grownUpKey(app, group, GROWN_UPS_BUTTON_X, layout.cornerButtonsY(), GROWN_UPS_BUTTON_SIZE,
                             grown_up_look::BACK, "img_grownups_btn", "•••");
    controls.add(button,
                 {.style = engine::TouchStyle::Lift,
                  .release = [&app] { app.system().askGate([&app] { app.scenes().gotoScene(scene::CORNER); }); },
                  .place = GROWN_UPS_BUTTON_PLACE});
}

}  // namespace game
