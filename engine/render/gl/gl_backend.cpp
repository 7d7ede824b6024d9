// The OpenGL 3.3 core backend (WebGL 2 in a browser): executes frame plans on the window's
// context or on an EGL context of its own, drawing into the window or an off-screen framebuffer.
#include "engine/render/gl/gl_api.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <unordered_map>

#ifndef __EMSCRIPTEN__
#include "engine/render/gl/egl_context.h"
#endif
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_shader_sources.h"
#include "engine/render/gl/gpu_vertex.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer_backend.h"

namespace Engine {

#ifdef __EMSCRIPTEN__
// In a page the canvas's context is the only one, and always current.
struct EglContext {
  void MakeCurrent() {}
};
#endif

namespace {

static_assert(sizeof(UiVertex) == 40, "UiVertex is uploaded as it lies in memory");

const Color CrestDefault = Color::FromHex(0x8FDCF5);

// One vertex attribute of `count` floats at `offset` in vertices of `stride` bytes, on the
// bound vertex array and buffer.
void FloatAttribute(GLuint index, GLint count, size_t stride, size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                        reinterpret_cast<void*>(offset));
}
// A vertex attribute of `count` integers at `offset`, read as normalized floats.
void NormalizedAttribute(GLuint index, GLint count, GLenum type, size_t stride, size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, count, type, GL_TRUE, static_cast<GLsizei>(stride), reinterpret_cast<void*>(offset));
}
/// The most vertices drawn with 16-bit indices. One fewer than 16 bits hold: WebGL 2 always
/// restarts primitives at index 65535, which would drop the triangles of a vertex there.
constexpr size_t MaxShortIndexedVertices = 65535;
/// Vertices (and three indices each) the upload's scratch keeps room for between uploads:
/// every streamed mesh (text, particles, trails) fits; a larger one, made once, such as the
/// sea, takes its room and gives it back.
constexpr size_t KeptScratchVertices = 4096;
const Color NoCameraColor = Color(0.08f, 0.09f, 0.1f);
/// The side of the scene buffer the warm-up draws into (before the scene's scale).
constexpr int WarmUpSceneSide = 16;

// Uploads the bound texture's pixels and, with `mipmaps`, every smaller level averaged from
// the one above (2 x 2 boxes, as glGenerateMipmap does). Made here: a software rasteriser
// compiles a drawing program the first time it generates mipmaps for each kind of texture,
// which costs more than a frame.
void UploadLevels(const Texture& texture, bool mipmaps) {
  const bool alpha = texture.GetFormat() == Texture::Format::Alpha8;
  const GLint internal = alpha ? GL_R8 : GL_RGBA8;
  const GLenum format = alpha ? GL_RED : GL_RGBA;
  const int channels = texture.BytesPerPixel();
  int width = texture.Width(), height = texture.Height();
  glTexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, format, GL_UNSIGNED_BYTE, texture.Pixels().data());
  if (!mipmaps) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    return;
  }
  std::vector<uint8_t> level(texture.Pixels()), smaller;
  int levels = 0;
  while (width > 1 || height > 1) {
    const int w = std::max(1, width / 2), h = std::max(1, height / 2);
    smaller.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * static_cast<size_t>(channels), 0);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const int x0 = std::min(2 * x, width - 1), x1 = std::min(2 * x + 1, width - 1);
        const int y0 = std::min(2 * y, height - 1), y1 = std::min(2 * y + 1, height - 1);
        for (int c = 0; c < channels; ++c) {
          auto at = [&](int px, int py) {
            return static_cast<int>(
                level[(static_cast<size_t>(py) * static_cast<size_t>(width) + static_cast<size_t>(px)) *
                          static_cast<size_t>(channels) +
                      static_cast<size_t>(c)]);
          };
          const int sum = at(x0, y0) + at(x1, y0) + at(x0, y1) + at(x1, y1);
          smaller[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) *
                      static_cast<size_t>(channels) +
                  static_cast<size_t>(c)] = static_cast<uint8_t>((sum + 2) / 4);
        }
      }
    level.swap(smaller);
    width = w;
    height = h;
    glTexImage2D(GL_TEXTURE_2D, ++levels, internal, width, height, 0, format, GL_UNSIGNED_BYTE, level.data());
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels);
}

class GlBackend : public Renderer::Backend {
 public:
  explicit GlBackend(bool ownContext);
  ~GlBackend() override;
  void Execute(const FramePlan& plan, const RenderTarget& target, RenderStats& stats) override;
  std::shared_ptr<Texture> ReadPixels(const RenderTarget& target) override;
  std::string Description() const override;
  bool WarmUp(const RenderTarget& target, double budgetSeconds) override;
  void SetReleasesUploadedPixels(bool release) override { _releasesUploadedPixels = release; }
  void SetReleasesUploadedMeshes(bool release) override { _releasesUploadedMeshes = release; }

 private:
  struct GpuMesh {
    std::weak_ptr<Mesh> owner;
    uint64_t version = 0;
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    /// 16-bit indices for meshes of up to 65535 vertices, 32-bit above.
    GLenum indexType = GL_UNSIGNED_SHORT;
  };
  struct GpuTexture {
    std::weak_ptr<Texture> owner;
    uint64_t version = 0;
    GLuint id = 0;
  };
  struct Offscreen {
    int width = 0, height = 0, samples = -1;
    GLuint fbo = 0, color = 0, depth = 0;
    GLuint resolveFbo = 0, resolveColor = 0;
  };
  /// The 3D scene at a lower resolution: drawn into `fbo` (multisampled when the target is,
  /// then resolved), sampled from `texture` when it is stretched over the target.
  struct SceneBuffer {
    int width = 0, height = 0, samples = -1;
    GLuint fbo = 0, color = 0, depth = 0;
    GLuint resolveFbo = 0, texture = 0;
  };
  enum class Blend { Off, Alpha, Additive };

