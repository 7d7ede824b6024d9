#pragma once
// The procedural art of the visual worlds: bridges, tower islands, the decorations that stand
// in the water around the islands, the shore pieces and the sea. Each world has a palette;
// every mesh is built once per look and shared by all its clones.
#include <cstdint>

#include "engine/math/color.h"
#include "engine/render/mesh.h"

namespace Content {

/// The colours one visual world is made of; each look's are in Content.WorldLooks.json.
struct WorldPalette {
  Engine::Color grass, grassDark, sand, wetSand;
  Engine::Color rock, rockDark;
  Engine::Color plank, plankDark, rail;
  Engine::Color leaf, leafDark, trunk;
  Engine::Color flower, flowerAlt;
  Engine::Color paving, pavingDark;
};

class WorldArt {
 public:
  /// One unit across (to be scaled to the island radius), grass on sand, top at y = 0.
  static Engine::MeshPtr Island(const WorldPalette& palette, uint64_t seed);
  /// A full-size island (radius about 3.4) with a paved plaza in the middle for the tower.
  static Engine::MeshPtr TowerIsland(const WorldPalette& palette, bool rocky);
  /// One unit wide along x and one unit long along z, deck top at y = 0.07, posts into the water.
  /// `bamboo` makes lashed canes with rope rails instead of planks and beams.
  static Engine::MeshPtr Bridge(const WorldPalette& palette, bool bamboo);

  /// Small things on an island's grass (one unit is one world unit; they are not scaled).
  static Engine::MeshPtr FlowerPatch(const WorldPalette& palette, uint64_t seed);
  static Engine::MeshPtr Pebbles(const WorldPalette& palette, uint64_t seed);

  // Decorations: their origin is on the water line, everything below it is under water.
  /// A little sand islet with one or two palms.
  static Engine::MeshPtr PalmIslet(const WorldPalette& palette, uint64_t seed, int palms);
  /// A grassy islet with round bushes and flowers.
  static Engine::MeshPtr BushIslet(const WorldPalette& palette, uint64_t seed);
  /// Two to four rocks jutting out of the water.
  static Engine::MeshPtr RockCluster(const WorldPalette& palette, uint64_t seed);
  /// Branching coral in pink and orange around a rock.
  static Engine::MeshPtr Coral(uint64_t seed);
  /// A red and white floating buoy.
  static Engine::MeshPtr Buoy();
  /// A wooden barrel lying in the water.
  static Engine::MeshPtr Barrel(const WorldPalette& palette);

  /// A straight stretch of beach and dunes, `length` along x, the beach on its +z side (its
  /// forward, the side a shore piece turns toward the level).
  static Engine::MeshPtr Shore(const WorldPalette& palette, float length);
  /// The sea: a square grid `size` across for the water shader to wave, fine over `fineSize`
  /// in the middle (cells `cell` wide), coarser beyond, its pattern repeating every `step`.
  static Engine::MeshPtr Sea(float size, float fineSize, float cell, float step);
};

}  // namespace Content
