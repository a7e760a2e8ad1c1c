#pragma once

#include "core/services/SingletonComponent.h"
#include "engine/scene/Template.h"

#include <unordered_map>

namespace KestrelEngine {

class SceneObjectManager;

/// Implemented by the components on the island's object that have templates to register.
class ITemplateProvider {
public:
    virtual void TemplateRegistrationRequest(SceneObjectManager& registry) = 0;

protected:
    ~ITemplateProvider() = default;
};

/// The placeable templates by name, ignoring case. Only tiles of these are saved and loaded with the layout.
class SceneObjectManager : public SingletonComponent<SceneObjectManager> {
public:
    void OnCreate() override;

    /// A second template of a name is an error, and the first is kept.
    void Register(const Template& source);
    /// Asks the providers and adds `additionalTemplates`, once. Every query starts with it.
    void CollectTemplates();

    bool HaveTemplateWithName(const std::string& name);
    /// None for an unknown name.
    Template GetTemplateWithName(const std::string& name);

    /// An instance that was returned, or a new one; null, with a logged error, for an unknown name.
    SceneObject* GetOrCreate(const std::string& name);
    /// Deactivates the object and keeps it for reuse.
    void ReturnToStore(SceneObject& object);

    std::vector<Template> additionalTemplates;

private:
    struct SceneObjectStore {
        Template source;
        std::vector<Ref<SceneObject>> objects;
    };

    SceneObjectStore* FindStore(const std::string& name);

    std::unordered_map<std::string, SceneObjectStore> stores;
    bool templatesCollected = false;
};

} // namespace KestrelEngine