  void MakeCurrent() {
    if (_context) _context->MakeCurrent();
  }
  /// Off-screen targets, and windows with multisampling (resolved into the window after the frame).
  bool DrawsOffscreen(const RenderTarget& target) const {
    return target.kind == RenderTarget::Kind::Offscreen || std::min(target.samples, _maxSamples) > 1;
  }
  void BindTarget(const RenderTarget& target);
  void EnsureOffscreen(const RenderTarget& target);
  void ReleaseOffscreen();
  /// Binds the scene buffer for `target`'s scene size, making it first when the size changed.
  void BindScene(const RenderTarget& target);
  void ReleaseScene();
  /// Stretches the scene buffer over `target`, which it binds, through the screen's folded
  /// veils, but for `covered` (target pixels; zero: none).
  void DrawScaledScene(const RenderTarget& target, const Veil& veil, const Vector4& covered);
  /// The program for a material's shader; each surface shader has a cheaper untextured variant
  /// (on a CPU rasteriser a texture fetch costs as much as the rest of the pixel).
  GlProgram& ProgramFor(ShaderKind shader, bool textured);
  void SetFrameUniforms(GlProgram& program, const CameraPass& pass, const FramePlan& plan);
  void DrawItems(const DrawList& items, const CameraPass& pass, const FramePlan& plan, bool transparent);
  void DrawSky(const CameraPass& pass, const FramePlan& plan);
  void DrawUi(const std::vector<UiBatch>& batches, const Matrix4& viewProjection, bool depthTest);
  /// Binds the mesh's vertex array, uploading it first (packed into GpuVertex) when it changed.
  GpuMesh& Upload(const MeshPtr& mesh);
  /// Binds `texture` (white when none) to unit 0, uploading it first when it changed.
  void BindTexture(const TexturePtr& texture);
  void SetBlend(Blend blend);
  void SetCull(bool cull, bool mirrored);
  /// Blended, no depth writes, both faces; depth tested for world-space canvases.
  void SetUiState(bool depthTest);
  void Sweep();
  /// The ways frames are drawn (program, blending, depth writes, kind of texture), each as a
  /// draw that covers no pixel.
  std::vector<std::function<void()>> WarmUpDraws();

  std::unique_ptr<EglContext> _context;  // first member: destroyed last
  enum class ProgramId {
    Lit,
    LitTextured,
    Unlit,
    UnlitTextured,
    Water,
    WaterTextured,
    Particle,
    Cone,
    Text,
    Sky,
    UiPlain,
    UiPicture,
    UiPictureAdded,
    UiText,
    Scene,
    Count
  };
  /// The batch's own UI program, compiled on first use if the warm-up has not come to it: one
  /// general program for the first frames would be one more program the driver keeps.
  GlProgram& UiProgramFor(const UiBatch& batch) {
    const ProgramId own = !batch.texture                      ? ProgramId::UiPlain
                          : batch.distanceField               ? ProgramId::UiText
                          : batch.addedColor != Vector3(0.0f) ? ProgramId::UiPictureAdded
                                                              : ProgramId::UiPicture;
    return Program(own);
  }
  /// The program, compiled on first use.
  GlProgram& Program(ProgramId id);
  std::unique_ptr<GlProgram> _programs[static_cast<int>(ProgramId::Count)];
  std::unordered_map<const Mesh*, GpuMesh> _meshes;
  std::unordered_map<const Texture*, GpuTexture> _textures;
  GLuint _white = 0, _emptyVao = 0, _uiVao = 0, _uiVbo = 0;
  std::vector<UiVertex> _uiScratch;
  std::vector<GpuVertex> _vertexScratch;
  std::vector<uint16_t> _indexScratch;
  Offscreen _offscreen;
  SceneBuffer _scene;
  int _passSerial = 0;
  /// Counts UI passes; a UI program's framePass holds its negative once its uniforms are set.
  int _uiSerial = 1;
  int _maxSamples = 0;
  bool _releasesUploadedPixels = false;
  bool _releasesUploadedMeshes = false;
  /// The GL draws on the CPU, where a texture's filtering costs more than a pixel's shading.
  bool _software = false;
  RenderStats* _stats = nullptr;
  std::vector<std::function<void()>> _warmUps;
  size_t _warmedUp = 0;
  RenderTarget _warmUpTarget;
  MeshPtr _warmUpMesh;
  std::vector<TexturePtr> _warmUpTextures;
};

GlBackend::GlBackend(bool ownContext) {
#ifdef __EMSCRIPTEN__
  // A page draws only into its canvas, whose WebGL 2 context the window made.
  if (ownContext) throw RenderError(RenderError::Kind::NoOpenGL, "a browser has no off-screen OpenGL context");
#else
  if (ownContext) _context = std::make_unique<EglContext>();
  if (!epoxy_is_desktop_gl() || epoxy_gl_version() < 33) {
    int version = epoxy_gl_version();
    throw RenderError(RenderError::Kind::NoOpenGL, "OpenGL 3.3 is not available: the driver offers " +
                                                       std::string(epoxy_is_desktop_gl() ? "OpenGL " : "OpenGL ES ") +
                                                       std::to_string(version / 10) + "." +
                                                       std::to_string(version % 10));
  }
#endif
  ShaderSources::ChooseDialect(reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  _software = IsSoftwareRasteriser(Description());
  // No program is compiled yet: the first frame may need none (the splash begins as a clear),
  // the next ones compile the UI programs they use and the warm-up the rest.

  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetIntegerv(GL_MAX_SAMPLES, &_maxSamples);
  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &_white);
  glBindTexture(GL_TEXTURE_2D, _white);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glGenVertexArrays(1, &_emptyVao);

  glGenVertexArrays(1, &_uiVao);
  glGenBuffers(1, &_uiVbo);
  glBindVertexArray(_uiVao);
  glBindBuffer(GL_ARRAY_BUFFER, _uiVbo);
  FloatAttribute(0, 3, sizeof(UiVertex), offsetof(UiVertex, position));
  FloatAttribute(1, 2, sizeof(UiVertex), offsetof(UiVertex, uv));
  FloatAttribute(2, 4, sizeof(UiVertex), offsetof(UiVertex, color));
  FloatAttribute(3, 1, sizeof(UiVertex), offsetof(UiVertex, outline));
  glBindVertexArray(0);
}

