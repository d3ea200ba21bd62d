/*
 * Builds a program from a shared header and two shader sources, then feeds its uniforms. build()
 * must succeed before use() and set() are of any use, and set() writes to whichever program is
 * bound, so use() has to come first. Uniform locations go through a cache that also remembers
 * misses.
 */
#include "platform/gl/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>
#include <vector>

namespace rb {

namespace {

// Returns 0 on failure, with the shader already deleted and the driver's log in error.
GLuint compile(GLenum type, const std::string& source, std::string& error) {
  GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == 0) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The extra zero byte keeps the text terminated even when the driver reports a log length of
    // 0.
    std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    error = log.data();
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlProgram::~GlProgram() {
  if (id_ != 0) glDeleteProgram(id_);
}

bool GlProgram::build(const std::string& header, const char* vertex, const char* fragment, std::string& error) {
  GLuint vs = compile(GL_VERTEX_SHADER, header + vertex, error);
  if (vs == 0) return false;
  GLuint fs = compile(GL_FRAGMENT_SHADER, header + fragment, error);
  if (fs == 0) {
    glDeleteShader(vs);
    return false;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  // Attribute slots take effect at link time, so they are bound before glLinkProgram(); bound
  // later, they would not apply to this link.
  glBindAttribLocation(id_, kAttrPosition, "aPos");
  glBindAttribLocation(id_, kAttrNormal, "aNormal");
  glBindAttribLocation(id_, kAttrColor, "aColor");
  glBindAttribLocation(id_, kAttrUv, "aUv");
  glLinkProgram(id_);
  // Attached shaders are only marked for deletion here; they go away with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (ok == 0) {
    GLint length = 0;
    glGetProgramiv(id_, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
    glGetProgramInfoLog(id_, length, nullptr, log.data());
    error = log.data();
    // id_ still holds the program that failed to link, and the destructor deletes it.
    return false;
  }
  // Mesa keeps its GLSL built-in functions, megabytes of them, from one compile to the next;
  // letting them go after each program costs a few milliseconds at the next compile and keeps
  // them out of the game's peak memory.
  glReleaseShaderCompiler();
  return true;
}

// A name the program lacks gives -1, which is cached as well. GL ignores writes to location -1, so
// setting a uniform that a variant compiled out does nothing.
GLint GlProgram::location(const char* name) {
  auto it = locations_.find(name);
  if (it != locations_.end()) return it->second;
  const GLint loc = glGetUniformLocation(id_, name);
  locations_.emplace(name, loc);
  return loc;
}

void GlProgram::set(const char* name, float v) { glUniform1f(location(name), v); }
void GlProgram::set(const char* name, int v) { glUniform1i(location(name), v); }
void GlProgram::set(const char* name, const glm::vec2& v) { glUniform2fv(location(name), 1, glm::value_ptr(v)); }
void GlProgram::set(const char* name, const glm::vec3& v) { glUniform3fv(location(name), 1, glm::value_ptr(v)); }
void GlProgram::set(const char* name, const glm::vec4& v) { glUniform4fv(location(name), 1, glm::value_ptr(v)); }
void GlProgram::set(const char* name, const glm::mat3& m) { glUniformMatrix3fv(location(name), 1, GL_FALSE, glm::value_ptr(m)); }
void GlProgram::set(const char* name, const glm::mat4& m) { glUniformMatrix4fv(location(name), 1, GL_FALSE, glm::value_ptr(m)); }

}  // namespace rb
