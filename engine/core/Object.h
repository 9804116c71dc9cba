#pragma once
// engine::Object — base of everything the engine owns and callers reach by handle:
// game objects and components.
//
// Liveness: every object shares a small control block (`Life`) with the handles that name it.
// The block outlives the object; when the object is deleted the block says so, and every
// `Ref` to it reads as empty. `Destroy` only *requests* deletion; the runtime deletes at the end
// of the frame (see Runtime.h), so the object stays usable until then.
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace engine {

// Thrown when code reaches through an empty or dead handle. The engine's callback boundary
// catches it, logs it and carries on with the next callback.
class MissingReference : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Life {
  bool alive = true;        // false once the object is deleted
  bool destroying = false;  // Destroy was requested; deletion happens at the end of the frame
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // A component's name is its game object's.
  virtual const std::string& name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }

  // Requests deletion at the end of the current frame (or of the next frame when called
  // between frames). Destroying twice is harmless.
  static void Destroy(Object* object);
  static void Destroy(Object& object) { Destroy(&object); }

  bool IsDestroying() const { return life_->destroying; }
  const std::shared_ptr<Life>& life() const { return life_; }

  // Unique for the process; stable for the object's lifetime.
  unsigned long long instanceId() const { return id_; }

 protected:
  // Called by Destroy before the object is queued; GameObject and Component route the
  // request to the runtime's destruction queue.
  virtual void RequestDestroy() = 0;

 private:
  std::shared_ptr<Life> life_;
  std::string name_;
  unsigned long long id_;
};

// A weak handle to an Object (or derived type). Never dangles: `if (ref)` is the liveness test.
// Dereferencing an empty or dead handle throws MissingReference naming the type.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: a null handle, as in `Ref<Foo> f = nullptr;`
  Ref(T* object) : ptr_(object), life_(object ? object->life() : nullptr) {}  // NOLINT
  Ref(T& object) : Ref(&object) {}                                            // NOLINT
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : ptr_(other.get()), life_(ptr_ ? ptr_->life() : nullptr) {}  // NOLINT

  // The object, or nullptr when empty or deleted.
  T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }

  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }

  // Handles compare equal when they name the same object (two empty handles are equal,
  // and a handle to a deleted object equals an empty one, as a null test expects).
  template <typename U>
  bool operator==(const Ref<U>& o) const {
    return static_cast<const void*>(get()) == static_cast<const void*>(o.get());
  }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* o) const { return get() == o; }

  // Down-cast; empty when the object is not a U.
  template <typename U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  void Reset() {
    ptr_ = nullptr;
    life_.reset();
  }

 private:
  T& Checked() const {
    T* p = get();
    if (!p) throw MissingReference(std::string("missing reference to ") + TypeName());
    return *p;
  }
  static const char* TypeName();

  T* ptr_ = nullptr;
  std::shared_ptr<Life> life_;
};

// Readable type name for messages ("Game::Health"), demangled where the platform allows.
std::string DemangledName(const char* mangled);

template <typename T>
const char* Ref<T>::TypeName() {
  static const std::string name = DemangledName(typeid(T).name());
  return name.c_str();
}

}  // namespace engine