GlBackend::~GlBackend() {
  MakeCurrent();
  for (auto& [key, mesh] : _meshes) {
    glDeleteBuffers(1, &mesh.vbo);
    glDeleteBuffers(1, &mesh.ibo);
    glDeleteVertexArrays(1, &mesh.vao);
  }
  for (auto& [key, texture] : _textures) glDeleteTextures(1, &texture.id);
  ReleaseOffscreen();
  ReleaseScene();
  glDeleteTextures(1, &_white);
  glDeleteVertexArrays(1, &_emptyVao);
  glDeleteBuffers(1, &_uiVbo);
  glDeleteVertexArrays(1, &_uiVao);
  for (auto& program : _programs) program.reset();
}

GlProgram& GlBackend::Program(ProgramId id) {
  std::unique_ptr<GlProgram>& program = _programs[static_cast<int>(id)];
  if (program) return *program;
  struct Recipe {
    const char* name;
    const char* vertexDefines;
    const char* vertex;
    const char* fragmentDefines;
    const char* fragment;
  };
  namespace Source = ShaderSources;
  // In ProgramId's order.
  static const Recipe recipes[] = {
      {"lit", "LIT", Source::SurfaceVertex, "", Source::SurfaceFragment},
      {"lit textured", "LIT TEXTURED", Source::SurfaceVertex, "TEXTURED", Source::SurfaceFragment},
      {"unlit", "", Source::SurfaceVertex, "", Source::SurfaceFragment},
      {"unlit textured", "TEXTURED", Source::SurfaceVertex, "TEXTURED", Source::SurfaceFragment},
      {"water", "", Source::WaterVertex, "", Source::WaterFragment},
      {"water textured", "TEXTURED", Source::WaterVertex, "TEXTURED", Source::WaterFragment},
      {"particle", "UV", Source::SurfaceVertex, "", Source::ParticleFragment},
      {"ground cone", "UV", Source::SurfaceVertex, "", Source::GroundConeFragment},
      {"text", "UV", Source::SurfaceVertex, "", Source::TextFragment},
      {"sky", "", Source::SkyVertex, "", Source::SkyFragment},
      {"ui plain", "", Source::UiVertex, "PLAIN", Source::UiFragment},
      {"ui picture", "", Source::UiVertex, "PICTURE", Source::UiFragment},
      {"ui picture added", "", Source::UiVertex, "PICTURE ADDED", Source::UiFragment},
      {"ui text", "", Source::UiVertex, "FIELD", Source::UiFragment},
      {"scene", "", Source::SceneVertex, "", Source::SceneFragment},
  };
  static_assert(std::size(recipes) == static_cast<size_t>(ProgramId::Count));
  const Recipe& recipe = recipes[static_cast<int>(id)];
  program = std::make_unique<GlProgram>(recipe.name, Source::Compose(recipe.vertexDefines, recipe.vertex),
                                        Source::Compose(recipe.fragmentDefines, recipe.fragment));
  return *program;
}

std::string GlBackend::Description() const {
  auto text = [](GLenum name) {
    const GLubyte* value = glGetString(name);
    return value ? std::string(reinterpret_cast<const char*>(value)) : std::string("?");
  };
  return "OpenGL " + text(GL_VERSION) + " on " + text(GL_RENDERER);
}

void GlBackend::ReleaseOffscreen() {
  glDeleteFramebuffers(1, &_offscreen.fbo);
  glDeleteFramebuffers(1, &_offscreen.resolveFbo);
  glDeleteRenderbuffers(1, &_offscreen.color);
  glDeleteRenderbuffers(1, &_offscreen.depth);
  glDeleteRenderbuffers(1, &_offscreen.resolveColor);
  _offscreen = Offscreen{};
}

