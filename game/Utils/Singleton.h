#pragma once
// Game::Singleton<T> — the base component of every manager: one live object per manager type T,
// reached by every caller through the static handle `instance`.
//
// The creation step (Awake, run by the engine when the object is first active):
// - When `instance` is empty — never set, or its object destroyed or being destroyed — this
//   object becomes `instance`, is kept across scene unloads when `_dontDestroyOnLoad` is set, and
//   then runs the manager's own creation work, OnAwake.
// - Otherwise this object is a duplicate: its whole scene object is destroyed (end of frame) and
//   it does none of its creation work (no OnAwake; its OnEnable does not run either, since the
//   engine skips components whose destruction is under way).
// So the first copy whose creation step runs stays the manager; a copy created after the
// manager's object was destroyed takes over.
//
// `instance` is a weak handle: it reads as empty once the manager's object is gone, and reaching
// through it then throws engine::MissingReference (logged at the engine's callback boundary).
// Callers read it directly (`GameStateManager::instance->ChangeState(...)`) and keep no other
// reference to a manager.
//
// Managers derive as `class GameStateManager : public Singleton<GameStateManager>` and put their
// own set-up in OnAwake (Awake itself is final). `_status` is a readiness flag set by managers and
// read by no logic.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"

namespace Game {

enum class Status { Wait, Ready };

template <typename T>
class Singleton : public engine::Behaviour {
 public:
  // The one live manager of type T; empty until the first one has run its creation step.
  static inline engine::Ref<T> instance;

  void SetStatus(Status status) { _status = status; }
  Status GetStatus() const { return _status; }

  static void Describe(engine::Fields<Singleton> f) { f.Add("_dontDestroyOnLoad", &Singleton::_dontDestroyOnLoad); }

 protected:
  void Awake() final {
    T* self = static_cast<T*>(this);
    if (instance && !instance->IsDestroying() && instance.get() != self) {
      engine::Object::Destroy(gameObject());
      return;
    }
    instance = self;
    if (_dontDestroyOnLoad) engine::DontDestroyOnLoad(gameObject());
    OnAwake();
  }

  // The manager's own creation work; runs only on the copy that became `instance`.
  virtual void OnAwake() {}

 private:
  Status _status = Status::Wait;
  bool _dontDestroyOnLoad = false;
};

}  // namespace Game
