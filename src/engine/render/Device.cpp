/*
 * Plays a built frame into the current GL context. `Device::Draw` uploads all vertices and indices
 * at once, then for each call finds a program through `Find`, sets its uniforms, blending, texture
 * and clip, and draws its range of indices. Programs, buffers and the list of uploaded textures
 * live in one `State`, which `Prepare` fills on the first draw and `Forget` empties, so that a
 * later context starts anew. Textures are uploaded when a call first needs them, through
 * `TextureUpload`, which keeps the GL name in the texture itself.
 */
#include "engine/render/Device.h"

#include <GLES3/gl3.h>

#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Log.h"
#include "engine/assets/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace drevomil {
namespace {

// It has no `#version` line, as `Switches` puts that in front. Positions arrive already placed in
// the world, or in screen pixels for an overlay, so a single matrix is enough. A flat colour takes
// one corner's value for the whole triangle, which is right only where the corners agree.
constexpr const char* kVertexShader = R"(
uniform mat4 _ViewProjection;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 effects;
out vec2 vUv;
#ifdef SHADE_FLAT_COLOR
flat out vec4 vColor;
#else
out vec4 vColor;
#endif
// A renderer's own, the same at every corner: not interpolated.
flat out vec3 vEffects;
out vec3 vWorld;
void main() {
  vUv = uv;
  vColor = color;
  vEffects = effects;
  vWorld = position;
  gl_Position = _ViewProjection * vec4(position, 1.0);
}
)";

// Has to stay a multiple of 3, or a part would end in the middle of a triangle.
constexpr std::uint32_t kIndicesPerHandOver = 3 * 1500;

struct Uniform {
  GLint location;
  GLenum type;
};

// A location of -1 means that the shader does not use that uniform; GL ignores values set there,
// so callers need not check.
struct Program {
  GLuint name = 0;
  GLint viewProjection = -1;
  GLint mainTexture = -1;
  GLint time = -1;
  /// The material values that it reads.
  std::map<std::string, Uniform, std::less<>> values;
};

// The caller owns the shader that it gets. On failure the shader is deleted before the throw, and
// `name` serves only the message.
GLuint Compile(GLenum kind, const std::string& source, const std::string& name) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error("shader " + name + " does not compile: " + log);
  }
  return shader;
}

/// What a draw call needs of its shader.
struct Needs {
  std::uint8_t effects = 0;
  bool blendsColours = false;

  static constexpr std::size_t kCount = 2 * (kEveryEffect + 1);
  // Each effect mask takes two neighbouring slots, the odd one for interpolated colour: effects 5
  // with blended colours is 5 * 2 + 1 = 11, of 16 slots. The mask keeps stray bits from running
  // past the array.
  std::size_t Index() const { return (effects & kEveryEffect) * 2 + blendsColours; }
};

/// The first lines of both stages: the effects to build in, and whether the colour is interpolated.
std::string Switches(Needs needs) {
  // GLSL ES takes `#version` only on the very first line, so this must lead the source of both
  // stages.
  std::string lines = "#version 300 es\n";
  if (needs.effects & kAdditiveEffect) lines += "#define SHADE_ADDITIVE\n";
  if (needs.effects & kFlashEffect) lines += "#define SHADE_FLASH\n";
  if (needs.effects & kDissolveEffect) lines += "#define SHADE_DISSOLVE\n";
  if (!needs.blendsColours) lines += "#define SHADE_FLAT_COLOR\n";
  return lines;
}

