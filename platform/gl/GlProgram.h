#pragma once
// A linked GLSL program with its uniforms looked up by name once. Needs a current GL context.
#include <epoxy/gl.h>

#include <glm/glm.hpp>
#include <string>
#include <unordered_map>

namespace rb {

// Vertex attribute slots shared by every program and vertex layout.
enum GlAttribute : GLuint { kAttrPosition = 0, kAttrNormal = 1, kAttrColor = 2, kAttrUv = 3 };

class GlProgram {
 public:
  GlProgram() = default;
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  // Compiles with the version header of this context; false with the log in error.
  bool build(const std::string& header, const char* vertex, const char* fragment, std::string& error);
  void use() const { glUseProgram(id_); }

  void set(const char* name, float v);
  void set(const char* name, int v);
  void set(const char* name, const glm::vec2& v);
  void set(const char* name, const glm::vec3& v);
  void set(const char* name, const glm::vec4& v);
  void set(const char* name, const glm::mat3& m);
  void set(const char* name, const glm::mat4& m);

 private:
  GLint location(const char* name);
  GLuint id_ = 0;
  std::unordered_map<std::string, GLint> locations_;
};

}  // namespace rb
