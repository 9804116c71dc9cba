/*
 * Stores local placement, derives world values from it through the parent chain, and edits the
 * hierarchy. World reads keep their result and mark the chain up to the root as watched; a local
 * write or a move clears kept values downwards through the watched transforms. Hierarchy edits
 * stamp the chain of ancestors and advance the global placement counter too. Caches and counters
 * change without locks, even in const reads, so all of it belongs on the main thread.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// A zero divisor gives 0 instead of infinity or NaN: (4, 6, 5) by (2, 0, 5) is (2, 0, 1).
Vector3 Divide(Vector3 a, Vector3 b) {
  auto safe = [](float x, float y) { return y != 0 ? x / y : 0.0f; };
  return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}

}  // namespace

Transform::~Transform() {
  // parent() reads through gameObject(), so it is asked only when there is one.
  if (Transform* p = gameObject() ? parent() : nullptr) p->NoteShapeChange();
}

std::uint64_t Transform::NewShapeStamp() {
  static std::uint64_t last = 0;  // like all scene access, main thread only
  return ++last;
}

namespace {
std::uint64_t placementStamp = 0;  // main thread only
}  // namespace

std::uint64_t Transform::placementVersion() { return placementStamp; }
void Transform::NotePlacementChange() { ++placementStamp; }

void Transform::NoteShapeChange() {
  Lifecycle::NoteChange();
  NotePlacementChange();
  const std::uint64_t stamp = NewShapeStamp();
  // The whole chain shares one stamp; siblings and descendants keep theirs.
  for (Transform* t = this; t; t = t->parent()) t->shapeVersion_ = stamp;
}

void Transform::Moved() {
  // Nothing is kept here or below when unwatched, so repeated writes with no read between them
  // stop at this check.
  if (!watched_) return;
  kept_ = 0;
  watched_ = false;
  for (auto& child : gameObject()->children_) child->transform()->Moved();
}

void Transform::Keep(unsigned char bit) const {
  kept_ |= bit;
  // Stops at the first watched ancestor, because those above it are watched already.
  for (const Transform* t = this; t && !t->watched_; t = t->parent()) t->watched_ = true;
}

// Bit for bit, so a zero's sign is kept as given.
template <typename V>
void Transform::Assign(V& local, V value) {
  // An identical NaN also counts as unchanged, so writing it again stamps nothing.
  if (std::memcmp(&local, &value, sizeof(V)) == 0) return;
  local = value;
  NotePlacementChange();
  Moved();
}

void Transform::SetLocalPosition(Vector3 p) { Assign(localPosition_, p); }
void Transform::SetLocalRotation(Quaternion q) { Assign(localRotation_, q.normalized()); }
void Transform::SetLocalEulerAngles(Vector3 degrees) { Assign(localRotation_, Quaternion::Euler(degrees)); }
void Transform::SetLocalScale(Vector3 s) { Assign(localScale_, s); }

Transform* Transform::parent() const {
  GameObject* p = gameObject()->parent_;
  return p ? p->transform() : nullptr;
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (Transform* p = t->parent()) t = p;
  return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent()) {
    if (t == ancestor) return true;
  }
  return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject* self = gameObject();
  // With an unchanged parent a child only moves to the end of its siblings, and a root keeps its
  // place.
  if (newParent == parent()) {
    if (newParent) SetAsLastSibling();
    return;
  }
  // Covers the object itself as well; either case would close the parent chain into a loop that
  // upward walks never leave.
  if (newParent && newParent->IsChildOf(this)) {
    Log::Error("cannot parent '{}' under its own descendant '{}'", name(), newParent->name());
    return;
  }
  if (!self->parent_ && !self->scene_) {
    Log::Error("'{}' is a dormant root; use GameObject::Place to put it under a parent", name());
    return;
  }
  // Taken while the old parent is still linked; the setters below express them relative to the new
  // one.
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();
  Scene* scene = self->scene();
  if (!scene) scene = Runtime::Get().activeScene();  // a dormant child made a root

  // Stamps the old ancestors; the second call, after the relink, stamps the new ones.
  NoteShapeChange();
  std::unique_ptr<GameObject> owned = Lifecycle::Detach(*self);
  // Either branch leaves just one of parent_ and scene_ set, matching the list that now owns the
  // object.
  if (newParent) {
    self->parent_ = newParent->gameObject();
    self->scene_ = nullptr;
    newParent->gameObject()->children_.push_back(std::move(owned));
    Lifecycle::CountFramed(newParent->gameObject(), self->framed_);
  } else {
    self->parent_ = nullptr;
    self->scene_ = scene;
    scene->roots_.push_back(std::move(owned));
  }
  NoteShapeChange();
  // Needed even though the setters can clear too: they do nothing when the local value stays the
  // same. It also resets watched_, so later reads mark the new ancestors.
  Moved();
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::one();
    // World scale 6 under a parent scale of 2 gives local 3. Where the parent's axis is 0 the
    // result is 0, and that axis of the world scale is lost.
    SetLocalScale(Divide(worldScale, parentScale));
  }
  Lifecycle::Sync(*self);
}

int Transform::childCount() const { return static_cast<int>(gameObject()->children_.size()); }

Transform* Transform::GetChild(int index) const {
  auto& children = gameObject()->children_;
  if (index < 0 || index >= static_cast<int>(children.size())) {
    Log::Error("'{}' has no child {} (it has {})", name(), index, children.size());
    return nullptr;
  }
  return children[index]->transform();
}

const std::vector<std::unique_ptr<GameObject>>& Transform::children() const { return gameObject()->children_; }

Transform* Transform::Find(std::string_view childName) const {
  for (auto& c : gameObject()->children_) {
    if (c->name() == childName) return c->transform();
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  GameObject* self = gameObject();
  // A dormant root has neither list, so it searches its own children, finds no match and gets 0.
  const auto& list = self->parent_ ? self->parent_->children_ : (self->scene_ ? self->scene_->roots_ : self->children_);
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == self) return static_cast<int>(i);
  }
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  GameObject* self = gameObject();
  if (!self->parent_ && !self->scene_) return;
  auto& list = self->parent_ ? self->parent_->children_ : self->scene_->roots_;
  int from = GetSiblingIndex();
  // With four siblings, 9 becomes 3 and -2 becomes 0.
  int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from == to) return;
  NoteShapeChange();
  auto moving = std::move(list[from]);
  // Erasing first makes `to` the final index: moving A from 0 to 2 in A B C D gives B C A D.
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, std::move(moving));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Vector3 Transform::TransformPoint(Vector3 local) const {
  // Scale, rotate, translate, then the same in each ancestor. With scale 2, no rotation and
  // position (1, 0, 0), the point (3, 0, 0) becomes (7, 0, 0) in the parent.
  Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
  Transform* p = parent();
  return p ? p->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Transform* p = parent();
  // The outermost ancestor is undone first, then translation, rotation and scale here: 7 - 1 = 6,
  // and 6 / 2 = 3. An axis with zero scale comes back as 0.
  Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
  return Divide(localRotation_.inverse() * (inParent - localPosition_), localScale_);
}

Vector3 Transform::position() const {
  if (kept_ & kPosition) return position_;
  Transform* p = parent();
  // Walks the ancestors' local values, whereas rotation() and lossyScale() build on the parent's
  // kept ones.
  position_ = p ? p->TransformPoint(localPosition_) : localPosition_;
  Keep(kPosition);
  return position_;
}

void Transform::SetPosition(Vector3 world) {
  Transform* p = parent();
  SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
  if (kept_ & kRotation) return rotation_;
  Transform* p = parent();
  rotation_ = p ? p->rotation() * localRotation_ : localRotation_;
  Keep(kRotation);
  return rotation_;
}

void Transform::SetRotation(Quaternion q) {
  Transform* p = parent();
  // World is parent * local, so local is the parent's inverse * world, in that order.
  SetLocalRotation(p ? p->rotation().inverse() * q : q);
}

Vector3 Transform::lossyScale() const {
  if (kept_ & kScale) return lossyScale_;
  Transform* p = parent();
  lossyScale_ = p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
  Keep(kScale);
  return lossyScale_;
}

}  // namespace engine
