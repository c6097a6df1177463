#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {

/// The named whole numbers a scene switch carries ("data" = 2, ...).
class SceneParams {
public:
    SceneParams() = default;
    SceneParams(std::initializer_list<std::pair<const std::string, int>> values) : values_(values) {}
    std::optional<int> get(const std::string& key) const {
        auto it = values_.find(key);
        return it == values_.end() ? std::nullopt : std::optional<int>(it->second);
    }
    void set(const std::string& key, int value) { values_[key] = value; }
    bool empty() const { return values_.empty(); }
    const std::map<std::string, int>& values() const { return values_; }

private:
    std::map<std::string, int> values_;
};

/// A screen of the game. The manager calls the hooks; none has to chain to
/// a base. create runs once, on the first visit of the run; enter and exit
/// on every visit; destroy when the run ends.
class Scene {
public:
    virtual ~Scene() = default;
    virtual void create() {}
    virtual void enter(const SceneParams& /*params*/) {}
    virtual void exit() {}
    virtual void destroy() {}
};

/// Scenes by name. A switch is immediate: the current scene is exited and
/// the new one entered (created first on its first visit). Switching from
/// inside any callback is safe; a switch asked for while another is under
/// way happens right after it.
class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    /// Makes `name` reachable; the factory runs on the first visit.
    void add(const std::string& name, Factory factory);
    bool has(const std::string& name) const { return factories_.count(name) != 0; }

    /// Goes to `name`; an unknown name prints a line and the current scene
    /// stays. Returns whether the switch happened (or was queued).
    bool gotoScene(const std::string& name, const SceneParams& params = {});
    /// The scene shown now ("" before the first switch).
    const std::string& current() const { return current_; }
    /// The scene object of `name`, or null when it was not created yet.
    Scene* find(const std::string& name) const;

    /// The shared state every scene can reach, kept for the whole run.
    nlohmann::json& state() { return state_; }

    /// Exits the current scene and destroys every created one (end of run).
    void shutdown();

private:
    struct Entry {
        Factory factory;
        std::unique_ptr<Scene> scene;
    };
    void switchTo(const std::string& name, const SceneParams& params);

    std::map<std::string, Entry> factories_;
    std::string current_;
    nlohmann::json state_ = nlohmann::json::object();
    bool switching_ = false;
    std::optional<std::pair<std::string, SceneParams>> pending_;
};

}  // namespace engine
