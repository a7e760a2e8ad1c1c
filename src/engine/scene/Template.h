#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>

namespace Vantor {

/// A recipe for a scene object: a name and a function that adds the components and children. Copies are the same
/// template; a default-constructed one is none.
class Template {
public:
    Template() = default;
    Template(std::nullptr_t) {}
    Template(std::string name, std::function<void(SceneObject&)> build);

    const std::string& Name() const;

    /// A new object of the template's name. All its components are added first and then created.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;

    /// One instance that is never active and gets no moments: for reading the template's values.
    SceneObject& Specimen() const;

    template <class T>
    T* GetComponent() const {
        return Specimen().GetComponent<T>();
    }

    explicit operator bool() const { return recipe != nullptr; }
    bool operator==(const Template&) const = default;

private:
    struct Recipe;

    Recipe& GetRecipe() const;

    std::shared_ptr<Recipe> recipe;
};

} // namespace Vantor
