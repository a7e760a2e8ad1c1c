/*
 * Keeps the named scene recipes and the one load that may be pending. A load is only noted when it
 * is requested; the stage calls `ContinueLoading` once a frame, which runs one preparation or,
 * when none is left and activation is allowed, swaps the scenes.
 */
#include "engine/scene/Scenes.h"

#include "engine/base/Process.h"
#include "engine/scene/Stage.h"

#include <map>
#include <stdexcept>

namespace Vantor {
namespace {

struct SceneList {
    std::map<std::string, SceneRecipe> recipes;
    std::string activeName;
    std::string pendingName;
    std::shared_ptr<SceneLoad> pending;
};

SceneList& List() {
    return Process::State<SceneList>();
}

const SceneRecipe& RecipeOf(const std::string& name) {
    // Checked first, because `operator[]` would add an empty recipe for an unknown name.
    if (!Scenes::IsKnown(name))
        throw std::invalid_argument("There is no scene named " + name + ".");
    return List().recipes[name];
}

} // namespace

float SceneLoad::Progress() const {
    if (done)
        return 1;
    const std::size_t total = recipe.preparations.size();
    // With 1 of 4 preparations done this is 0.9 * 1 / 4 = 0.225. Without preparations it is 0.9 at
    // once, and 0 / 0 is avoided.
    return prepared == total ? ReadyProgress : ReadyProgress * float(prepared) / float(total);
}

void Scenes::Register(const std::string& name, SceneRecipe recipe) {
    List().recipes[name] = std::move(recipe);
}

bool Scenes::IsKnown(const std::string& name) {
    return List().recipes.contains(name);
}

const std::string& Scenes::ActiveName() {
    return List().activeName;
}

void Scenes::Load(const std::string& name) {
    // Whatever was not prepared is loaded when first needed.
    LoadInBackground(name)->recipe.preparations.clear();
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(const std::string& name) {
    // An unknown name throws before the assignment, so a load already pending stays.
    List().pending = std::make_shared<SceneLoad>(RecipeOf(name));
    List().pendingName = name;
    return List().pending;
}

void Scenes::LoadAdditive(const std::string& name) {
    Stage::Build(RecipeOf(name).build);
}

void Scenes::ContinueLoading() {
    const std::shared_ptr<SceneLoad> load = List().pending;
    if (!load)
        return;
    if (load->prepared < load->recipe.preparations.size()) {
        // Counted before it runs, so a failing preparation is not repeated.
        Log::Guarded(load->recipe.preparations[load->prepared++]);
    } else if (load->allowSceneActivation) {
        // Cleared before the build, so a load requested while the new scene is being made stays
        // pending.
        List().pending = nullptr;
        List().activeName = List().pendingName;
        Stage::Current().RemoveScene();
        Log::Guarded([&] { Stage::Build(load->recipe.build); });
        load->done = true;
    }
}

} // namespace Vantor
