#pragma once
// engine::RenderSystem — the runtime's render phase: it turns the scene into a draw list each
// frame and hands it to the backend. A runtime service, made on first use (every renderer and
// camera makes it when enabled).
//
// Each frame, in FramePhase::Render (after end-of-frame destruction):
//   1. virtual cameras drive the main camera (CameraDirector.h), in game time;
//   2. playing particle systems advance by the game-time delta;
//   3. the draw list is cleared and given the screen size and the main camera's view;
//   4. renderers of active objects submit, scenes in load order, objects in hierarchy order;
//      then the extra submitters (UI canvases), in the order they were added;
//   5. the list is sorted (DrawList.h) and presented by the backend, if one is attached.
// With no backend attached nothing is presented, so steps 3-5 wait for a reader: drawList()
// builds the list on its first call after the frame, from the scene as it then stands.
// In FramePhase::Input the attached backend polls its events.
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/CameraDirector.h"
#include "engine/render/DrawList.h"

namespace engine {

class Backend;
class Camera;
class ParticleSystem;

class RenderSystem {
 public:
  RenderSystem();
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  // The current runtime's render system.
  static RenderSystem& Get();

  // Attaches the backend that polls input and presents frames (not owned; null detaches).
  void SetBackend(Backend* backend) { backend_ = backend; }
  Backend* backend() const { return backend_; }

  // Adds a source of draw commands that is not a Renderer component (UI canvases). Called every
  // frame after the renderers, in the order added, inside the callback boundary. Returns a
  // token for RemoveSubmitter; removing during a frame takes effect at once.
  int AddSubmitter(std::function<void(DrawList&)> submit);
  void RemoveSubmitter(int token);

  // The last frame's draw list, sorted (what the backend was given, or built now: see above).
  const DrawList& drawList();
  // True from a frame that presented nothing until its list is read.
  bool listWaiting() const { return listStale_; }
  CameraDirector& director() { return director_; }

  // Runs steps 1-5 now. The render hook calls it; tests and benchmarks may too.
  void RenderFrame();

  // Step 4's first half: asks the renderers of active objects (scenes in load order, objects in
  // hierarchy order) to submit into `list`. For views of the world drawn elsewhere (CameraImage).
  void SubmitRenderers(DrawList& list);

  // Registries kept by the components themselves (enable order).
  void Register(Camera* camera);
  void Unregister(Camera* camera);
  const std::vector<Ref<Camera>>& cameras() const { return cameras_; }
  void Register(ParticleSystem* system);
  void Unregister(ParticleSystem* system);

 private:
  void BuildList();

  Backend* backend_ = nullptr;
  DrawList list_;
  bool listStale_ = false;  // a frame ran with no backend and nobody has read its list yet
  CameraDirector director_;
  std::vector<Ref<Camera>> cameras_;
  std::vector<Ref<ParticleSystem>> particles_;
  struct Submitter {
    int token;
    std::function<void(DrawList&)> submit;
  };
  std::vector<Submitter> submitters_;
  int nextSubmitter_ = 1;
  int renderHook_ = 0, inputHook_ = 0;
};

}  // namespace engine
