#include "engine/core/Scene.h"

#include <algorithm>
#include <cassert>
#include <sstream>

#include "engine/core/Engine.h"

namespace wd {

namespace {
bool RunsBefore(const Component* a, const Component* b) {
    int oa = a->ExecutionOrder(), ob = b->ExecutionOrder();
    return oa != ob ? oa < ob : a->creationIndex() < b->creationIndex();
}
}  // namespace

Scene::Scene(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), routines_(engine.time()) {}

Scene::~Scene() {
    // Objects go first (their OnDestroy may still talk to systems), then the systems.
    while (!roots_.empty()) DestroyNow(roots_.back()->object());
    graveyard_.clear();
    objects_.clear();
    for (auto it = systemOrder_.rbegin(); it != systemOrder_.rend(); ++it) {
        for (auto& [type, system] : systems_)
            if (system.get() == *it) system.reset();
    }
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    auto owned = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& obj = *owned;
    objects_.emplace(&obj, std::move(owned));
    if (building()) builtObjects_.push_back(&obj);
    if (parent) {
        obj.transform_.parent_ = &parent->transform();
        parent->transform().children_.push_back(&obj.transform());
    } else {
        AddRoot(obj.transform());
    }
    return obj;
}

void Scene::Build(const std::function<void()>& build) {
    size_t firstNew = newComponents_.size();
    ++buildDepth_;
    build();
    if (--buildDepth_ > 0) return;
    // Everything created during the build is prepared and shown now, in tree order: each
    // new object that is not below another new one refreshes its whole subtree.
    std::vector<SceneObject*> tops;
    for (SceneObject* o : builtObjects_) {
        if (o->IsDestroyed()) continue;
        SceneObject* p = o->parentObject();
        if (p && std::find(builtObjects_.begin(), builtObjects_.end(), p) != builtObjects_.end())
            continue;
        tops.push_back(o);
    }
    std::vector<Component*> added(newComponents_.begin() + static_cast<long>(firstNew),
                                  newComponents_.end());
    builtObjects_.clear();
    for (SceneObject* o : tops)
        if (!o->IsDestroyed()) o->RefreshVisibilityBelow();
    // Components the build added to objects that already existed.
    for (Component* c : added) RefreshComponentVisibility(*c);
}

SceneObject& Scene::Instantiate(const Template& tmpl, Vec3 position, float rotation,
                                SceneObject* parent) {
    SceneObject* root = nullptr;
    Build([&] {
        root = &CreateObject(tmpl.name, parent);
        root->transform().SetPosition(position);
        root->transform().SetRotation(rotation);
        if (tmpl.build) tmpl.build(*root);
        // The template may have moved its own root; the caller's placement wins.
        root->transform().SetPosition(position);
        root->transform().SetRotation(rotation);
    });
    return *root;
}

void Scene::Register(Component& c) {
    static_assert(sizeof(std::uint64_t) >= 8);
    c.creationIndex_ = engine_.NextCreationIndex();
    newComponents_.push_back(&c);
}

void Scene::QueueSetup(Component& c) {
    if (c.setupQueued_ || c.setUp_) return;
    c.setupQueued_ = true;
    setupQueue_.push_back(&c);
}

void Scene::MergeNewComponents() {
    if (newComponents_.empty()) return;
    std::vector<Component*> fresh;
    fresh.reserve(newComponents_.size());
    for (Component* c : newComponents_)
        if (!c->IsDestroyed()) fresh.push_back(c);
    newComponents_.clear();
    std::stable_sort(fresh.begin(), fresh.end(), RunsBefore);
    std::vector<Component*> merged;
    merged.reserve(tickList_.size() + fresh.size());
    std::merge(tickList_.begin(), tickList_.end(), fresh.begin(), fresh.end(),
               std::back_inserter(merged), RunsBefore);
    tickList_.swap(merged);
}

void Scene::RunPendingSetups() {
    MergeNewComponents();
    // Setups may create components whose own Setup is due in this same phase: repeat
    // until nothing ready is left, each round in execution order.
    for (int round = 0; round < 16 && !setupQueue_.empty(); ++round) {
        std::vector<Component*> batch;
        batch.swap(setupQueue_);
        std::stable_sort(batch.begin(), batch.end(), RunsBefore);
        bool ranAny = false;
        for (Component* c : batch) {
            if (c->IsDestroyed()) continue;
            if (!c->IsActiveAndEnabled()) {
                // Hidden again before its first frame: it is queued anew when shown.
                c->setupQueued_ = false;
                continue;
            }
            c->setupQueued_ = false;
            c->setUp_ = true;
            c->Setup();
            ranAny = true;
        }
        if (!ranAny) break;
    }
}

void Scene::RunTicks() {
    MergeNewComponents();
    const size_t count = tickList_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = tickList_[i];
        if (c->setUp_ && c->shown_ && !c->IsDestroyed()) c->Tick();
    }
}

void Scene::ResumeRoutines() { routines_.Resume(); }

void Scene::Destroy(SceneObject& obj, float seconds) {
    pendingDestroy_.push_back({Ref<SceneObject>(&obj), engine_.time().time() + seconds});
}