void GlBackend::EnsureOffscreen(const RenderTarget& target) {
  GLint maxSize = 0;
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
  int samples = std::clamp(target.samples, 0, _maxSamples);
  if (samples == 1) samples = 0;
  if (_offscreen.fbo && _offscreen.width == target.width && _offscreen.height == target.height &&
      _offscreen.samples == samples)
    return;
  if (target.width < 1 || target.height < 1 || target.width > maxSize || target.height > maxSize)
    throw RenderError(RenderError::Kind::Other, "an off-screen target of " + std::to_string(target.width) + " x " +
                                                    std::to_string(target.height) + " is not possible (1 to " +
                                                    std::to_string(maxSize) + " pixels a side)");
  ReleaseOffscreen();
  _offscreen.width = target.width;
  _offscreen.height = target.height;
  _offscreen.samples = samples;
  auto storage = [&](GLuint buffer, int bufferSamples, GLenum format) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    if (bufferSamples > 0)
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, bufferSamples, format, target.width, target.height);
    else
      glRenderbufferStorage(GL_RENDERBUFFER, format, target.width, target.height);
  };
  glGenFramebuffers(1, &_offscreen.fbo);
  glGenRenderbuffers(1, &_offscreen.color);
  glGenRenderbuffers(1, &_offscreen.depth);
  storage(_offscreen.color, samples, GL_RGBA8);
  storage(_offscreen.depth, samples, GL_DEPTH_COMPONENT24);
  glBindFramebuffer(GL_FRAMEBUFFER, _offscreen.fbo);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _offscreen.color);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _offscreen.depth);
  bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (complete && samples > 0) {
    glGenFramebuffers(1, &_offscreen.resolveFbo);
    glGenRenderbuffers(1, &_offscreen.resolveColor);
    storage(_offscreen.resolveColor, 0, GL_RGBA8);
    glBindFramebuffer(GL_FRAMEBUFFER, _offscreen.resolveFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _offscreen.resolveColor);
    complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  if (!complete) {
    ReleaseOffscreen();
    throw RenderError(RenderError::Kind::Other, "the off-screen framebuffer cannot be completed");
  }
  // Start from transparent black, as a frame that was never drawn reads back.
  glBindFramebuffer(GL_FRAMEBUFFER, _offscreen.fbo);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlBackend::ReleaseScene() {
  glDeleteFramebuffers(1, &_scene.fbo);
  glDeleteFramebuffers(1, &_scene.resolveFbo);
  glDeleteRenderbuffers(1, &_scene.color);
  glDeleteRenderbuffers(1, &_scene.depth);
  glDeleteTextures(1, &_scene.texture);
  _scene = SceneBuffer{};
}

void GlBackend::BindScene(const RenderTarget& target) {
  const int width = target.SceneWidth(), height = target.SceneHeight();
  int samples = std::clamp(target.samples, 0, _maxSamples);
  if (samples == 1) samples = 0;
  if (!_scene.fbo || _scene.width != width || _scene.height != height || _scene.samples != samples) {
    ReleaseScene();
    _scene.width = width;
    _scene.height = height;
    _scene.samples = samples;
    glGenTextures(1, &_scene.texture);
    glBindTexture(GL_TEXTURE_2D, _scene.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The nearest texel on a software rasteriser, where filtering the stretch would cost more
    // than the smaller scene saved (and a sampler beats texelFetch there too).
    const GLint filter = _software ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glGenFramebuffers(1, &_scene.fbo);
    glGenRenderbuffers(1, &_scene.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, _scene.depth);
    if (samples > 0)
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    else
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, _scene.fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _scene.depth);
    if (samples > 0) {
      glGenRenderbuffers(1, &_scene.color);
      glBindRenderbuffer(GL_RENDERBUFFER, _scene.color);
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _scene.color);
    } else {
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _scene.texture, 0);
    }
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete && samples > 0) {
      glGenFramebuffers(1, &_scene.resolveFbo);
      glBindFramebuffer(GL_FRAMEBUFFER, _scene.resolveFbo);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _scene.texture, 0);
      complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    if (!complete) {
      ReleaseScene();
      throw RenderError(RenderError::Kind::Other, "the scene's framebuffer of " + std::to_string(width) + " x " +
                                                      std::to_string(height) + " cannot be completed");
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, _scene.fbo);
  glViewport(0, 0, width, height);
}

void GlBackend::DrawScaledScene(const RenderTarget& target, const Veil& veil, const Vector4& covered) {
  if (_scene.samples > 0) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _scene.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _scene.resolveFbo);
    glBlitFramebuffer(0, 0, _scene.width, _scene.height, 0, 0, _scene.width, _scene.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
  }
  BindTarget(target);
  // Every pixel is written, alpha and all: the scene's frame is opaque as it would be drawn here.
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  SetBlend(Blend::Off);
  SetCull(false, false);
  GlProgram& scene = Program(ProgramId::Scene);
  scene.Use();
  scene.Set("uScene", 0);
  scene.Set("uVeil", Vector4(veil.added, veil.scale));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _scene.texture);
  glBindVertexArray(_emptyVao);
  if (covered.z <= covered.x || covered.w <= covered.y) {
    scene.Set("uRect", Vector4(-1.0f, -1.0f, 3.0f, 3.0f));
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_stats->drawCalls;
    ++_stats->triangles;
  } else {
    // Around the covered pixels: the bands below and above, then the sides between them.
    const float w = static_cast<float>(target.width), h = static_cast<float>(target.height);
    const Vector4 strips[] = {{0.0f, 0.0f, w, covered.y},
                              {0.0f, covered.w, w, h},
                              {0.0f, covered.y, covered.x, covered.w},
                              {covered.z, covered.y, w, covered.w}};
    for (const Vector4& strip : strips) {
      if (strip.z <= strip.x || strip.w <= strip.y) continue;
      scene.Set("uRect", Vector4(strip.x / w, strip.y / h, strip.z / w, strip.w / h) * 2.0f - 1.0f);
      glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
      ++_stats->drawCalls;
      _stats->triangles += 2;
    }
  }
  glEnable(GL_DEPTH_TEST);
}

