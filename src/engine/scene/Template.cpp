/*
 * Builds scene objects from a shared recipe, either as new instances or as one specimen that is
 * made at first request under the current stage's specimens. Copies of a template share the
 * recipe, and so the specimen too.
 */
#include "engine/scene/Template.h"

#include "engine/scene/Stage.h"

namespace Vantor {

struct Template::Recipe {
    std::string name;
    std::function<void(SceneObject&)> build;
    Ref<SceneObject> specimen;

    // The specimen lives in the scene, so the last template to let go of the recipe has to destroy
    // it.
    ~Recipe() {
        if (specimen)
            specimen->Destroy();
    }
};

Template::Template(std::string name, std::function<void(SceneObject&)> build) : recipe(std::make_shared<Recipe>()) {
    recipe->name = std::move(name);
    recipe->build = std::move(build);
}

Template::Recipe& Template::GetRecipe() const {
    if (!recipe)
        ThrowNullReference();
    return *recipe;
}

const std::string& Template::Name() const {
    return GetRecipe().name;
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    SceneObject& object = parent ? parent->CreateChild(Name()) : SceneObject::Create(Name());
    // Name() has already passed the null check, so `recipe` is used directly.
    Stage::Build([&] { recipe->build(object); });
    return object;
}

SceneObject& Template::Specimen() const {
    if (!GetRecipe().specimen)
        recipe->specimen = Instantiate(&Stage::Current().specimens);
    return *recipe->specimen;
}

} // namespace Vantor
