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
    if (parent && &parent->scene() != this)
        return parent->scene().CreateObject(std::move(name), parent);
    auto owned = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& obj = *owned;
    objects_.emplace(&obj, std::move(owned));
    if (building()) {
        obj.buildStamp_ = buildSerial_;
        buildObjects_.push_back(&obj);
    }
    if (parent) {
        obj.transform_.parent_ = &parent->transform();
        parent->transform().children_.push_back(&obj.transform());
    } else {
        AddRoot(obj.transform());
    }
    return obj;
}

void Scene::Build(const std::function<void()>& build) {
    OpenBuild();
    build();
    CloseBuild();
}

void Scene::OpenBuild() {
    if (buildDepth_++ == 0) ++buildSerial_;
}

void Scene::CloseBuild() {
    assert(buildDepth_ > 0 && "CloseBuild without OpenBuild");
    if (--buildDepth_ == 0) FinishBuild();
}

void Scene::DeferRefresh(SceneObject& obj) { buildObjects_.push_back(&obj); }

void Scene::DeferRefresh(Component& c) {
    // Components of objects this build created are refreshed with their object's subtree.
    if (c.object().buildStamp_ != buildSerial_) buildComponents_.push_back(&c);
}

void Scene::FinishBuild() {
    std::vector<SceneObject*> objects;
    std::vector<Component*> components;
    objects.swap(buildObjects_);
    components.swap(buildComponents_);
    const std::uint64_t serial = buildSerial_;
    // Each touched object that does not lie below an object of this build refreshes its
    // whole subtree, so the build's components are prepared depth first in child order.
    for (SceneObject* o : objects) {
        if (o->IsDestroyed()) continue;
        SceneObject* p = o->parentObject();
        if (p && p->buildStamp_ == serial) continue;
        o->RefreshVisibilityBelow();
    }
    for (Component* c : components) c->RefreshVisibility();
}

SceneObject& Scene::Instantiate(const Template& tmpl, Vec3 position, float rotation,
                                SceneObject* parent) {
    if (parent && &parent->scene() != this)
        return parent->scene().Instantiate(tmpl, position, rotation, parent);
    SceneObject* root = nullptr;
    Build([&] {
        root = &CreateObject(tmpl.name, parent);
        if (tmpl.build) tmpl.build(*root);
        // The caller's placement wins over whatever the template did to its own root.
        root->transform().SetPosition(position);
        root->transform().SetRotation(rotation);
    });
    return *root;
}

void Scene::Register(Component& c) {
    c.creationIndex_ = engine_.NextCreationIndex();
    newComponents_.push_back(&c);
}

void Scene::QueueSetup(Component& c) {
    if (c.setupQueued_ || c.setUp_) return;
    c.setupQueued_ = true;
    setupQueue_.push_back(&c);
}

bool Scene::Runs(const Component& c) const {
    return !c.IsDestroyed() && &c.object().scene() == this;
}

void Scene::MergeNewComponents() {
    if (newComponents_.empty()) return;
    std::vector<Component*> fresh;
    fresh.reserve(newComponents_.size());
    for (Component* c : newComponents_)
        if (c->ticks_ && Runs(*c)) fresh.push_back(c);
    newComponents_.clear();
    std::sort(fresh.begin(), fresh.end(), RunsBefore);
    std::vector<Component*> merged;
    merged.reserve(tickList_.size() + fresh.size());
    std::merge(tickList_.begin(), tickList_.end(), fresh.begin(), fresh.end(),
               std::back_inserter(merged), RunsBefore);
    tickList_.swap(merged);
}

void Scene::RunPendingSetups() {
    MergeNewComponents();
    // Setups may show components whose own Setup is due in this same phase: repeat until
    // nothing is left, each round in execution order. The bound stops a Setup that spawns
    // a spawner from holding the frame for ever; the rest wait for the next frame.
    for (int round = 0; round < 16 && !setupQueue_.empty(); ++round) {
        std::vector<Component*> batch;
        batch.swap(setupQueue_);
        std::sort(batch.begin(), batch.end(), RunsBefore);
        for (Component* c : batch) {
            if (!Runs(*c)) continue;  // destroyed, or set up by the scene it moved to
            c->setupQueued_ = false;
            // Hidden again before its first frame: it is queued anew when shown.
            if (!c->IsActiveAndEnabled() || c->setUp_) continue;
            c->setUp_ = true;
            c->Setup();
        }
    }
}

void Scene::RunTicks() {
    MergeNewComponents();
    // Components created now wait in newComponents_, so the list stays as it is.
    const long long frame = engine_.time().frameCount();
    const size_t count = tickList_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = tickList_[i];
        if (!c->setUp_ || !c->shown_ || c->tickedFrame_ == frame || !Runs(*c)) continue;
        c->tickedFrame_ = frame;
        c->Tick();
    }
}

void Scene::ResumeRoutines() { routines_.Resume(); }

void Scene::Destroy(SceneObject& obj, float seconds) {
    if (&obj.scene() != this) return obj.scene().Destroy(obj, seconds);
    if (obj.IsDestroyed()) return;
    pendingDestroy_.push_back(
        {Ref<SceneObject>(&obj), engine_.time().time() + std::max(0.0f, seconds)});
}

