#include "core/services/SingletonComponent.h"

#include "engine/base/TypeName.h"
#include "engine/scene/Scenes.h"

#include <utility>

namespace Kestrel::Core {

SingletonComponentBase* SingletonComponentBase::FindOrCreate(Slot& slot) {
    if (slot.applicationIsQuitting) {
        if (!std::exchange(slot.quitWarningShown, true))
            Log::Warning("[Singleton] Instance '" + FullTypeName(slot.type) +
                         "' already destroyed on application quit. Won't create again - returning null.");
        return nullptr;
    }
    if (FindInScene(slot) > 1) {
        Log::Error("[Singleton] Something went really wrong - there should never be more than 1 singleton! "
                   "Reopenning the scene might fix it.");
        return slot.instance;
    }
    if (slot.persistent)
        LoadPersistentManagers(slot);

    if (slot.instance)
        Log::Info("[Singleton] Using instance already created: " + slot.instance->Object().name);
    else
        CreateOnDemand(slot);
    return slot.instance;
}

std::size_t SingletonComponentBase::FindInScene(Slot& slot) {
    auto found = SceneObject::FindAll<SingletonComponentBase>();
    std::erase_if(found, [&](const SingletonComponentBase* candidate) { return !slot.matches(*candidate); });
    slot.instance = found.empty() ? nullptr : found.front();
    return found.size();
}

void SingletonComponentBase::LoadPersistentManagers(Slot& slot) {
    const bool wasLoaded = PersistentManager::SceneWasLoaded();
    const bool loads = !wasLoaded && Scenes::IsKnown(PersistentManager::SceneName);
    PersistentManager::SetSceneWasLoaded(true);
    if (wasLoaded)
        Log::Warning("[Singleton] PersistentManagers scene was already loaded.");
    else if (loads)
        Scenes::LoadAdditive(PersistentManager::SceneName);
    else
        Log::Warning(FullTypeName(slot.type) +
                     "'s attribute [PersistentManager] wants a PersistentManagers scene, but its not in the build "
                     "settings! Will create a KeepAcrossScenes object now. Please remove the attribute or implement "
                     "it correctly (PersistentManager scene)");

    if (FindInScene(slot) == 0 && loads)
        Log::Warning("[Singleton] Loading of PersistentManagers scene did not create instance of " +
                     FullTypeName(slot.type) + ".");
}

void SingletonComponentBase::CreateOnDemand(Slot& slot) {
    const std::string type = FullTypeName(slot.type);
    SceneObject& object = SceneObject::Create("(singleton) " + type);
    slot.addTo(object);
    slot.instance = object.GetComponent<SingletonComponentBase>();
    if (slot.persistent)
        object.KeepAcrossScenes();
    if (!slot.loadAtRuntime)
        Log::Error("[Singleton] An instance of " + type + " is needed in the scene, so '" + object.name +
                   "' was created" + (slot.persistent ? " with KeepAcrossScenes" : "") + ".");
}

void SingletonComponentBase::OnCreate() {
    typeSlot.applicationIsQuitting = false;
    typeSlot.quitWarningShown = false;
    if (typeSlot.instance == this) {
        Log::Info("[Singleton] I'm " + Object().name + ", already the instance. Not executing OnCreate again.");
        return;
    }
    if (typeSlot.instance && !TakeOverFrom(*typeSlot.instance))
        return;

    typeSlot.instance = this;
    if (typeSlot.persistent) {
        if (Object().Parent())
            Log::Warning("Please don't parent any singletons with marked as KeepAcrossScenes, as we can't promise the "
                         "KeepAcrossScenes functionality then.");
        Object().KeepAcrossScenes();
    }
}

bool SingletonComponentBase::TakeOverFrom(SingletonComponentBase& old) {
    SingletonComponentBase& loser = _overrideOldInstance ? old : *this;
    loser._isValidNewInstance = false;
    const bool objectWent = DestroyInstanceObject(loser);

    const std::string exists = "[Singleton] There already exists a " + FullTypeName(typeSlot.type) + " singleton. ";
    if (_overrideOldInstance)
        Log::Warning(exists + " New instance is used because it has been flagged as ForceUse. " +
                     (objectWent ? " Old sceneobject has been destroyed." : ""));
    else
        Log::Warning(exists +
                     "Instance will be kept with old, be carefull that enherited classes might reset other values in "
                     "OnCreate or it's constructor. Instance on object " +
                     Object().name + " is removed.");
    return _overrideOldInstance;
}

bool SingletonComponentBase::DestroyInstanceObject(Component& instance) {
    SceneObject& object = instance.Object();
    instance.DestroyComponent();
    if (object.ChildCount() > 0 || object.ComponentCount() > 1)
        return false;
    object.Destroy();
    return true;
}

void SingletonComponentBase::OnAppQuit() {
    typeSlot.applicationIsQuitting = true;
    typeSlot.quitWarningShown = false;
}

void SingletonComponentBase::OnRemoved() {
    if (!_isValidNewInstance)
        return;
    if (!typeSlot.instance)
        Log::Warning("[Singleton] instance of " + FullTypeName(typeSlot.type) +
                     " singleton already is null in OnRemoved");
    typeSlot.instance = nullptr;
}

} // namespace Kestrel::Core
