/*
 * Keeps each OpenGL name in an owning Handle and turns compile, link and reported errors into
 * RenderErrors. The Make functions hand the matching glGen call to one template, and the Delete
 * functions are what a Handle calls when it is reset or destroyed. Link builds a program from two
 * shader objects that live only as long as the call. Everything here, deletions run by destructors
 * included, needs a current OpenGL context on the calling thread.
 */
#include "engine/render/Gl.h"

#include "engine/render/Renderer.h"

#include <fmt/format.h>

#include <vector>

namespace Engine::Gl {

void DeleteBuffer(GLuint id) {
    glDeleteBuffers(1, &id);
}

void DeleteVertexArray(GLuint id) {
    glDeleteVertexArrays(1, &id);
}

void DeleteTexture(GLuint id) {
    glDeleteTextures(1, &id);
}

void DeleteFramebuffer(GLuint id) {
    glDeleteFramebuffers(1, &id);
}

void DeleteRenderbuffer(GLuint id) {
    glDeleteRenderbuffers(1, &id);
}

void DeleteProgram(GLuint id) {
    glDeleteProgram(id);
}

namespace {

// A new object of one kind, from the call that names objects of that kind.
template <class Handle>
Handle Generated(void (*generate)(GLsizei, GLuint*)) {
    GLuint id = 0;
    generate(1, &id);
    return Handle(id);
}

} // namespace

Buffer MakeBuffer() {
    return Generated<Buffer>(glGenBuffers);
}

VertexArray MakeVertexArray() {
    return Generated<VertexArray>(glGenVertexArrays);
}

Texture MakeTexture() {
    return Generated<Texture>(glGenTextures);
}

Framebuffer MakeFramebuffer() {
    return Generated<Framebuffer>(glGenFramebuffers);
}

Renderbuffer MakeRenderbuffer() {
    return Generated<Renderbuffer>(glGenRenderbuffers);
}

namespace {

// Owns one shader object for the length of Link. It cannot be copied, since two owners would
// delete the same id.
class Shader {
public:
    Shader(GLenum kind, const std::string& source) : id(glCreateShader(kind)) {
        const char* text = source.c_str();
        glShaderSource(id, 1, &text, nullptr);
        glCompileShader(id);
        GLint isCompiled = GL_FALSE;
        glGetShaderiv(id, GL_COMPILE_STATUS, &isCompiled);
        if (isCompiled != GL_TRUE) {
            GLint length = 0;
            glGetShaderiv(id, GL_INFO_LOG_LENGTH, &length);
            // At least one zeroed char, so log.data() is a terminated string even when the
            // reported length is 0.
            std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
            glGetShaderInfoLog(id, length, nullptr, log.data());
            // The destructor does not run for a constructor that throws, so the id is released
            // here, after its log is read.
            glDeleteShader(id);
            throw RenderError(fmt::format("a {} shader does not compile: {}",
                                          kind == GL_VERTEX_SHADER ? "vertex" : "fragment", log.data()));
        }
    }
    Shader(const Shader&) = delete;
    ~Shader() { glDeleteShader(id); }

    GLuint Id() const { return id; }

private:
    GLuint id;
};

} // namespace

Program Link(const std::string& vertexSource, const std::string& fragmentSource) {
    const Shader vertex(GL_VERTEX_SHADER, vertexSource);
    const Shader fragment(GL_FRAGMENT_SHADER, fragmentSource);
    Program program(glCreateProgram());
    // An attached shader whose destructor runs is only marked for deletion; OpenGL frees it once
    // the program lets go of it.
    glAttachShader(program.Id(), vertex.Id());
    glAttachShader(program.Id(), fragment.Id());
    glLinkProgram(program.Id());
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program.Id(), GL_LINK_STATUS, &isLinked);
    if (isLinked != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(program.Id(), GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
        glGetProgramInfoLog(program.Id(), length, nullptr, log.data());
        throw RenderError(fmt::format("the shaders do not link: {}", log.data()));
    }
    return program;
}

void Check(const char* what) {
    // OpenGL holds an error until it is read, so the failing call may lie anywhere since the last
    // read. GL_INVALID_ENUM shows as 0x0500.
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR)
        throw RenderError(fmt::format("OpenGL reported error 0x{:04X} while {}", error, what));
}

} // namespace Engine::Gl
