/*
 * Keeps the tree of scene objects, with its ownership, active state and cached world transforms.
 * An object is owned by the `children` of its holder, and `Adopt` and `Detach` move it in and out
 * of that list. Activation and staleness are pushed down a branch when something changes, while a
 * world transform is computed only when it is read, pulling in the parents' first. `Destroy`
 * merely queues the object with the stage, which detaches and frees it later.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Stage.h"

#include <numbers>
#include <stdexcept>
#include <utility>

namespace Vantor {
namespace {

// Depth first, each parent before its children. An inactive child hides its whole branch, and
// `object` itself is not visited.
template <class Visit>
void VisitActive(const SceneObject& object, const Visit& visit) {
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (SceneObject& child = object.Child(i); child.IsActive()) {
            visit(child);
            VisitActive(child, visit);
        }
    }
}

} // namespace

SceneObject& SceneObject::SceneRoot() {
    return Stage::Current().root;
}

SceneObject& SceneObject::Create(std::string name) {
    return SceneRoot().CreateChild(std::move(name));
}

SceneObject& SceneObject::CreateChild(std::string childName, Vector3 position) {
    auto owned = std::make_unique<SceneObject>();
    SceneObject& child = *owned;
    child.name = std::move(childName);
    child.localPosition = position;
    Adopt(std::move(owned));
    return child;
}

SceneObject* SceneObject::Find(std::string_view pathOrName) {
    if (pathOrName.starts_with('/')) {
        SceneObject* object = SceneRoot().FindChild(pathOrName.substr(1));
        // `FindChild` also walks inactive objects, so the activity of the result is checked here.
        return object && object->activeInHierarchy ? object : nullptr;
    }
    SceneObject* found = nullptr;
    // The walk does not stop at a hit; `!found` keeps the first match in depth-first order.
    VisitActive(SceneRoot(), [&](SceneObject& object) {
        if (!found && object.name == pathOrName)
            found = &object;
    });
    return found;
}

std::vector<SceneObject*> SceneObject::FindWithTag(std::string_view tag) {
    std::vector<SceneObject*> found;
    VisitActive(SceneRoot(), [&](SceneObject& object) {
        if (object.tag == tag)
            found.push_back(&object);
    });
    return found;
}

// Queued once however often it is called. The object stays in the tree and keeps working until the
// stage's `RemoveDoomed`.
void SceneObject::Destroy() {
    if (!std::exchange(doomed, true))
        Stage::Current().doomedObjects.emplace_back(this);
}

bool SceneObject::IsBeingDestroyed() const {
    return doomed || (parent && parent->IsBeingDestroyed());
}

// Marks the root of this moment. The flag does not follow the object when it is later moved under
// another root.
void SceneObject::KeepAcrossScenes() {
    Root().keptAcrossScenes = true;
}

bool SceneObject::IsKeptAcrossScenes() const {
    const SceneObject* root = this;
    while (root->parent)
        root = root->parent;
    return root->keptAcrossScenes;
}

std::string SceneObject::Path() const {
    return (parent ? parent->Path() : "") + "/" + name;
}

SceneObject& SceneObject::Root() {
    return parent ? parent->Root() : *this;
}

void SceneObject::SetParent(SceneObject* newParent) {
    if (newParent == parent)
        return;
    // Starts at `newParent` itself, so putting an object below itself is refused too. Without this
    // check the branch would end up owning itself, cut off from the scene.
    for (const SceneObject* ancestor = newParent; ancestor; ancestor = ancestor->parent)
        if (ancestor == this)
            throw std::invalid_argument("Cannot put " + Path() + " below itself.");
    (newParent ? *newParent : SceneRoot()).Adopt(Detach());
}

// Relinks the child before `RefreshActivation`, which may run component code that looks at the
// parent or the position.
void SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    SceneObject& adopted = *children.emplace_back(std::move(child));
    adopted.holder = this;
    // A node without a holder, such as the stage's root, stays invisible: its children get a null
    // parent but still have it as their holder.
    adopted.parent = holder ? this : nullptr;
    adopted.MarkTransformStale();
    adopted.RefreshActivation();
}

// Hands ownership to the caller; dropping the result frees the object with its branch. It needs a
// holder that lists the object. The old `parent` and `holder` remain set until the next `Adopt`.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    // From the back: it is the newest objects that get moved and removed.
    auto& siblings = holder->children;
    const auto entry =
        std::find_if(siblings.rbegin(), siblings.rend(), [this](const auto& s) { return s.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*entry);
    // A reverse iterator's `base` is one element further on. In {a, b, c} with `entry` at b,
    // `entry.base()` is c and `std::next(entry).base()` is b.
    siblings.erase(std::next(entry).base());
    return self;
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> copy;
    copy.reserve(children.size());
    for (const auto& child : children)
        copy.push_back(child.get());
    return copy;
}

// Tries every child of a matching name. For "Row/Price" with two children named "Row", of which
// only the second has a "Price", the search fails in the first and goes on to the second.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash))
            continue;
        if (SceneObject* found =
                slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

void SceneObject::SetActive(bool active) {
    activeSelf = active;
    RefreshActivation();
}

void SceneObject::RefreshActivation() {
    // All flags first, so that every moment sees the whole branch in its new state.
    std::vector<Component*> affected;
    MarkActivation(affected);
    for (Component* component : affected)
        component->CatchUp();
}

// Collects the components of the objects whose state really changes, parents first. It reads
// `holder` rather than `parent`, so root objects follow the stage's node; that node itself has no
// holder and must not be passed through here.
void SceneObject::MarkActivation(std::vector<Component*>& affected) {
    const bool active = activeSelf && holder->activeInHierarchy;
    // Nothing below can change either. A child that was switched off by itself stays off when its
    // parent comes back on.
    if (active == activeInHierarchy)
        return;
    activeInHierarchy = active;
    for (const auto& component : components)
        affected.push_back(component.get());
    for (const auto& child : children)
        child->MarkActivation(affected);
}

void SceneObject::SetLocalPosition(Vector3 position) {
    localPosition = position;
    MarkTransformStale();
}

void SceneObject::SetLocalScale(Vector2 scale) {
    localScale = scale;
    MarkTransformStale();
}

void SceneObject::SetLocalRotation(float degrees) {
    localRotation = degrees;
    MarkTransformStale();
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(parent ? parent->ToWorld().InversePoint(position) : position);
}

// Watchers hear of the first change only, until someone reads the world transform again: two moves
// without a read between them notify once.
void SceneObject::MarkTransformStale() {
    // A stale object has only stale descendants.
    if (std::exchange(transformStale, true))
        return;
    if (transformWatchers)
        for (const auto& component : components)
            if (component->watchesTransform)
                component->OnTransformChanged();
    for (const auto& child : children)
        child->MarkTransformStale();
}

// Fills the mutable cache. Reading the parent through `ToWorld` refreshes stale ancestors first,
// so a fresh object never has a stale parent, which `MarkTransformStale` relies on when it stops
// early.
const Affine& SceneObject::RefreshTransform() const {
    Affine local{{localScale.x, 0}, {0, localScale.y}, localPosition};
    if (localRotation != 0) {
        const float angle = localRotation * std::numbers::pi_v<float> / 180;
        // With scale (2, 3) and 90 degrees, the x axis becomes about (0, 2) and the y axis about
        // (-3, 0).
        local.xAxis = Vector2{std::cos(angle), std::sin(angle)} * localScale.x;
        local.yAxis = Vector2{-std::sin(angle), std::cos(angle)} * localScale.y;
    }
    toWorld = parent ? parent->ToWorld() * local : local;
    transformStale = false;
    return toWorld;
}

void SceneObject::Attach(std::unique_ptr<Component> component, bool hasFrameMoment, bool hasLateFrameMoment) {
    Component& attached = *components.emplace_back(std::move(component));
    attached.sceneObject = this;
    attached.hasFrameMoment = hasFrameMoment;
    attached.hasLateFrameMoment = hasLateFrameMoment;
    // Comes last, because outside a build it leads to `CatchUp` at once, which needs the owner and
    // the flags in place.
    Stage::Current().Admit(attached);
}

} // namespace Vantor
