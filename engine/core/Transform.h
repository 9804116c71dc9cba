#pragma once
// engine::Transform — placement of a GameObject in its parent's space, and the hierarchy.
//
// Local position, rotation (a quaternion; Euler angles in degrees) and scale compose with the
// parent's into world values: world = parent * translate(localPosition) * rotate(localRotation)
// * scale(localScale). World setters convert into the parent's space.
#include <string_view>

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
  void SetLocalPosition(Vector3 p) { localPosition_ = p; }
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q) { localRotation_ = q.normalized(); }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { localRotation_ = Quaternion::Euler(degrees); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; }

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

 private:
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
};

}  // namespace engine