void GlBackend::BindTarget(const RenderTarget& target) {
  if (DrawsOffscreen(target)) {
    EnsureOffscreen(target);
    glBindFramebuffer(GL_FRAMEBUFFER, _offscreen.fbo);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  glViewport(0, 0, std::max(1, target.width), std::max(1, target.height));
}

GlProgram& GlBackend::ProgramFor(ShaderKind shader, bool textured) {
  switch (shader) {
    case ShaderKind::Lit:
      return textured ? Program(ProgramId::LitTextured) : Program(ProgramId::Lit);
    case ShaderKind::Unlit:
      return textured ? Program(ProgramId::UnlitTextured) : Program(ProgramId::Unlit);
    case ShaderKind::Water:
      return textured ? Program(ProgramId::WaterTextured) : Program(ProgramId::Water);
    case ShaderKind::Particle:
      return textured ? Program(ProgramId::UnlitTextured) : Program(ProgramId::Particle);
    case ShaderKind::GroundCone:
      return Program(ProgramId::Cone);
    case ShaderKind::Text:
      return Program(ProgramId::Text);
  }
  return Program(ProgramId::Lit);
}

void GlBackend::SetFrameUniforms(GlProgram& program, const CameraPass& pass, const FramePlan& plan) {
  program.Use();
  if (program.framePass == _passSerial) return;
  program.framePass = _passSerial;
  program.Set("uViewProj", pass.viewProjection);
  program.Set("uCameraPos", pass.position);
  program.Set("uLightDir", plan.light.direction);
  program.SetRgb("uLightColor", plan.light.color);
  program.SetRgb("uAmbientSky", plan.light.ambientSky);
  program.SetRgb("uAmbientGround", plan.light.ambientGround);
  program.SetRgb("uFogColor", pass.fogColor);
  program.Set("uTime", plan.time);
  program.Set("uMainTex", 0);
}

void GlBackend::SetBlend(Blend blend) {
  if (blend == Blend::Off) {
    glDisable(GL_BLEND);
    return;
  }
  glEnable(GL_BLEND);
  // Straight alpha; the target's alpha accumulates coverage so a frame stays opaque.
  if (blend == Blend::Alpha)
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  else
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
}

void GlBackend::SetCull(bool cull, bool mirrored) {
  if (!cull) {
    glDisable(GL_CULL_FACE);
    return;
  }
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Front faces wind clockwise on screen; a mirroring placement turns them round.
  glFrontFace(mirrored ? GL_CCW : GL_CW);
}

GlBackend::GpuMesh& GlBackend::Upload(const MeshPtr& mesh) {
  GpuMesh& gpu = _meshes[mesh.get()];
  if (!gpu.vao) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glGenBuffers(1, &gpu.ibo);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    // One layout for every mesh (a software rasteriser compiles its vertex fetch per layout).
    FloatAttribute(0, 3, sizeof(GpuVertex), offsetof(GpuVertex, position));
    NormalizedAttribute(1, 4, GL_INT_2_10_10_10_REV, sizeof(GpuVertex), offsetof(GpuVertex, normal));
    FloatAttribute(2, 2, sizeof(GpuVertex), offsetof(GpuVertex, uv));
    NormalizedAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(GpuVertex), offsetof(GpuVertex, color));
  }
  glBindVertexArray(gpu.vao);
  // A new mesh at the address of a freed one is a different mesh: the owner check sees it.
  if (gpu.owner.lock() != mesh || gpu.version != mesh->Version()) {
    if (mesh->DataReleased())
      throw std::logic_error("a mesh whose data was released after upload was changed or drawn by another renderer");
    GLenum usage = mesh->dynamic ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    const std::vector<MeshVertex>& vertices = mesh->Vertices();
    const std::vector<uint32_t>& indices = mesh->Indices();
    _vertexScratch.resize(vertices.size());
    std::transform(vertices.begin(), vertices.end(), _vertexScratch.begin(), GpuVertex::Pack);
    const auto vertexBytes = static_cast<GLsizeiptr>(_vertexScratch.size() * sizeof(GpuVertex));
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, vertexBytes, _vertexScratch.data(), usage);
    GLsizeiptr indexBytes = 0;
    if (vertices.size() <= MaxShortIndexedVertices) {
      _indexScratch.resize(indices.size());
      std::transform(indices.begin(), indices.end(), _indexScratch.begin(),
                     [](uint32_t index) { return static_cast<uint16_t>(index); });
      indexBytes = static_cast<GLsizeiptr>(_indexScratch.size() * sizeof(uint16_t));
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexBytes, _indexScratch.data(), usage);
      gpu.indexType = GL_UNSIGNED_SHORT;
    } else {
      indexBytes = static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t));
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexBytes, indices.data(), usage);
      gpu.indexType = GL_UNSIGNED_INT;
    }
    if (_vertexScratch.capacity() > KeptScratchVertices) _vertexScratch = {};
    if (_indexScratch.capacity() > 3 * KeptScratchVertices) _indexScratch = {};
    gpu.owner = mesh;
    gpu.version = mesh->Version();
    gpu.indexCount = static_cast<GLsizei>(indices.size());
    ++_stats->uploads;
    _stats->meshBytes += static_cast<int64_t>(vertexBytes + indexBytes);
    if (_releasesUploadedMeshes && !mesh->dynamic) mesh->ReleaseData();
  }
  return gpu;
}

