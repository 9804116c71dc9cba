#pragma once
// engine::Transform — placement of a GameObject in its parent's space, and the hierarchy.
//
// Local position, rotation (a quaternion; Euler angles in degrees) and scale compose with the
// parent's into world values: world = parent * translate(localPosition) * rotate(localRotation)
// * scale(localScale). World setters convert into the parent's space.
//
// World position, rotation and scale are computed on first read and kept until the local
// placement of the transform or of an ancestor changes, or the object moves in the hierarchy
// (setting a local value to what it already is changes nothing). The kept values are the very
// ones a fresh computation gives, bit for bit.
//
// `shapeVersion()` is a stamp that changes with the shape of the subtree below and including the
// object: an object placed in it, moved in or out of it, reordered among its siblings, given or
// relieved of a component, or destroyed. Stamps come from one counter for all transforms (a new
// transform takes a fresh one), so no two shapes of any two objects share a stamp, even when a
// new object is made where a freed one was. Caches of a subtree's shape (the UI layout's lists of
// rectangles) compare it to know when to look again.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine {

class Transform : public Component {
 public:
  // Hierarchy ------------------------------------------------------------------------------
  Transform* parent() const;
  // Moves the object under `parent` (a root of the parent's scene when null) as its last child.
  // With `worldPositionStays` the world position, rotation and scale are kept; otherwise the
  // local values are kept. A parent inside the object's own subtree is refused with a log line.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;  // null (and a log line) when out of range
  // The children's objects in sibling order, for walks over all of them.
  const std::vector<std::unique_ptr<GameObject>>& children() const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped to the sibling range
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // The first direct child with that name, or null.
  Transform* Find(std::string_view name) const;
  bool IsChildOf(const Transform* ancestor) const;  // true for self too
  Transform* root() const;

  // Local placement --------------------------------------------------------------------------
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p);
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q);
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees);
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s);

  // World placement --------------------------------------------------------------------------
  Vector3 position() const;
  void SetPosition(Vector3 p);
  Quaternion rotation() const;
  void SetRotation(Quaternion q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  // World scale, ignoring rotation (exact while no parent rotates non-uniformly scaled children).
  Vector3 lossyScale() const;

  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 forward() const { return rotation() * Vector3::forward(); }

  // Local point to world and back.
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }

  // Shape of the subtree ----------------------------------------------------------------------
  std::uint64_t shapeVersion() const { return shapeVersion_; }
  // Placement anywhere -----------------------------------------------------------------------
  // A stamp that changes with any transform's local placement, any change of shape, and whatever
  // else a layout reads that tells it (NotePlacementChange: a RectTransform's fields, an object
  // with a rectangle shown or hidden). A layout whose other inputs it compares itself can skip a
  // pass while the stamp is what it was after a pass that changed nothing.
  static std::uint64_t placementVersion();
  static void NotePlacementChange();

  // Gives this transform and every ancestor a fresh stamp: their subtrees changed shape. The
  // engine's own hierarchy and component changes call it.
  void NoteShapeChange();

  ~Transform() override;

 private:
  friend class GameObject;
  enum : unsigned char { kPosition = 1, kRotation = 2, kScale = 4 };
  // The local placement changed, or the object moved in the hierarchy: forget the world values
  // kept here and below.
  void Moved();
  // Notes that `bit` is now kept here (and so that a change above must look down to here).
  void Keep(unsigned char bit) const;
  template <typename V>
  void Assign(V& local, V value);

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();

  mutable Vector3 position_;
  mutable Quaternion rotation_;
  mutable Vector3 lossyScale_ = Vector3::one();
  mutable unsigned char kept_ = 0;  // which of the three above are current
  // This transform or one below it keeps world values; false means no change here needs to
  // look further down. Every ancestor of a watched transform is watched.
  mutable bool watched_ = false;
  std::uint64_t shapeVersion_ = NewShapeStamp();
  static std::uint64_t NewShapeStamp();
};

}  // namespace engine
