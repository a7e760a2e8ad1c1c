#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vantor {

struct SceneRecipe {
    /// Makes the scene's objects, as one `Stage::Build`.
    std::function<void()> build;
    /// Slow work that can be done ahead, such as decoding pictures. A background load does one piece a frame.
    std::vector<std::function<void()>> preparations;
};

/// A scene on its way in.
class SceneLoad {
public:
    static constexpr float ReadyProgress = 0.9f;

    explicit SceneLoad(SceneRecipe recipe) : recipe(std::move(recipe)) {}

    /// Rises to `ReadyProgress`, and to 1 when the scene has replaced the old one.
    float Progress() const;
    bool IsDone() const { return done; }

    bool allowSceneActivation = true;

private:
    friend class Scenes;

    SceneRecipe recipe;
    std::size_t prepared = 0;
    bool done = false;
};

/// The scenes of the game, by name. Loading an unknown one throws. A new load abandons one that is still pending.
class Scenes {
public:
    static void Register(const std::string& name, SceneRecipe recipe);
    static bool IsKnown(const std::string& name);
    /// The scene that last replaced the others.
    static const std::string& ActiveName();

    /// Replaces the loaded scenes at the start of the next frame.
    static void Load(const std::string& name);
    static std::shared_ptr<SceneLoad> LoadInBackground(const std::string& name);
    /// Adds the scene's objects at once.
    static void LoadAdditive(const std::string& name);

private:
    friend class Stage;

    static void ContinueLoading();
};

} // namespace Vantor
