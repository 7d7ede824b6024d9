// Procedural meshes: closed shapes face outward, builders keep faces outward under any
// placement, and the same seed builds the same art.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_factory.h"
#include "engine/render/nature_meshes.h"

using namespace Engine;

namespace {

// Every triangle's winding normal agrees with its stored normal, and (for a convex shape
// around `centre`) points away from it.
void ExpectOutward(const Mesh& mesh, const Vector3& centre) {
  // An empty mesh would pass the loop without one check, so it fails here. A failed ASSERT leaves
  // only this helper; the calling test goes on.
  ASSERT_GT(mesh.TriangleCount(), 0);
  // Whole triples are needed before the loop reads i + 1 and i + 2.
  ASSERT_EQ(mesh.Indices().size() % 3, 0u);
  for (size_t i = 0; i < mesh.Indices().size(); i += 3) {
    const MeshVertex& a = mesh.Vertices().at(mesh.Indices()[i]);
    const MeshVertex& b = mesh.Vertices().at(mesh.Indices()[i + 1]);
    const MeshVertex& c = mesh.Vertices().at(mesh.Indices()[i + 2]);
    // The cross product points to the side from which a, b, c run in winding order, and its length
    // is twice the triangle's area. Near zero area the direction means nothing, hence the skip
    // below.
    Vector3 winding = glm::cross(b.position - a.position, c.position - a.position);
    if (glm::length(winding) < 1e-9f) continue;  // a sliver at a pole
    Vector3 middle = (a.position + b.position + c.position) / 3.0f;
    // For a convex shape, the line from an inner point to a face's middle leaves through that
    // face, so a positive dot product means the winding faces out. On a concave shape this could
    // fail for a correct face.
    ASSERT_GT(glm::dot(winding, middle - centre), 0.0f) << "triangle " << i / 3 << " faces inward";
    ASSERT_GT(glm::dot(winding, a.normal), 0.0f) << "triangle " << i / 3 << " normal disagrees with winding";
    ASSERT_NEAR(glm::length(a.normal), 1.0f, 1e-3f);
  }
}

// One row of the table below. `centre` has to lie inside the shape, as the outward test measures
// from it, and `size` is the full extent along each axis, not half of it.
struct ShapeCase {
  const char* name;
  std::function<MeshPtr()> build;
  Vector3 centre;
  Vector3 size;
};

TEST(MeshFactoryTest, ClosedPrimitivesFaceOutwardAtTheirSize) {
  const ShapeCase cases[] = {
      {"box", [] { return MeshFactory::Box(Vector3(1, 2, 3)); }, Vector3(0.0f), Vector3(1, 2, 3)},
      {"flat sphere", [] { return MeshFactory::Sphere(0.5f, 12, 8); }, Vector3(0.0f), Vector3(1.0f)},
      {"smooth sphere", [] { return MeshFactory::Sphere(1.0f, 12, 6, Shading::Smooth); }, Vector3(0.0f), Vector3(2.0f)},
      {"cylinder", [] { return MeshFactory::Cylinder(0.5f, 2.0f, 12); }, Vector3(0.0f), Vector3(1, 2, 1)},
      {"cone", [] { return MeshFactory::Cone(0.5f, 1.0f, 12); }, Vector3(0, 0.25f, 0), Vector3(1, 1, 1)},
      {"capsule", [] { return MeshFactory::Capsule(0.5f, 2.0f, 12, 6); }, Vector3(0.0f), Vector3(1, 2, 1)},
  };
  for (const ShapeCase& shape : cases) {
    SCOPED_TRACE(shape.name);
    MeshPtr mesh = shape.build();
    ExpectOutward(*mesh, shape.centre);
    Vector3 size = mesh->ComputeBounds().Size();
    EXPECT_NEAR(size.y, shape.size.y, 1e-3f);
    // Height is held to a thousandth, width and depth to 0.03: the width of a round shape made of
    // straight segments depends on where its corners fall.
    EXPECT_NEAR(size.x, shape.size.x, 0.03f);
    EXPECT_NEAR(size.z, shape.size.z, 0.03f);
  }
}

TEST(MeshFactoryTest, FlatSurfacesFaceTheirDocumentedWay) {
  EXPECT_GT(MeshFactory::Plane(Vector2(2.0f), 3, 2)->Vertices()[0].normal.y, 0.99f);
  EXPECT_GT(MeshFactory::Disc()->Vertices()[0].normal.y, 0.99f);
  EXPECT_GT(MeshFactory::Ring(0.5f, 1.0f)->Vertices()[0].normal.y, 0.99f);
  EXPECT_LT(MeshFactory::Quad()->Vertices()[0].normal.z, -0.99f) << "a quad faces a camera looking along +z";
  // 3 by 2 cells of two triangles each make 12.
  EXPECT_EQ(MeshFactory::Plane(Vector2(2.0f), 3, 2)->TriangleCount(), 12);
}

TEST(MeshBuilderTest, MirroringPlacementKeepsFacesOutward) {
  MeshBuilder builder;
  // A scale of -1 along one axis reverses the winding of each triangle. The builder has to turn
  // the order back, or the box would come out inside in.
  builder.SetTransform(glm::scale(Matrix4(1.0f), Vector3(-1.0f, 1.0f, 1.0f)));
  builder.Append(*MeshFactory::Box());
  // The scale applies first, then the move, so the quad lands around x = 5. Unlike the box, it is
  // meant to end up facing the other way, because its upward normal is itself mirrored by the
  // negative y scale.
  builder.SetTransform(glm::translate(Matrix4(1.0f), Vector3(5, 0, 0)) * glm::scale(Matrix4(1.0f), Vector3(1, -2, 1)));
  builder.SetColor(Color::Red());
  // In this order the corners wind upward: (0, 0, 2) cross (2, 0, 2) is (0, 4, 0).
  builder.AddQuad(Vector3(-1, 0, -1), Vector3(-1, 0, 1), Vector3(1, 0, 1), Vector3(1, 0, -1));
  MeshPtr mesh = builder.Build();
  Mesh box;
  // The box was appended first with 12 triangles of three vertices each, so the first 36 vertices
  // and indices are the box alone. Its indices start at 0 and stay valid in the cut-out mesh,
  // while the quad, which is not around the origin, is left out of the outward test.
  box.Vertices().assign(mesh->Vertices().begin(), mesh->Vertices().begin() + 36);
  box.Indices().assign(mesh->Indices().begin(), mesh->Indices().begin() + 36);
  ExpectOutward(box, Vector3(0.0f));
  const MeshVertex& last = mesh->Vertices().back();
  EXPECT_LT(last.normal.y, -0.99f) << "an upward quad flipped upside down faces down";
  EXPECT_EQ(last.color, Color::Red());
  EXPECT_EQ(builder.VertexCount(), 0) << "Build hands the mesh over and starts afresh";
}

TEST(MeshTest, MakeFlatGivesEveryTriangleItsOwnFaceNormal) {
  MeshPtr sphere = MeshFactory::Sphere(0.5f, 8, 6, Shading::Smooth);
  int triangles = sphere->TriangleCount();
  // MakeFlat rewrites the mesh in place, so the version is taken beforehand; a rise is how a
  // holder of older data can tell that the geometry changed.
  uint64_t version = sphere->Version();
  sphere->MakeFlat();
  // Neighbouring triangles cannot share a vertex once each carries its own face normal, which
  // gives exactly three vertices per triangle.
  EXPECT_EQ(sphere->VertexCount(), triangles * 3);
  EXPECT_GT(sphere->Version(), version);
  ExpectOutward(*sphere, Vector3(0.0f));
}

TEST(NatureMeshesTest, IslandIsOneUnitAcrossWithItsTopAtGroundLevel) {
  MeshPtr island = NatureMeshes::Island();
  Bounds bounds = island->ComputeBounds();
  EXPECT_NEAR(bounds.Size().x, 1.05f, 0.12f);
  EXPECT_NEAR(bounds.Size().z, 1.05f, 0.12f);
  EXPECT_NEAR(bounds.max.y, 0.06f, 0.04f);
  EXPECT_LT(bounds.min.y, -1.0f) << "the beach runs on under the water";
  IslandStyle wide;
  wide.radius = 3.0f;
  // Width grows with the radius: a diameter of 6 times the same 1.05 is 6.3, and the tolerance
  // grows in step.
  EXPECT_NEAR(NatureMeshes::Island(wide)->ComputeBounds().Size().x, 6.3f, 0.7f);
}

TEST(NatureMeshesTest, SameSeedSameShapeOtherSeedAnother) {
  auto positions = [](const MeshPtr& mesh) {
    std::vector<Vector3> result;
    for (const MeshVertex& vertex : mesh->Vertices()) result.push_back(vertex.position);
    return result;
  };
  PalmStyle palm;
  palm.seed = 7;
  // Exact comparison of floats is intended: the same seed must run through the same arithmetic, so
  // even the last bit has to match.
  EXPECT_EQ(positions(NatureMeshes::Palm(palm)), positions(NatureMeshes::Palm(palm)));
  RockStyle one, two;
  // `one` keeps the default seed, so the test relies on that default not being 8.
  two.seed = 8;
  EXPECT_NE(positions(NatureMeshes::Rock(one)), positions(NatureMeshes::Rock(two)));
}

TEST(NatureMeshesTest, DecorationsStandOnTheGroundAtTheirSize) {
  PalmStyle palm;
  palm.height = 3.0f;
  Bounds palmBounds = NatureMeshes::Palm(palm)->ComputeBounds();
  EXPECT_NEAR(palmBounds.min.y, -0.3f, 0.35f);
  EXPECT_NEAR(palmBounds.max.y, 3.0f, 0.5f);
  for (const MeshPtr& mesh : {NatureMeshes::Rock(), NatureMeshes::Bush()}) {
    Bounds bounds = mesh->ComputeBounds();
    EXPECT_NEAR(bounds.min.y, 0.0f, 1e-4f);
    EXPECT_GT(bounds.max.y, 0.2f);
  }
  MeshPtr water = NatureMeshes::WaterGrid(Vector2(10.0f, 20.0f), 5, 10);
  // 5 by 10 cells of two triangles make 100.
  EXPECT_EQ(water->TriangleCount(), 100);
  EXPECT_NEAR(water->ComputeBounds().Size().z, 20.0f, 1e-4f);
}

}  // namespace

