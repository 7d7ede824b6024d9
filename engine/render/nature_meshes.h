#pragma once
// Low-poly shapes for the islands world: islands, palms, rocks, bushes and the water grid.
// Colours are baked into the vertices (per face, with a little variation so flat faces read);
// the same seed always builds the same shape.
#include <cstdint>

#include "engine/render/mesh.h"

namespace Engine {

struct IslandStyle {
  /// Half the width across: 0.5 makes an island one unit across, to be scaled in x and z.
  float radius = 0.5f;
  int segments = 14;
  /// How far the outline wanders from a circle, as a share of the radius.
  float roughness = 0.08f;
  Color grass = Color::FromHex(0x7CC04A);
  Color grassDark = Color::FromHex(0x69AD3E);
  Color sand = Color::FromHex(0xF2D7A0);
  Color wetSand = Color::FromHex(0xD9B97E);
  uint64_t seed = 1;
};

struct PalmStyle {
  float height = 2.2f;
  /// Sideways bend of the trunk's top, in units.
  float lean = 0.45f;
  int fronds = 7;
  Color trunk = Color::FromHex(0xB07A4F);
  Color trunkDark = Color::FromHex(0x8F5F3A);
  Color leaf = Color::FromHex(0x5DBB46);
  Color leafDark = Color::FromHex(0x43A03A);
  Color coconut = Color::FromHex(0x7A5235);
  uint64_t seed = 1;
};

struct RockStyle {
  float size = 0.7f;
  Color color = Color::FromHex(0x9AA3AD);
  uint64_t seed = 1;
};

struct BushStyle {
  float size = 0.6f;
  Color color = Color::FromHex(0x5DBB46);
  uint64_t seed = 1;
};

struct RingedWaterStyle {
  /// Across the whole grid.
  float size = 420.0f;
  /// The fine cells' side, and how many of them lie across the middle.
  float cell = 2.5f;
  int fineCells = 76;
  /// Each ring of cells beyond the fine ones this much wider than the last.
  float growth = 1.6f;
  /// Cells after which the jitter repeats.
  int period = 16;
  uint64_t seed = 7;
};

class NatureMeshes {
 public:
  /// A grassy island with a sand beach sloping under the water; its top is at y = 0.
  static MeshPtr Island(const IslandStyle& style = {});
  /// A bent palm with drooping fronds and coconuts, standing on y = 0.
  static MeshPtr Palm(const PalmStyle& style = {});
  /// A rock with a flattened base, sitting on y = 0.
  static MeshPtr Rock(const RockStyle& style = {});
  /// A round bush of three lumps, sitting on y = 0.
  static MeshPtr Bush(const BushStyle& style = {});
  /// A horizontal grid for the water shader to wave, `size` along x and z, cells slightly
  /// jittered; the two triangles of a cell end on different corners (the shader's flat shade).
  static MeshPtr WaterGrid(const Vector2& size, int cellsX, int cellsZ, uint64_t seed = 1);
  /// A square water grid of fine `cell`s round its centre and ever wider ones out to `size`
  /// across, jittered in a tile that repeats every `period` cells: moved by whole periods to
  /// follow the view, it looks as if it had not moved.
  static MeshPtr RingedWaterGrid(const RingedWaterStyle& style);
};

}  // namespace Engine