void GlBackend::BindTexture(const TexturePtr& texture) {
  glActiveTexture(GL_TEXTURE0);
  if (!texture) {
    glBindTexture(GL_TEXTURE_2D, _white);
    return;
  }
  GpuTexture& gpu = _textures[texture.get()];
  if (!gpu.id) glGenTextures(1, &gpu.id);
  glBindTexture(GL_TEXTURE_2D, gpu.id);
  if (gpu.owner.lock() != texture || gpu.version != texture->Version()) {
    if (texture->PixelsReleased())
      throw std::logic_error(
          "a texture whose pixels were released after upload was changed or drawn by another renderer");
    const bool alpha = texture->GetFormat() == Texture::Format::Alpha8;
#ifdef __EMSCRIPTEN__
    // WebGL 2 has no texture swizzle: a one-channel texture goes up as white with its channel in
    // alpha, four bytes a pixel.
    if (alpha) {
      Texture rgba(texture->Width(), texture->Height());
      for (size_t i = 0; i < texture->Pixels().size(); ++i) {
        rgba.Pixels()[4 * i] = rgba.Pixels()[4 * i + 1] = rgba.Pixels()[4 * i + 2] = 255;
        rgba.Pixels()[4 * i + 3] = texture->Pixels()[i];
      }
      UploadLevels(rgba, texture->linearFilter);
    } else {
      UploadLevels(*texture, texture->linearFilter);
    }
#else
    if (alpha) {
      // One channel on the GPU too; sampled as white with the channel in alpha.
      const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
      glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    }
    UploadLevels(*texture, texture->linearFilter);
#endif
    GLint wrap = texture->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (texture->linearFilter) {
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    } else {
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    gpu.owner = texture;
    gpu.version = texture->Version();
    ++_stats->uploads;
    if (_releasesUploadedPixels && !texture->dynamic) texture->ReleasePixels();
  }
}

void GlBackend::DrawItems(const DrawList& items, const CameraPass& pass, const FramePlan& plan, bool transparent) {
  glDepthMask(transparent ? GL_FALSE : GL_TRUE);
  for (const DrawItem& item : items) {
    const Material& material = *item.material;
    const TexturePtr& texture = item.texture ? item.texture : material.MainTexture();
    GlProgram& program = ProgramFor(material.Shader(), texture != nullptr);
    SetFrameUniforms(program, pass, plan);
    glm::mat3 linear(item.model);
    program.Set("uModel", item.model);
    program.Set("uNormalMatrix", glm::transpose(glm::inverse(linear)));
    program.Set("uColor", material.GetColor() * item.tint);
    program.Set("uTexST", material.MainTextureScaleOffset());
    program.Set("uFog", Vector3(pass.fogStart, pass.fogEnd, pass.fog && material.Fogged() ? 1.0f : 0.0f));
    program.Set("uDoubleSided", material.DoubleSided() ? 1.0f : 0.0f);
    switch (material.Shader()) {
      case ShaderKind::Water:
        program.Set("uWave", Vector4(material.GetFloat("_WaveHeight", 0.25f), material.GetFloat("_WaveSpeed", 1.0f),
                                     material.GetFloat("_WaveScale", 1.0f), 0.0f));
        program.Set("uCrestColor", material.GetVector("_CrestColor", CrestDefault.ToVector4()));
        break;
      case ShaderKind::GroundCone: {
        float half = Clamp01(material.GetFloat("_Expand")) * 3.14159265f;
        program.Set("uSideNormal", Vector2(-std::cos(half), std::sin(half)));
        program.Set("uFullCircle", material.GetFloat("_Expand") >= 1.0f ? 1.0f : 0.0f);
        break;
      }
      case ShaderKind::Text:
        program.Set("uOutline", material.GetFloat("_Outline"));
        program.Set("uOutlineColor", material.GetVector("_OutlineColor", Vector4(0, 0, 0, 1)));
        break;
      default:
        break;
    }
    BindTexture(texture);
    SetBlend(material.Blend() == BlendMode::Opaque     ? Blend::Off
             : material.Blend() == BlendMode::Additive ? Blend::Additive
                                                       : Blend::Alpha);
    SetCull(!material.DoubleSided(), glm::determinant(linear) < 0.0f);
    GpuMesh& gpu = Upload(item.mesh);
    glDrawElements(GL_TRIANGLES, gpu.indexCount, gpu.indexType, nullptr);
    ++_stats->drawCalls;
    _stats->triangles += gpu.indexCount / 3;
  }
}

void GlBackend::DrawSky(const CameraPass& pass, const FramePlan& plan) {
  GlProgram& sky = Program(ProgramId::Sky);
  SetFrameUniforms(sky, pass, plan);
  sky.Set("uInverseViewProj", glm::inverse(pass.viewProjection));
  sky.Set("uSkyBottom", pass.skyBottom);
  sky.SetRgb("uSkyHorizon", pass.skyHorizon);
  sky.SetRgb("uSkyTop", pass.skyTop);
  // Drawn after the opaque surfaces at the far plane: only uncovered pixels are shaded.
  glDepthMask(GL_FALSE);
  SetBlend(Blend::Off);
  SetCull(false, false);
  glBindVertexArray(_emptyVao);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  ++_stats->drawCalls;
  _stats->triangles += 2;
}

void GlBackend::SetUiState(bool depthTest) {
  if (depthTest)
    glEnable(GL_DEPTH_TEST);
  else
    glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  SetBlend(Blend::Alpha);
  SetCull(false, false);
}

void GlBackend::DrawUi(const std::vector<UiBatch>& batches, const Matrix4& viewProjection, bool depthTest) {
  if (batches.empty()) return;
  _uiScratch.clear();
  for (const UiBatch& batch : batches)
    _uiScratch.insert(_uiScratch.end(), batch.vertices.begin(), batch.vertices.end());
  if (_uiScratch.empty()) return;
  glBindVertexArray(_uiVao);
  glBindBuffer(GL_ARRAY_BUFFER, _uiVbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_uiScratch.size() * sizeof(UiVertex)), _uiScratch.data(),
               GL_STREAM_DRAW);
  SetUiState(depthTest);
  ++_uiSerial;
  GLint first = 0;
  for (const UiBatch& batch : batches) {
    GLsizei count = static_cast<GLsizei>(batch.vertices.size());
    if (count == 0) continue;
    GlProgram& ui = UiProgramFor(batch);
    ui.Use();
    if (ui.framePass != -_uiSerial) {  // once a program and canvas pass
      ui.framePass = -_uiSerial;
      ui.Set("uViewProj", viewProjection);
      ui.Set("uMainTex", 0);
    }
    if (batch.addedColor != Vector3(0.0f)) ui.Set("uAdded", batch.addedColor);
    BindTexture(batch.texture);
    glBindVertexArray(_uiVao);
    glDrawArrays(GL_TRIANGLES, first, count);
    first += count;
    ++_stats->drawCalls;
    _stats->triangles += count / 3;
  }
  glEnable(GL_DEPTH_TEST);
}

