#pragma once

namespace engine {
class App;
}

namespace lib::demo {

/// The scene of the widgets demo.
inline constexpr const char* WIDGETS_DEMO_SCENE = "Demo.Widgets";

/// Adds the scene "Demo.Widgets" to `app`: one screen with every widget of
/// the toolkit, and a virtual finger that plays on them. Pictures come
/// from "Demo/" in the resource folder.
void registerWidgetsDemo(engine::App& app);

}  // namespace lib::demo
