/*
 * Runs the render phase: steps the camera director, simulates particles, then builds the draw list
 * and presents it if there is a backend. Cameras, particle systems and submitters register here,
 * and the list is rebuilt lazily through listStale_. Two runtime hooks drive the system, one for
 * rendering and one for polling the backend's events.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Backend.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

template <typename T>
void RemoveRef(std::vector<Ref<T>>& list, T* item) {
  // Also sweeps out references whose object is gone, so the lists don't gather dead entries.
  std::erase_if(list, [&](const Ref<T>& r) { return !r || r.get() == item; });
}

}  // namespace

RenderSystem::RenderSystem() {
  LinkRenderTypes();
  Runtime& rt = Runtime::Get();
  renderHook_ = rt.AddHook(FramePhase::Render, [this] { RenderFrame(); });
  inputHook_ = rt.AddHook(FramePhase::Input, [this] {
    if (backend_) backend_->PollEvents();
  });
}

RenderSystem::~RenderSystem() {
  // The hooks capture this and must go before the system does; if the runtime no longer exists,
  // there is nothing to remove them from.
  if (!Runtime::Exists()) return;
  Runtime::Get().RemoveHook(renderHook_);
  Runtime::Get().RemoveHook(inputHook_);
}

RenderSystem& RenderSystem::Get() { return Runtime::Get().Service<RenderSystem>(); }

int RenderSystem::AddSubmitter(std::function<void(DrawList&)> submit) {
  submitters_.push_back({nextSubmitter_, std::move(submit)});
  return nextSubmitter_++;
}

void RenderSystem::RemoveSubmitter(int token) {
  for (auto& s : submitters_) {
    // The entry is only emptied, since BuildList may be walking the vector by index; it erases
    // empty entries once its loop is done. An unknown token changes nothing.
    if (s.token == token) s.submit = nullptr;
  }
}

void RenderSystem::Register(Camera* camera) {
  // Removing first prevents duplicates and moves a camera that registers again to the end, so the
  // list stays in registration order.
  RemoveRef(cameras_, camera);
  cameras_.emplace_back(camera);
}
void RenderSystem::Unregister(Camera* camera) { RemoveRef(cameras_, camera); }

void RenderSystem::Register(ParticleSystem* system) {
  RemoveRef(particles_, system);
  particles_.emplace_back(system);
}
void RenderSystem::Unregister(ParticleSystem* system) { RemoveRef(particles_, system); }

void RenderSystem::RenderFrame() {
  float dt = Time::deltaTime();
  // The camera moves before the list is built, so this frame's view matrix already uses the new
  // position and size.
  director_.Step(Camera::main(), dt);

  // Systems may start or stop others while they step: walk a copy.
  std::vector<Ref<ParticleSystem>> particles = particles_;
  for (auto& ref : particles) {
    ParticleSystem* p = ref.get();
    if (!p || !p->isActiveAndEnabled()) continue;
    Guarded("particle simulation", p, [&] { p->Simulate(dt); });
    // Asked after the step, so a system whose last particle has just died no longer keeps the
    // runtime awake.
    if (p->isPlaying()) Runtime::Get().KeepAwake("particles");
  }
  if (director_.blending()) Runtime::Get().KeepAwake("camera blend");

  // Marked even without a backend, so that a caller of drawList() gets this frame's content.
  listStale_ = true;
  if (!backend_) return;
  const DrawList& list = drawList();
  Guarded("backend present", nullptr, [&] { backend_->Present(list); });
}

const DrawList& RenderSystem::drawList() {
  if (listStale_) {
    // Cleared before building, so a call to drawList() from inside a submitter returns the partly
    // built list instead of recursing.
    listStale_ = false;
    BuildList();
    list_.Sort();
  }
  return list_;
}

void RenderSystem::SubmitRenderers(DrawList& list) {
  // Renderers are gathered before any of them submits, so a Submit that changes the hierarchy
  // can't disturb the walk. Scene, root and child order sets the submission order, which decides
  // ties in Sort.
  std::vector<Renderer*> renderers;
  for (auto& scene : Runtime::Get().scenes()) {
    if (!scene->isLoaded()) continue;
    for (auto& root : scene->roots()) {
      for (Renderer* r : root->GetComponentsInChildren<Renderer>(false)) renderers.push_back(r);
    }
  }
  for (Renderer* r : renderers) {
    // Checked right before the call, because an earlier Submit may have disabled or destroyed this
    // renderer.
    if (!r->enabled() || r->IsDestroying()) continue;
    Guarded("Submit", r, [&] { r->Submit(list); });
  }
}

void RenderSystem::BuildList() {
  list_.Clear();
  list_.width = Screen::width();
  list_.height = Screen::height();
  Camera* main = Camera::main();
  // Clear leaves the camera fields alone, so both branches set view, viewport and background;
  // otherwise last frame's values would remain.
  list_.hasCamera = main != nullptr;
  if (main) {
    list_.view = main->WorldToScreenMatrix();
    list_.viewport = main->pixelRect();
    list_.background = main->backgroundColor;
  } else {
    list_.view = Affine2D::Identity();
    list_.viewport = Rect(0, 0, static_cast<float>(list_.width), static_cast<float>(list_.height));
    list_.background = Color::black();
  }

  SubmitRenderers(list_);
  // Indexing and rereading size() let a submitter added during the loop run in this same frame.
  for (size_t i = 0; i < submitters_.size(); ++i) {
    if (!submitters_[i].submit) continue;
    // The copy keeps the running callback alive if the vector reallocates or the callback removes
    // itself.
    auto submit = submitters_[i].submit;  // a submitter may add others
    Guarded("draw submitter", nullptr, [&] { submit(list_); });
  }
  std::erase_if(submitters_, [](const Submitter& s) { return !s.submit; });
}

}  // namespace engine
