#pragma once
// The render module's types content can name: Camera, VirtualCamera, SpriteRenderer,
// LineRenderer, ParticleSystem, WorldText, Animator (components) and Sprite, AnimationClip,
// AnimatorController, SortingLayerOrder (assets).
//
// They register at static initialisation of RenderTypes.cpp. The render system refers to that
// file, so any program that renders (or calls LinkRenderTypes) has them all.
namespace engine {

// Does nothing; calling it keeps the registrations linked into a program.
void LinkRenderTypes();

}  // namespace engine
