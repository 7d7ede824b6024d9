#pragma once
// The content the executable boots. One place to swap it: the demo scene now, the game's
// scenes (Content::RegisterAll) once they boot on their own.
namespace Skerrow {

/// Registers the scenes and templates into the engine's registry before Boot.
void RegisterAppContent();

}  // namespace Skerrow
