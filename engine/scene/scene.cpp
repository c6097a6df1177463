/*
 * Switches between named scenes, building each on its first visit and keeping it until shutdown. A
 * request made by a hook during a switch is parked in pending_ and run by the outer gotoScene's
 * loop, so one scene's exit and enter finish before the next begins.
 */
#include "engine/scene/scene.h"

#include "engine/core/log.h"

namespace engine {

void SceneManager::add(const std::string& name, Factory factory) {
    factories_[name] = Entry{std::move(factory), nullptr};
}

bool SceneManager::gotoScene(const std::string& name, const SceneParams& params) {
    if (!has(name)) {
        log::notice("SCENE", "no scene named '" + name + "'; staying in '" + current_ + "'");
        return false;
    }
    if (switching_) {
        // There is one slot: a later request during the same switch replaces this one, so only the
        // last is run.
        pending_ = {name, params};
        return true;
    }
    switching_ = true;
    switchTo(name, params);
    while (pending_) {
        auto next = std::move(*pending_);
        // Emptied before the switch, so a request from its hooks survives for the next turn.
        pending_.reset();
        switchTo(next.first, next.second);
    }
    switching_ = false;
    return true;
}

void SceneManager::switchTo(const std::string& name, const SceneParams& params) {
    if (!current_.empty()) factories_[current_].scene->exit();
    current_ = name;
    Entry& entry = factories_[name];
    if (!entry.scene) {
        entry.scene = entry.factory();
        entry.scene->create();
    }
    entry.scene->enter(params);
}

Scene* SceneManager::find(const std::string& name) const {
    auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : it->second.scene.get();
}

void SceneManager::shutdown() {
    if (!current_.empty()) factories_[current_].scene->exit();
    current_.clear();
    for (auto& [name, entry] : factories_)
        if (entry.scene) {
            entry.scene->destroy();
            entry.scene.reset();
        }
}

}  // namespace engine