// Builds one variant of a shader, or of the default one when `shader` is null. Throws
// `std::runtime_error` with GL's log when a stage does not compile or the program does not link;
// `Find` catches it.
Program Link(const Shader* shader, Needs needs) {
  const std::string prelude = Resources::Require("Shaders/Prelude", ".glsl").Read();
  const std::string fragment =
      shader ? shader->source : Resources::Require("Shaders/Default", ".frag").Read();
  const std::string name = shader ? shader->name : "Shaders/Default";
  const std::string switches = Switches(needs);
  const GLuint vertex = Compile(GL_VERTEX_SHADER, switches + kVertexShader, "vertex");
  // `#line` starts the count again after the switches and the prelude, so that line numbers in the
  // log refer to the shader's own text, as source string 1.
  const GLuint pixel = Compile(GL_FRAGMENT_SHADER, switches + prelude + "\n#line 1 1\n" + fragment, name);
  Program program;
  program.name = glCreateProgram();
  glAttachShader(program.name, vertex);
  glAttachShader(program.name, pixel);
  glLinkProgram(program.name);
  // GL keeps an attached shader until its program is gone, so these only give up our hold on them.
  glDeleteShader(vertex);
  glDeleteShader(pixel);
  GLint ok = 0;
  glGetProgramiv(program.name, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(program.name, sizeof log, nullptr, log);
    glDeleteProgram(program.name);
    throw std::runtime_error("shader " + name + " does not link: " + log);
  }
  program.viewProjection = glGetUniformLocation(program.name, "_ViewProjection");
  program.mainTexture = glGetUniformLocation(program.name, "_MainTex");
  program.time = glGetUniformLocation(program.name, "_Time");
  GLint count = 0;
  glGetProgramiv(program.name, GL_ACTIVE_UNIFORMS, &count);
  // Only uniforms that the linked program really uses are listed, so `values` holds nothing that
  // the compiler has dropped.
  for (GLint i = 0; i < count; ++i) {
    char uniformName[128] = {};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program.name, i, sizeof uniformName, nullptr, &size, &type, uniformName);
    const std::string_view text = uniformName;
    // `Draw` sets these itself; among the material values they would be overwritten, with zero if
    // no material names them.
    if (text == "_ViewProjection" || text == "_MainTex" || text == "_Time") continue;
    program.values.emplace(text, Uniform{glGetUniformLocation(program.name, uniformName), type});
  }
  return program;
}

/// One shader, built for each of the needs that it is drawn with.
struct Programs {
  std::array<std::optional<Program>, Needs::kCount> byNeeds;
  bool broken = false;
};

/// A shader that does not build is told of once; what it would have drawn is left out.
const Program* Find(Programs& programs, const Shader* shader, Needs needs) {
  if (programs.broken) return nullptr;
  std::optional<Program>& program = programs.byNeeds[needs.Index()];
  if (!program) {
    try {
      program = Link(shader, needs);
    } catch (const std::runtime_error& error) {
      Log::Error("{}", error.what());
      // Marks the shader as a whole: variants that were built before are no longer drawn either,
      // and no other is tried until `Device::Forget` clears the state.
      programs.broken = true;
      return nullptr;
    }
  }
  return &*program;
}

// A value is always stored as four floats, and the type that the shader declares decides how many
// are used. Whole numbers are cut, so 2.7 becomes 2. Other types, samplers among them, are left
// alone; a sampler that is never set reads unit 0.
void SetUniform(const Uniform& uniform, const Vector4& v) {
  switch (uniform.type) {
    case GL_FLOAT:
      return glUniform1f(uniform.location, v.x);
    case GL_FLOAT_VEC2:
      return glUniform2f(uniform.location, v.x, v.y);
    case GL_FLOAT_VEC3:
      return glUniform3f(uniform.location, v.x, v.y, v.z);
    case GL_FLOAT_VEC4:
      return glUniform4f(uniform.location, v.x, v.y, v.z, v.w);
    case GL_INT:
    case GL_BOOL:
      return glUniform1i(uniform.location, static_cast<GLint>(v.x));
    default:
      return;
  }
}

struct State {
  std::unordered_map<const Shader*, Programs> programs;
  // Not owned. `Release` takes a texture out before it ends, since `Forget` writes to each one
  // listed here.
  std::vector<const Texture*> textures;
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  GLuint white = 0;
  bool ready = false;
};

State& Gl() {
  static State state;
  return state;
}

