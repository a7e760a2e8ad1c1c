#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Log.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

/// Whether a search looks at inactive objects too.
enum class Inactive { Skip, Include };

/// A named node of the scene with a transform. It owns its components and children; everyone else holds a `Ref`.
class SceneObject : public Trackable {
public:
    /// A new active object at the root of the scene.
    static SceneObject& Create(std::string name);
    SceneObject& CreateChild(std::string childName, Vector3 position = {});

    /// An active object by absolute path ("/GUI/FSM"), or by name anywhere in the scene.
    static SceneObject* Find(std::string_view pathOrName);
    static std::vector<SceneObject*> FindWithTag(std::string_view tag);
    /// The `T`s on active objects of the scene.
    template <class T>
    static std::vector<T*> FindAll();

    /// Removes it, with its children, at the end of the frame.
    void Destroy();
    /// It or one of its parents goes at the end of this frame.
    bool IsBeingDestroyed() const;
    /// Its root survives scene loads.
    void KeepAcrossScenes();
    /// Whether its root is kept: whether it belongs to no one scene.
    bool IsKeptAcrossScenes() const;

    std::string name;
    std::string tag;
    /// "/Island/Grid"
    std::string Path() const;

    // Hierarchy

    SceneObject* Parent() const { return parent; }
    SceneObject& Root();
    /// Keeps the local transform. Null makes it a root.
    void SetParent(SceneObject* newParent);
    std::size_t ChildCount() const { return children.size(); }
    SceneObject& Child(std::size_t index) const { return *children[index]; }
    /// A copy, so the hierarchy may change while it is walked.
    std::vector<SceneObject*> Children() const;
    /// A descendant by relative path ("Row/Price"), active or not.
    SceneObject* FindChild(std::string_view path) const;

    bool IsActive() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    // Transform

    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 position);
    Vector2 LocalScale() const { return localScale; }
    void SetLocalScale(Vector2 scale);
    /// Degrees, anticlockwise.
    float LocalRotation() const { return localRotation; }
    void SetLocalRotation(float degrees);
    Vector3 Position() const { return ToWorld().origin; }
    void SetPosition(Vector3 position);
    const Affine& ToWorld() const { return transformStale ? RefreshTransform() : toWorld; }

    // Components. `T` may be any base class or interface of the component.

    /// On an active object its `OnCreate` runs during the call, unless this is part of `Stage::Build`.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        using Inherited = void (Component::*)();
        constexpr bool idle = requires {
            requires std::same_as<decltype(&T::OnFrame), Inherited>;
        };
        constexpr bool idleLate = requires {
            requires std::same_as<decltype(&T::OnLateFrame), Inherited>;
        };
        Attach(std::move(owned), !idle, !idleLate);
        return component;
    }

    std::size_t ComponentCount() const { return components.size(); }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components)
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    template <class T>
    T& GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components)
            if (auto* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
        return found;
    }

    /// On this object or the nearest parent that has one.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* object = this; object; object = object->parent)
            if (T* match = object->GetComponent<T>())
                return match;
        return nullptr;
    }

    /// On this object (always searched) or below it, depth first.
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        if (T* match = GetComponent<T>())
            return match;
        for (const auto& child : children)
            if (child->activeSelf || inactive == Inactive::Include)
                if (T* match = child->GetComponentInChildren<T>(inactive))
                    return match;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        Collect(found, inactive);
        return found;
    }

    // Messages. A message is a method of a small interface; components that implement it receive it, at once.
    //
    //     object.Send(&ITileListener::OnGridTileStatusChanged, previous);

    template <class Receiver, class... Parameters, class... Args>
    void Send(void (Receiver::*message)(Parameters...), Args&&... args) const {
        for (Receiver* receiver : GetComponents<Receiver>())
            Log::Guarded([&] { (receiver->*message)(args...); });
    }

    /// To this object and its active descendants.
    template <class Receiver, class... Parameters, class... Args>
    void Broadcast(void (Receiver::*message)(Parameters...), Args&&... args) const {
        for (Receiver* receiver : GetComponentsInChildren<Receiver>())
            Log::Guarded([&] { (receiver->*message)(args...); });
    }

private:
    friend class Component;
    friend class Stage;
    friend class Template;

    /// The invisible parent of all root objects.
    static SceneObject& SceneRoot();

    template <class T>
    void Collect(std::vector<T*>& found, Inactive inactive) const {
        for (const auto& component : components)
            if (auto* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
        for (const auto& child : children)
            if (child->activeSelf || inactive == Inactive::Include)
                child->Collect(found, inactive);
    }

    void Attach(std::unique_ptr<Component> component, bool hasFrameMoment, bool hasLateFrameMoment);
    void Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    void RefreshActivation();
    void MarkActivation(std::vector<Component*>& affected);
    void MarkTransformStale();
    const Affine& RefreshTransform() const;

    SceneObject* parent = nullptr; // null for a root
    SceneObject* holder = nullptr; // whose `children` own it: the parent, or the scene's root
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<SceneObject>> children;

    Vector3 localPosition;
    Vector2 localScale{1, 1};
    float localRotation = 0;
    mutable Affine toWorld;
    mutable bool transformStale = true;
    /// Components that want to hear of a change of transform.
    std::uint16_t transformWatchers = 0;

    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool doomed = false;
    bool keptAcrossScenes = false;
};

template <class T>
std::vector<T*> SceneObject::FindAll() {
    return SceneRoot().GetComponentsInChildren<T>();
}

} // namespace Vantor
