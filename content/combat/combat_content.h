#pragma once
// Everything the duel brings to the game's "editor": its templates by name (the player, the
// enemies, the boss heads, the towers, the bomb, the damage number, the effects, the power
// bar, the angle indicator), the enemies' skin texture, and its event-log payloads.
namespace Content {

/// Registers the combat's templates and textures. Call it before the first scene is built.
void RegisterCombat();

}  // namespace Content