void Scene::DestroyNow(SceneObject& obj) {
    if (&obj.scene() != this) return obj.scene().DestroyNow(obj);
    if (obj.IsDestroyed()) return;
    DestroyTree(obj);
    obj.transform_.Detach();
    auto it = objects_.find(&obj);
    assert(it != objects_.end());
    graveyard_.push_back(std::move(it->second));
    objects_.erase(it);
}

void Scene::DestroyTree(SceneObject& obj) {
    // Children first, last child first: each leaves its parent from the back.
    while (!obj.transform_.children_.empty()) DestroyNow(obj.transform_.children_.back()->object());
    for (auto& c : obj.components_) {
        if (c->IsDestroyed()) continue;
        if (c->shown_) {
            c->shown_ = false;
            c->OnHidden();
        }
        c->OnDestroy();
        c->life_.reset();  // its Refs read null and its routines end
    }
    obj.life_.reset();
    listsHaveStrays_ = true;
}

void Scene::FlushDestroyed(double gameTime) {
    // An OnDestroy may destroy more objects; those are due this frame too.
    for (int round = 0; round < 16 && !pendingDestroy_.empty(); ++round) {
        std::vector<Ref<SceneObject>> due;
        auto isDue = [&](const PendingDestroy& p) {
            return !p.target || p.dueTime <= gameTime + Time::kTolerance;
        };
        for (const auto& p : pendingDestroy_)
            if (p.target && isDue(p)) due.push_back(p.target);
        pendingDestroy_.erase(std::remove_if(pendingDestroy_.begin(), pendingDestroy_.end(), isDue),
                              pendingDestroy_.end());
        if (due.empty()) break;
        for (auto& target : due)
            if (target) DestroyNow(*target);
    }
    if (listsHaveStrays_) RemoveDead();
    graveyard_.clear();
}

void Scene::RemoveDead() {
    auto stray = [this](const Component* c) { return !Runs(*c); };
    for (auto* list : {&tickList_, &newComponents_, &setupQueue_})
        list->erase(std::remove_if(list->begin(), list->end(), stray), list->end());
    listsHaveStrays_ = false;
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

/// The first object below and including `obj` that matches parts[i..], or nullptr.
SceneObject* MatchFrom(SceneObject& obj, const std::vector<std::string>& parts, size_t i,
                       bool includeInactive, const Scene::Accept& accept) {
    if (!includeInactive && !obj.activeSelf()) return nullptr;
    if (parts[i] != "*" && parts[i] != obj.name()) return nullptr;
    if (i + 1 == parts.size()) return !accept || accept(obj) ? &obj : nullptr;
    for (Transform* child : obj.transform().children())
        if (SceneObject* m = MatchFrom(child->object(), parts, i + 1, includeInactive, accept))
            return m;
    return nullptr;
}
}  // namespace

SceneObject* Scene::Find(const std::string& path, bool includeInactive,
                         const Accept& accept) const {
    std::vector<std::string> parts = SplitPath(path);
    if (parts.empty()) return nullptr;
    if (path[0] == '/') {
        for (Transform* root : roots_)
            if (SceneObject* m = MatchFrom(root->object(), parts, 0, includeInactive, accept))
                return m;
        return nullptr;
    }
    // The walk skips inactive subtrees, so MatchFrom only has to check each object's own flag.
    SceneObject* found = nullptr;
    Visit([&](SceneObject& obj) {
        if (found || (!includeInactive && !obj.activeSelf())) return false;
        found = MatchFrom(obj, parts, 0, includeInactive, accept);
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
        newComponents_.push_back(c.get());
        if (c->setupQueued_) setupQueue_.push_back(c.get());
    }
    for (Transform* child : obj.transform_.children()) TakeObjectsOf(child->object(), from);
}

void Scene::TransferRoot(SceneObject& root, Scene& target) {
    assert(!root.parentObject() && &root.scene() == this && &target != this);
    root.transform().Detach();
    target.TakeObjectsOf(root, *this);
    target.AddRoot(root.transform());
    // The old lists still name the moved components; they are skipped and dropped later.
    listsHaveStrays_ = true;
    auto moved = [&](const PendingDestroy& p) { return p.target && &p.target->scene() == &target; };
    for (const PendingDestroy& p : pendingDestroy_)
        if (moved(p)) target.pendingDestroy_.push_back(p);
    pendingDestroy_.erase(std::remove_if(pendingDestroy_.begin(), pendingDestroy_.end(), moved),
                          pendingDestroy_.end());
    routines_.MoveTo(target.routines_, [&](const Component& c) { return &c.scene() == &target; });
    std::function<void(SceneObject&)> notify = [&](SceneObject& o) {
        for (size_t i = 0; i < o.components_.size(); ++i)
            if (!o.components_[i]->IsDestroyed()) o.components_[i]->OnSceneChanged(*this);
        for (size_t i = 0; i < o.transform().children().size(); ++i)
            notify(o.transform().children()[i]->object());
    };
    notify(root);
}

}  // namespace wd
