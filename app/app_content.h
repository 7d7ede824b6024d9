#pragma once
// The content the executable boots: the game's scenes, templates and start-up hooks, or the
// renderer's demo scene.
namespace Skerrow {

/// Registers the scenes and templates into the engine's registry before Boot.
void RegisterAppContent(bool demo);

}  // namespace Skerrow
