#pragma once
// What the level flow and the HUD bring to the game's "editor": the start, win and lose
// popups, the HUD's node and mark templates and the world icons.
namespace Content {

/// Registers the level flow's popup templates.
void RegisterFlow();
/// Registers the HUD's templates and pictures.
void RegisterHud();

}  // namespace Content