void Scene::DestroyNow(SceneObject& obj) {
    if (obj.IsDestroyed()) return;
    DestroyTree(obj);
    obj.transform_.Detach();
    auto it = objects_.find(&obj);
    assert(it != objects_.end());
    graveyard_.push_back(std::move(it->second));
    objects_.erase(it);
}

void Scene::DestroyTree(SceneObject& obj) {
    // Children first, so a parent's OnDestroy still sees nothing half-gone above it.
    while (!obj.transform_.children_.empty()) {
        Transform* child = obj.transform_.children_.back();
        DestroyNow(child->object());
    }
    for (auto& c : obj.components_) {
        if (c->IsDestroyed()) continue;
        if (c->shown_) {
            c->shown_ = false;
            c->OnHidden();
        }
        routines_.StopAll(*c);
        c->OnDestroy();
        c->life_.reset();
    }
    obj.life_.reset();
}

void Scene::FlushDestroyed(double gameTime) {
    std::vector<Ref<SceneObject>> due;
    auto isDue = [&](const PendingDestroy& p) { return !p.target || p.dueTime <= gameTime; };
    for (const auto& p : pendingDestroy_)
        if (p.target && p.dueTime <= gameTime) due.push_back(p.target);
    pendingDestroy_.erase(std::remove_if(pendingDestroy_.begin(), pendingDestroy_.end(), isDue),
                          pendingDestroy_.end());
    for (auto& target : due)
        if (target) DestroyNow(*target);
    if (graveyard_.empty()) return;
    auto dead = [](const Component* c) { return c->IsDestroyed(); };
    tickList_.erase(std::remove_if(tickList_.begin(), tickList_.end(), dead), tickList_.end());
    newComponents_.erase(std::remove_if(newComponents_.begin(), newComponents_.end(), dead),
                         newComponents_.end());
    setupQueue_.erase(std::remove_if(setupQueue_.begin(), setupQueue_.end(), dead),
                      setupQueue_.end());
    graveyard_.clear();
}

void Scene::AddRoot(Transform& t, int index) {
    if (index < 0 || index > static_cast<int>(roots_.size()))
        roots_.push_back(&t);
    else
        roots_.insert(roots_.begin() + index, &t);
}

void Scene::RemoveRoot(Transform& t) {
    auto it = std::find(roots_.begin(), roots_.end(), &t);
    if (it != roots_.end()) roots_.erase(it);
}

void Scene::Visit(const std::function<bool(SceneObject&)>& visitor) const {
    std::function<void(Transform&)> walk = [&](Transform& t) {
        if (!visitor(t.object())) return;
        for (size_t i = 0; i < t.children().size(); ++i) walk(*t.children()[i]);
    };
    for (size_t i = 0; i < roots_.size(); ++i) walk(*roots_[i]);
}

namespace {
std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream ss(path);
    std::string part;
    while (std::getline(ss, part, '/'))
        if (!part.empty()) parts.push_back(part);
    return parts;
}

SceneObject* MatchFrom(SceneObject& obj, const std::vector<std::string>& parts, size_t i,
                       bool includeInactive) {
    if (!includeInactive && !obj.activeInHierarchy()) return nullptr;
    if (parts[i] != "*" && parts[i] != obj.name()) return nullptr;
    if (i + 1 == parts.size()) return &obj;
    for (Transform* child : obj.transform().children())
        if (SceneObject* m = MatchFrom(child->object(), parts, i + 1, includeInactive)) return m;
    return nullptr;
}
}  // namespace

SceneObject* Scene::Find(const std::string& path, bool includeInactive) const {
    std::vector<std::string> parts = SplitPath(path);
    if (parts.empty()) return nullptr;
    SceneObject* found = nullptr;
    Visit([&](SceneObject& obj) {
        if (found) return false;
        if (!includeInactive && !obj.activeSelf()) return false;
        found = MatchFrom(obj, parts, 0, includeInactive);
        return !found;
    });
    return found;
}

void Scene::TakeObjectsOf(SceneObject& obj, Scene& from) {
    auto it = from.objects_.find(&obj);
    assert(it != from.objects_.end());
    objects_.emplace(&obj, std::move(it->second));
    from.objects_.erase(it);
    obj.scene_ = this;
    for (auto& c : obj.components_) {
        if (c->IsDestroyed()) continue;
        auto drop = [&](std::vector<Component*>& list) {
            auto pos = std::find(list.begin(), list.end(), c.get());
            if (pos == list.end()) return false;
            list.erase(pos);
            return true;
        };
        drop(from.tickList_);
        drop(from.newComponents_);
        newComponents_.push_back(c.get());
        if (drop(from.setupQueue_)) setupQueue_.push_back(c.get());
    }
    for (Transform* child : obj.transform_.children()) TakeObjectsOf(child->object(), from);
}

void Scene::TransferRoot(SceneObject& root, Scene& target) {
    assert(!root.parentObject());
    RemoveRoot(root.transform());
    target.TakeObjectsOf(root, *this);
    target.AddRoot(root.transform());
    std::function<void(SceneObject&)> notify = [&](SceneObject& o) {
        for (auto& c : o.components_)
            if (!c->IsDestroyed()) c->OnSceneChanged(*this);
        for (Transform* child : o.transform().children()) notify(child->object());
    };
    notify(root);
}

}  // namespace wd
