/*
 * Keeps the scene names as constants, so that code switching scenes with gotoScene shares one
 * spelling of each. Being inline, they can be included by several source files and still have a
 * single definition. The prefix is part of the name: "Scene." and "SceneAI." are not
 * interchangeable.
 */
#pragma once

// The names scenes are reached by.
namespace game::scene {
inline constexpr const char* WELCOME = "Scene.Welcome";
inline constexpr const char* MENU = "Scene.Menu";
inline constexpr const char* PERSON = "Scene.Person";
inline constexpr const char* INFO = "Scene.Info";
inline constexpr const char* CORNER = "Scene.Corner";
inline constexpr const char* PROGRESS = "Scene.Progress";
inline constexpr const char* RESTING = "Scene.Resting";
inline constexpr const char* GAME1 = "Scene.Game1";
inline constexpr const char* GAME2 = "Scene.Game2";
inline constexpr const char* GAME3 = "Scene.Game3";
inline constexpr const char* GAME2_L = "SceneAI.Game2_L";
inline constexpr const char* GAME2_R = "SceneAI.Game2_R";
inline constexpr const char* GAME3_L = "SceneAI.Game3_L";
inline constexpr const char* GAME3_R = "SceneAI.Game3_R";
}  // namespace game::scene