void GlBackend::Sweep() {
  std::erase_if(_meshes, [](const auto& entry) {
    const GpuMesh& gpu = entry.second;
    if (!gpu.owner.expired()) return false;
    glDeleteBuffers(1, &gpu.vbo);
    glDeleteBuffers(1, &gpu.ibo);
    glDeleteVertexArrays(1, &gpu.vao);
    return true;
  });
  std::erase_if(_textures, [](const auto& entry) {
    if (!entry.second.owner.expired()) return false;
    glDeleteTextures(1, &entry.second.id);
    return true;
  });
}

void GlBackend::Execute(const FramePlan& plan, const RenderTarget& target, RenderStats& stats) {
  MakeCurrent();
  _stats = &stats;
  BindTarget(target);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  if (plan.passes.empty()) {
    const Color clear = plan.sceneVeil.Over(NoCameraColor);
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  // A scaled scene is drawn into a buffer of its own, then stretched over the target.
  const bool scaled = target.ScalesScene() && !plan.passes.empty();
  if (scaled)
    BindScene(target);
  else if (_scene.fbo && !target.ScalesScene())
    ReleaseScene();  // back at full scale: the buffer's memory goes back too
  for (const CameraPass& pass : plan.passes) {
    ++_passSerial;
    ++stats.cameras;
    glDepthMask(GL_TRUE);
    GLbitfield clear = GL_DEPTH_BUFFER_BIT;
    if (pass.clear != CameraClear::DepthOnly) {
      const Color& color = pass.clear == CameraClear::Sky ? pass.skyHorizon : pass.background;
      glClearColor(color.r, color.g, color.b, 1.0f);
      clear |= GL_COLOR_BUFFER_BIT;
    }
    glClear(clear);
    DrawItems(pass.opaque, pass, plan, false);
    if (pass.clear == CameraClear::Sky && pass.skyBottom < 1.0f) DrawSky(pass, plan);
    DrawItems(pass.transparent, pass, plan, true);
    DrawUi(pass.worldUi, pass.viewProjection, true);
  }
  if (scaled) DrawScaledScene(target, plan.sceneVeil, plan.coveredRect);
  DrawUi(plan.screenUi, plan.screenProjection, false);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  if (target.kind == RenderTarget::Kind::Window && DrawsOffscreen(target)) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _offscreen.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, target.width, target.height, 0, 0, target.width, target.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  Sweep();
  _stats = nullptr;
}

std::vector<std::function<void()>> GlBackend::WarmUpDraws() {
  // Three points in one spot: the draw validates its state (where a software rasteriser
  // compiles) and its triangle covers nothing.
  MeshBuilder builder;
  for (int i = 0; i < 3; ++i) builder.AddVertex(MeshVertex{});
  builder.AddIndexedTriangle(0, 1, 2);
  _warmUpMesh = builder.Build();
  auto texture = [this](Texture::Format format, bool repeat, int size) {
    auto made = std::make_shared<Texture>(size, size, format);
    made->repeat = repeat;
    _warmUpTextures.push_back(made);
    return made;
  };
  // The kinds of texture the game draws with: tiled art, sprites (powers of two and not),
  // the glyph atlas.
  const TexturePtr tiled = texture(Texture::Format::Rgba8, true, 4), sprite = texture(Texture::Format::Rgba8, false, 4),
                   oddSprite = texture(Texture::Format::Rgba8, false, 3),
                   glyphs = texture(Texture::Format::Alpha8, false, 4);
  // Sampled as the scaled scene is: the driver compiles for the filter too.
  const TexturePtr sceneLike = texture(Texture::Format::Rgba8, false, 4);
  sceneLike->linearFilter = !_software;
  std::vector<std::function<void()>> draws;
  // Each program is compiled by its first draw here, one slice at a time. A software
  // rasteriser compiles again for each kind of framebuffer: a target whose scene is scaled
  // has the scene's buffer prepared too (below).
  auto surface = [&](ProgramId id, TexturePtr with, Blend blend) {
    draws.push_back([this, id, with, blend] {
      Program(id).Use();
      BindTexture(with);
      SetBlend(blend);
      SetCull(blend == Blend::Off, false);
      glDepthMask(blend == Blend::Off ? GL_TRUE : GL_FALSE);
      // Uploaded as the game's meshes are: the same packed vertices and 16-bit indices.
      GpuMesh& gpu = Upload(_warmUpMesh);
      glDrawElements(GL_TRIANGLES, gpu.indexCount, gpu.indexType, nullptr);
    });
  };
  // The combinations the game's materials use (each costs the driver memory: not every one).
  surface(ProgramId::Lit, nullptr, Blend::Off);
  surface(ProgramId::Lit, nullptr, Blend::Alpha);
  surface(ProgramId::LitTextured, tiled, Blend::Off);
  surface(ProgramId::LitTextured, sprite, Blend::Off);
  for (Blend blend : {Blend::Off, Blend::Alpha, Blend::Additive}) surface(ProgramId::Unlit, nullptr, blend);
  for (Blend blend : {Blend::Alpha, Blend::Additive}) {
    surface(ProgramId::UnlitTextured, sprite, blend);
    surface(ProgramId::Particle, nullptr, blend);
  }
  surface(ProgramId::WaterTextured, tiled, Blend::Off);
  surface(ProgramId::Cone, nullptr, Blend::Alpha);
  surface(ProgramId::Text, glyphs, Blend::Alpha);
  draws.push_back([this] {
    glDepthMask(GL_FALSE);
    SetBlend(Blend::Off);
    SetCull(false, false);
    Program(ProgramId::Sky).Use();
    glBindVertexArray(_emptyVao);
    // The sky covers the screen whatever its uniforms: a viewport of no pixels keeps it off.
    glViewport(0, 0, 0, 0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glViewport(0, 0, std::max(1, _warmUpTarget.width), std::max(1, _warmUpTarget.height));
  });
  const size_t sceneDraws = draws.size();
  // The scaled scene stretched over the target, in the state DrawScaledScene draws it with.
  draws.push_back([this, sceneLike] {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    SetBlend(Blend::Off);
    SetCull(false, false);
    Program(ProgramId::Scene).Use();
    BindTexture(sceneLike);
    glBindVertexArray(_emptyVao);
    glViewport(0, 0, 0, 0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);  // the strips around a covered rectangle
    glViewport(0, 0, std::max(1, _warmUpTarget.width), std::max(1, _warmUpTarget.height));
    glEnable(GL_DEPTH_TEST);
  });
  // Each UI program with the textures it meets (their formats make the driver's code).
  const std::pair<ProgramId, TexturePtr> uiKinds[] = {
      {ProgramId::UiPlain, nullptr},       {ProgramId::UiPicture, sprite},         {ProgramId::UiPicture, oddSprite},
      {ProgramId::UiPictureAdded, sprite}, {ProgramId::UiPictureAdded, oddSprite}, {ProgramId::UiText, glyphs}};
  for (bool depthTest : {false, true})
    for (const auto& kind : uiKinds)
      draws.push_back([this, depthTest, id = kind.first, with = kind.second] {
        Program(id).Use();
        BindTexture(with);
        SetUiState(depthTest);
        const UiVertex corner{};
        const UiVertex triangle[3] = {corner, corner, corner};
        glBindVertexArray(_uiVao);
        glBindBuffer(GL_ARRAY_BUFFER, _uiVbo);
        glBufferData(GL_ARRAY_BUFFER, sizeof triangle, triangle, GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glEnable(GL_DEPTH_TEST);
      });
  if (_warmUpTarget.ScalesScene()) {
    // The scene's ways of drawing again, into the scene's buffer (world-space canvases included).
    std::vector<std::function<void()>> inScene(draws.begin(), draws.begin() + static_cast<std::ptrdiff_t>(sceneDraws));
    for (const TexturePtr& with : {TexturePtr(), sprite, glyphs})
      inScene.push_back([this, with, glyphs] {
        Program(!with ? ProgramId::UiPlain : with == glyphs ? ProgramId::UiText : ProgramId::UiPicture).Use();
        BindTexture(with);
        SetUiState(true);
        const UiVertex corner{};
        const UiVertex triangle[3] = {corner, corner, corner};
        glBindVertexArray(_uiVao);
        glBindBuffer(GL_ARRAY_BUFFER, _uiVbo);
        glBufferData(GL_ARRAY_BUFFER, sizeof triangle, triangle, GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, 3);
      });
    // The driver's code depends on the buffer's formats, not its size: a buffer of a few
    // pixels prepares them, and the scene's own is made at the first step down.
    for (std::function<void()>& draw : inScene)
      draws.push_back([this, draw = std::move(draw)] {
        if (_scene.fbo) {
          glBindFramebuffer(GL_FRAMEBUFFER, _scene.fbo);  // the frames already draw scaled
        } else {
          RenderTarget few = _warmUpTarget;
          few.width = std::min(few.width, WarmUpSceneSide);
          few.height = std::min(few.height, WarmUpSceneSide);
          BindScene(few);
        }
        glEnable(GL_DEPTH_TEST);
        draw();
        BindTarget(_warmUpTarget);
      });
  }
  return draws;
}

bool GlBackend::WarmUp(const RenderTarget& target, double budgetSeconds) {
  using Clock = std::chrono::steady_clock;
  MakeCurrent();
  if (_warmUps.empty() && _warmedUp == 0) {
    _warmUpTarget = target;
    _warmUps = WarmUpDraws();
  }
  if (_warmedUp >= _warmUps.size()) return true;
  const Clock::time_point start = Clock::now();
  RenderStats uncounted;
  _stats = &uncounted;
  BindTarget(target);
  // The scene's scale the warm-up began with: the buffer it prepares stays that size.
  const float sceneScale = _warmUpTarget.sceneScale;
  _warmUpTarget = target;
  _warmUpTarget.sceneScale = sceneScale;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // At least one a call, so a slow machine still gets through them.
  do {
    _warmUps[_warmedUp++]();
  } while (_warmedUp < _warmUps.size() && std::chrono::duration<double>(Clock::now() - start).count() < budgetSeconds);
  glFinish();  // the compiling happens here on some drivers
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  _stats = nullptr;
  if (_warmedUp < _warmUps.size()) return false;
  if (!target.ScalesScene()) ReleaseScene();  // the few pixels' buffer: a scaled frame makes its own
  _warmUps.clear();
  _warmUpTextures.clear();
  _warmUpMesh.reset();
  return true;
}

std::shared_ptr<Texture> GlBackend::ReadPixels(const RenderTarget& target) {
  MakeCurrent();
  auto image = std::make_shared<Texture>(target.width, target.height);
  if (target.kind == RenderTarget::Kind::Offscreen) {
    EnsureOffscreen(target);
    if (_offscreen.samples > 0) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, _offscreen.fbo);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _offscreen.resolveFbo);
      glBlitFramebuffer(0, 0, target.width, target.height, 0, 0, target.width, target.height, GL_COLOR_BUFFER_BIT,
                        GL_NEAREST);
      glBindFramebuffer(GL_READ_FRAMEBUFFER, _offscreen.resolveFbo);
    } else {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, _offscreen.fbo);
    }
  } else {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
  }
  glReadPixels(0, 0, image->Width(), image->Height(), GL_RGBA, GL_UNSIGNED_BYTE, image->Pixels().data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  image->MarkDirty();
  return image;
}

}  // namespace

std::unique_ptr<Renderer::Backend> MakeGlBackend(bool ownHeadlessContext) {
  return std::make_unique<GlBackend>(ownHeadlessContext);
}

}  // namespace Engine