// The sea follows the view in whole periods: its fine middle must then lie exactly where it
// was (the same points, the same wander), and its coarse rings must still reach the edge.
TEST(NatureMeshesTest, RingedWaterGridLiesOnItselfWhenMovedByAPeriod) {
  RingedWaterStyle style;
  style.size = 200.0f;
  style.cell = 2.0f;
  style.fineCells = 40;
  style.period = 8;
  MeshPtr water = NatureMeshes::RingedWaterGrid(style);
  Bounds bounds = water->ComputeBounds();
  EXPECT_NEAR(bounds.Size().x, 200.0f, 1e-3f);
  EXPECT_NEAR(bounds.Size().z, 200.0f, 1e-3f);
  EXPECT_LT(water->TriangleCount(), 100 * 100);  // under half of what fine cells all over would be

  const float shift = style.cell * static_cast<float>(style.period);
  // With these numbers shift is 2 * 8 = 16, the fine area reaches 20 * 2 = 40 from the middle, and
  // inner is 40 - 16 - 1 = 23. A point within 23 moves to at most 39, so its partner is still
  // looked up among fine cells.
  const float inner = style.fineCells * 0.5f * style.cell - shift - 1.0f;  // clear of the fine edge
  // Positions become whole thousandths, since adding the shift can change the last bits of a float
  // and an exact lookup would then miss.
  auto key = [](float x, float z) { return std::make_pair(std::lround(x * 1000.0f), std::lround(z * 1000.0f)); };
  std::set<std::pair<long, long>> points;
  // Points beyond `inner` are collected too, because shifted points land there.
  for (const MeshVertex& vertex : water->Vertices()) points.insert(key(vertex.position.x, vertex.position.z));
  int checked = 0;
  for (const MeshVertex& vertex : water->Vertices()) {
    const Vector3& p = vertex.position;
    if (std::fabs(p.x) > inner || std::fabs(p.z) > inner) continue;
    ++checked;
    // x is shifted up and z down, each on its own, so the pattern has to repeat along both axes.
    EXPECT_TRUE(points.count(key(p.x + shift, p.z))) << p.x << ", " << p.z;
    EXPECT_TRUE(points.count(key(p.x, p.z - shift))) << p.x << ", " << p.z;
  }
  // Guards against a grid with so few points in the middle that the loop proves nothing.
  EXPECT_GT(checked, 100);
}
