/*
 * Maps lower-cased template names to stores, each holding a template and the returned instances
 * that wait for reuse. Lookups pass through FindStore, which first makes sure that the templates
 * were collected. GetOrCreate takes an instance out and ReturnToStore puts it back under the
 * object's name, so an object must still bear its template's name when it returns.
 */
#include "world/grid/SceneObjectManager.h"

#include "engine/base/Strings.h"

namespace KestrelEngine {

void SceneObjectManager::OnCreate() {
    SingletonComponent::OnCreate();
    if (_isValidNewInstance)
        CollectTemplates();
}

void SceneObjectManager::Register(const Template& source) {
    if (!stores.try_emplace(Strings::ToLower(source.Name()), SceneObjectStore{source}).second)
        Log::Error("Template with name " + source.Name() + " registered more than once.");
}

void SceneObjectManager::CollectTemplates() {
    // The flag is set before the request goes out, so a provider that queries the registry while
    // registering does not start a second round.
    if (std::exchange(templatesCollected, true))
        return;
    Object().Send(&ITemplateProvider::TemplateRegistrationRequest, *this);
    for (const Template& source : additionalTemplates)
        Register(source);
}

SceneObjectManager::SceneObjectStore* SceneObjectManager::FindStore(const std::string& name) {
    CollectTemplates();
    const auto found = stores.find(Strings::ToLower(name));
    return found == stores.end() ? nullptr : &found->second;
}

bool SceneObjectManager::HaveTemplateWithName(const std::string& name) {
    return FindStore(name);
}

Template SceneObjectManager::GetTemplateWithName(const std::string& name) {
    const SceneObjectStore* store = FindStore(name);
    return store ? store->source : nullptr;
}

SceneObject* SceneObjectManager::GetOrCreate(const std::string& name) {
    SceneObjectStore* store = FindStore(name);
    if (!store) {
        Log::Error("Template with name " + Strings::ToLower(name) + " NOT registered.");
        return nullptr;
    }
    // Kept instances may have been destroyed meanwhile. Their empty references must go first, or
    // the last one could be taken and used below.
    std::erase_if(store->objects, [](const Ref<SceneObject>& kept) { return !kept; });
    if (store->objects.empty())
        return &store->source.Instantiate();

    SceneObject* object = store->objects.back();
    store->objects.pop_back();
    object->SetActive(true);
    return object;
}

void SceneObjectManager::ReturnToStore(SceneObject& object) {
    SceneObjectStore* store = FindStore(object.name);
    if (!store) {
        Log::Error("Object " + object.name + " disabled which is not registered, object will be destroyed instead.");
        return object.Destroy();
    }
    object.SetActive(false);
    store->objects.emplace_back(object);
}

} // namespace KestrelEngine
