/*
 * Records each requested preset before passing it to the optional backend, so the record is
 * complete even when the backend throws or is absent.
 */
#include "engine/haptics/Haptics.h"

#include "engine/core/Guard.h"
#include "engine/core/Runtime.h"

namespace engine {

Haptics& Haptics::Get() { return Runtime::Get().Service<Haptics>(); }

void Haptics::Play(HapticPreset preset) {
  played_.push_back(preset);
  if (backend_) Guarded("haptics backend", nullptr, [&] { backend_->Play(preset); });
}

void Haptics::SetBackend(std::unique_ptr<HapticsBackend> backend) { backend_ = std::move(backend); }

}  // namespace engine
