#pragma once
// engine::Component — a piece of behaviour or data on a GameObject; engine::Behaviour — a
// component that can be switched on and off and run routines.
//
// Life-cycle (called by the engine, each inside the callback boundary):
// - Awake: once, when the object is first active in the hierarchy (at scene load or
//   instantiation for active objects, at first activation for objects authored inactive;
//   immediately in AddComponent on an active object). Runs even if the behaviour is disabled.
// - OnEnable: after Awake, and whenever the component becomes active and enabled again.
// - Start: once, before the component's first Update, in the start phase of the first frame
//   after its Awake (a component made during frame N, or between frames N and N+1, starts in N+1).
// - Update, LateUpdate: every frame while active and enabled, after Start.
// - OnDisable: when it stops being active and enabled (deactivation, `SetEnabled(false)`,
//   destruction).
// - OnDestroy: at end-of-frame deletion, only if Awake ran.
// Components of one object are called in the order they were added; objects in hierarchy order.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
 public:
  // A component going changes its object's shape (Transform::shapeVersion).
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;

  const std::string& name() const override;
  void SetName(std::string name) override;

  // Active and enabled: the state in which Update runs.
  bool isActiveAndEnabled() const;
  virtual bool enabled() const { return true; }

  template <typename T>
  T* GetComponent() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent(bool includeInactive = false) const;

  // A new T that knows whether its class overrides Update or LateUpdate, so that once started the
  // frame loop passes over it when it has neither. GameObject::AddComponent<T> and the type
  // registry make components this way; one made otherwise is called every frame.
  template <typename T>
  static std::unique_ptr<T> Make();

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  void RequestDestroy() override;

 private:
  friend class GameObject;
  friend class Lifecycle;

  // Joins (on) or leaves (off) what the component listens to while enabled; the engine calls it
  // just before OnEnable and just after OnDisable.
  virtual void SetListening(bool) {}

  enum FrameCall : unsigned char { kUpdate = 1, kLateUpdate = 2, kEveryFrameCall = 3 };
  template <typename T>
  static constexpr unsigned char FrameCallsOf();

  GameObject* gameObject_ = nullptr;
  unsigned char frameCalls_ = kEveryFrameCall;  // the FrameCall bits of the class's overrides
  bool awoken_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool started_ = false;
  long long awakeFrame_ = 0;  // frame in which Awake ran; Start waits for a later frame
};

class Behaviour : public Component {
 public:
  bool enabled() const override { return enabled_; }
  void SetEnabled(bool enabled);

  // Starts a routine owned by this behaviour; it runs at once up to its first wait and stops
  // when this object is deactivated or destroyed. Starting on an inactive object logs and
  // returns an ended handle.
  RoutineHandle StartCoroutine(Routine routine, std::string name = {});
  void StopCoroutine(const RoutineHandle& handle);
  void StopAllCoroutines();

  // Listens to `event` while this behaviour is active and enabled: joined just before each
  // OnEnable, left just after each OnDisable (so also on destruction), in the order of these
  // calls. Typically called in Awake; called while enabled, it joins at once. A destroyed
  // behaviour is never called, and an event that dies first (another object's, deleted) is
  // simply no longer listened to.
  template <typename C, typename... Args>
  void ListenWhileEnabled(Event<Args...>& event, void (C::*method)(std::type_identity_t<Args>...)) {
    static_assert(std::is_base_of_v<Behaviour, C>, "the handler must be a member of this behaviour");
    ENGINE_CHECK(method, "ListenWhileEnabled: no handler on '{}'", name());
    C* self = static_cast<C*>(this);
    std::weak_ptr<typename Event<Args...>::Listeners> weak = event.State();
    Listen([weak, self, method]() -> Subscription {
      auto state = weak.lock();
      if (!state) return {};
      return Event<Args...>::SubscribeTo(state, Event<Args...>::MemberListener(self, method));
    });
  }
  template <typename... Args>
  void ListenWhileEnabled(Event<Args...>& event, std::type_identity_t<std::function<void(Args...)>> handler) {
    ENGINE_CHECK(handler, "ListenWhileEnabled: an empty handler on '{}'", name());
    std::weak_ptr<typename Event<Args...>::Listeners> weak = event.State();
    Listen([weak, this, handler = std::move(handler)]() -> Subscription {
      auto state = weak.lock();
      if (!state) return {};
      return Event<Args...>::SubscribeTo(state, Event<Args...>::FunctionListener(handler, this));
    });
  }

 private:
  struct Listening {
    std::function<Subscription()> join;
    Subscription joined;
  };
  void Listen(std::function<Subscription()> join);
  void SetListening(bool on) override;

  bool enabled_ = true;
  bool listening_ = false;
  std::vector<Listening> listenings_;
};

// `&T::Update` names Component's own (empty) Update exactly when no class from T up to Component
// declares one; where the name cannot be taken (a private override), the callback counts as overridden.
template <typename T>
constexpr unsigned char Component::FrameCallsOf() {
  using Callback = void (Component::*)();
  unsigned char calls = 0;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Callback>; }) calls |= kUpdate;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Callback>; }) calls |= kLateUpdate;
  return calls;
}

template <typename T>
std::unique_ptr<T> Component::Make() {
  static_assert(std::is_base_of_v<Component, T>, "Component::Make needs a Component type");
  auto made = std::make_unique<T>();
  static_cast<Component*>(made.get())->frameCalls_ = FrameCallsOf<T>();
  return made;
}

}  // namespace engine

// The lookup templates are defined in GameObject.h, which needs Component complete.
#include "engine/core/GameObject.h"