// Needs a current context. The vertex array remembers the attribute layout, the buffer each
// attribute reads from and the index buffer, so the buffers must be bound before the attributes
// are described. The attribute numbers match the `layout` lines of the vertex shader.
void Prepare(State& gl) {
  if (gl.ready) return;
  glGenVertexArrays(1, &gl.vertexArray);
  glGenBuffers(1, &gl.vertexBuffer);
  glGenBuffers(1, &gl.indexBuffer);
  glBindVertexArray(gl.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, gl.vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.indexBuffer);
  constexpr GLsizei kStride = sizeof(DrawVertex);
  const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride, at(offsetof(DrawVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kStride, at(offsetof(DrawVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, kStride, at(offsetof(DrawVertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, kStride, at(offsetof(DrawVertex, effects)));

  // Stands in where a paint has no texture: multiplying by white leaves the vertex colour as it
  // is, and the shaders need no case for it.
  glGenTextures(1, &gl.white);
  glBindTexture(GL_TEXTURE_2D, gl.white);
  const std::uint8_t white[] = {255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // GL's default filter expects mip levels; with a single level the texture would be incomplete
  // and read as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  gl.ready = true;
}

}  // namespace

/// Gives the texture to GL, with what has been written to it since.
class TextureUpload {
 public:
  // Leaves the texture bound to the active unit. Creates it on first use, then hands over the
  // pending patches in the order they were written, so that a later one wins where they overlap.
  static GLuint Bind(const Texture& texture) {
    State& gl = Gl();
    const bool coverage = texture.format_ == TextureFormat::Coverage;
    const GLenum format = coverage ? GL_RED : GL_RGBA;
    if (!texture.glName_) {
      glGenTextures(1, &texture.glName_);
      glBindTexture(GL_TEXTURE_2D, texture.glName_);
      // Storage made this way has a fixed size and level count; from here on only its texels
      // change.
      glTexStorage2D(GL_TEXTURE_2D, texture.mipLevels_, coverage ? GL_R8 : GL_RGBA8, texture.size_.x,
                     texture.size_.y);
      const GLint wrap = texture.repeats_ ? GL_REPEAT : GL_CLAMP_TO_EDGE;
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                      texture.mipLevels_ > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      // Coverage reads as white of that opacity, premultiplied, with no work in the shader.
      if (coverage) {
        for (GLenum channel :
             {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
          glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
      }
      gl.textures.push_back(&texture);
      if (texture.pending_.empty()) {
        // Storage starts undefined; a texture starts transparent.
        const std::vector<std::uint8_t> zeros(std::size_t{coverage ? 1u : 4u} * texture.size_.x *
                                              texture.size_.y);
        // Rows are packed without gaps. By default GL expects each row to start at a multiple of 4
        // bytes, which a coverage texture 3 wide would not do.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.size_.x, texture.size_.y, format, GL_UNSIGNED_BYTE,
                        zeros.data());
      }
    } else {
      glBindTexture(GL_TEXTURE_2D, texture.glName_);
    }
    if (!texture.pending_.empty()) {
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      bool baseChanged = false;
      for (const Texture::Patch& patch : texture.pending_) {
        glTexSubImage2D(GL_TEXTURE_2D, patch.mipLevel, patch.corner.x, patch.corner.y, patch.size.x,
                        patch.size.y, format, GL_UNSIGNED_BYTE, patch.texels.data());
        baseChanged |= patch.mipLevel == 0;
      }
      texture.pending_.clear();
      // Once after all patches, not after each. Patches to smaller levels alone leave those levels
      // as they were given.
      if (baseChanged && texture.mipLevels_ > 1) glGenerateMipmap(GL_TEXTURE_2D);
    }
    return texture.glName_;
  }

  static void Forget(const Texture& texture) { texture.glName_ = 0; }
  static GLuint Name(const Texture& texture) { return texture.glName_; }
};

class Device;

void Device::Draw(const Frame& frame) {
  State& gl = Gl();
  Prepare(gl);
  glViewport(0, 0, frame.size.x, frame.size.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  // The scissor also limits `glClear`, so one left on would keep part of the old picture.
  glDisable(GL_SCISSOR_TEST);
  const Color& back = frame.background;
  // The framebuffer holds premultiplied colour: (1, 0.5, 0) at alpha 0.5 is cleared to (0.5, 0.25,
  // 0, 0.5).
  glClearColor(back.r * back.a, back.g * back.a, back.b * back.a, back.a);
  glClear(GL_COLOR_BUFFER_BIT);
  if (frame.calls.empty()) return;

  // For premultiplied colour. Alpha 1 covers what lies below and alpha 0 purely adds to it, so
  // both can be had in one draw call without a change of blend state.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(gl.vertexArray);
  // The vertex array does not bring back this binding, and `glBufferData` writes to whatever is
  // bound.
  glBindBuffer(GL_ARRAY_BUFFER, gl.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.vertices.size() * sizeof(DrawVertex)),
               frame.vertices.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.indices.size() * sizeof(std::uint32_t)),
               frame.indices.data(), GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);

  for (const DrawCall& call : frame.calls) {
    const Paint& paint = call.paint;
    const Shader* shader = paint.material ? paint.material->shader.get() : nullptr;
    // A null shader is a key like any other and stands for the default one. Calls with the same
    // shader but other needs get different programs.
    const Program* found = Find(gl.programs[shader], shader, {call.effects, call.blendsColours});
    if (!found) continue;
    const Program& program = *found;
    glUseProgram(program.name);
    const glm::mat4& projection = paint.overlay ? frame.screenProjection : frame.viewProjection;
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(projection));
    glUniform1i(program.mainTexture, 0);
    glUniform1f(program.time, frame.time);
    for (const auto& [name, uniform] : program.values) {
      const Vector4* own = paint.values.Find(name);
      const Vector4* shared = paint.material ? paint.material->values.Find(name) : nullptr;
      // The piece's own value goes before the material's. Zero is set when neither has one,
      // because a program keeps its uniforms between calls and would show the value of an earlier
      // one.
      SetUniform(uniform, own ? *own : shared ? *shared : Vector4(0));
    }
    if (paint.material && paint.material->opaque) {
      glDisable(GL_BLEND);
    } else {
      glEnable(GL_BLEND);
    }
    if (paint.texture) {
      TextureUpload::Bind(*paint.texture);
    } else {
      glBindTexture(GL_TEXTURE_2D, gl.white);
    }
    if (paint.clip) {
      glEnable(GL_SCISSOR_TEST);
      // Rounded outward so that pixels covered in part are kept: 10.2 to 20.5 becomes 10 to 21, a
      // width of 11. An empty clip gives 0, as GL rejects a negative size and would keep the
      // previous box.
      const Vector2Int min = glm::floor(paint.clip->min);
      const Vector2Int max = glm::ceil(paint.clip->max);
      glScissor(min.x, min.y, std::max(0, max.x - min.x), std::max(0, max.y - min.y));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    // A software device sets up triangles on this thread and fills them on others, once they are flushed:
    // handing them over in parts lets the filling start while the rest is set up. The first call is handed
    // over whole at once, since it is what lies under all else, such as a ground that fills the screen.
    const bool first = &call == &frame.calls.front();
    // 10000 indices go as 4500, 4500 and 1000. The last part is flushed only for the first call;
    // the others leave it to whatever is handed over next.
    for (std::uint32_t done = 0; done < call.indexCount; done += kIndicesPerHandOver) {
      const std::uint32_t count = std::min(kIndicesPerHandOver, call.indexCount - done);
      glDrawElements(
          GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
          reinterpret_cast<const void*>(std::size_t{call.firstIndex + done} * sizeof(std::uint32_t)));
      if (done + count < call.indexCount || first) glFlush();
    }
  }
  glDisable(GL_SCISSOR_TEST);
}

Picture Device::Read(Vector2Int size) {
  Picture picture(size);
  std::vector<std::uint8_t> rows(picture.bytes.size());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  // GL reads from the bottom up; a picture's row 0 is the top one.
  const std::size_t rowBytes = std::size_t{Picture::kChannels} * size.x;
  for (int row = 0; row < size.y; ++row) {
    // With 3 rows, picture row 0 is copied from GL row 2.
    std::copy_n(&rows[(size.y - 1 - row) * rowBytes], rowBytes, picture.Texel(0, row));
  }
  return picture;
}

void Device::Forget() {
  State& gl = Gl();
  // Nothing is deleted here, since the names end with their context. Setting them to 0 makes the
  // next `Bind` create the texture again instead of using a name from the old context.
  for (const Texture* texture : gl.textures) TextureUpload::Forget(*texture);
  gl = State{};
}

void Device::Release(const Texture& texture) {
  State& gl = Gl();
  const GLuint name = TextureUpload::Name(texture);
  // Done even when there is no GL name, so that `Forget` never meets a texture that is gone. After
  // `Forget` the name is 0 and no GL call is made.
  std::erase(gl.textures, &texture);
  if (name && gl.ready) glDeleteTextures(1, &name);
}

}  // namespace drevomil
