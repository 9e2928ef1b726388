// OpenGL ES 3.0 for the renderer's own sources: handles that free themselves, and shader programs. No header outside
// engine/render includes this one.
#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <utility>

namespace Engine::Gl {

// One object of OpenGL's, deleted with the deleter that matches its kind.
template <void (*Delete)(GLuint)>
class Handle {
public:
    Handle() = default;
    explicit Handle(GLuint id) : id(id) {}
    Handle(Handle&& other) noexcept : id(std::exchange(other.id, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        if (this != &other) {
            Reset();
            id = std::exchange(other.id, 0);
        }
        return *this;
    }
    ~Handle() { Reset(); }

    GLuint Id() const { return id; }
    explicit operator bool() const { return id != 0; }
    void Reset() {
        if (id != 0)
            Delete(id);
        id = 0;
    }

private:
    GLuint id = 0;
};

void DeleteBuffer(GLuint id);
void DeleteVertexArray(GLuint id);
void DeleteTexture(GLuint id);
void DeleteFramebuffer(GLuint id);
void DeleteRenderbuffer(GLuint id);
void DeleteProgram(GLuint id);

using Buffer = Handle<DeleteBuffer>;
using VertexArray = Handle<DeleteVertexArray>;
using Texture = Handle<DeleteTexture>;
using Framebuffer = Handle<DeleteFramebuffer>;
using Renderbuffer = Handle<DeleteRenderbuffer>;
using Program = Handle<DeleteProgram>;

Buffer MakeBuffer();
VertexArray MakeVertexArray();
Texture MakeTexture();
Framebuffer MakeFramebuffer();
Renderbuffer MakeRenderbuffer();

// Compiles and links; throws a RenderError with the compiler's complaint.
Program Link(const std::string& vertexSource, const std::string& fragmentSource);

// Throws a RenderError naming `what` when OpenGL reports an error.
void Check(const char* what);

} // namespace Engine::Gl
