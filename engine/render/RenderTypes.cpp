/*
 * Enters the render components and assets in the type registry during static initialisation, so
 * content can name them.
 */
#include "engine/render/RenderTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderFields.h"
#include "engine/render/SortingLayerOrder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/render/WorldText.h"

ENGINE_REGISTER(engine::Camera);
ENGINE_REGISTER(engine::VirtualCamera);
ENGINE_REGISTER(engine::SpriteRenderer);
ENGINE_REGISTER(engine::LineRenderer);
ENGINE_REGISTER(engine::ParticleSystem);
ENGINE_REGISTER(engine::WorldText);
ENGINE_REGISTER(engine::Animator);
ENGINE_REGISTER(engine::Sprite);
ENGINE_REGISTER(engine::AnimationClip);
ENGINE_REGISTER(engine::AnimatorController);
ENGINE_REGISTER(engine::SortingLayerOrder);

namespace engine {

// Has to be defined here, empty or not: a linker takes an object file out of a static library only
// when something refers to a symbol in it, and the registrations above come along with it.
void LinkRenderTypes() {}

}  // namespace engine
