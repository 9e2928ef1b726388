// Where a camera's 3D picture is drawn: a framebuffer of a fixed size with depth, multisampled when asked, resolved
// into a plain texture that can be read back, stretched onto the screen or shown on the canvas.
#pragma once

#include "engine/math/Math.h"
#include "engine/render/Gl.h"
#include "engine/resources/Bitmap.h"

namespace Engine {

class RenderTarget {
public:
    // `samples` is 0 for none.
    RenderTarget(Pixels size, int samples);
    // The window's own framebuffer, which has a depth buffer, drawn into straight: its texture is 0 and reading it
    // reads the window.
    static RenderTarget OfWindow(Pixels size);

    Pixels Size() const { return size; }
    int Samples() const { return samples; }
    // Binds the framebuffer to draw into, over the whole of it.
    void BindForDrawing() const;
    // Makes the plain texture hold what was drawn.
    void Resolve() const;
    GLuint ResolvedFramebuffer() const { return resolved.Id(); }
    GLuint Texture() const { return texture.Id(); }
    Bitmap Read() const;

private:
    explicit RenderTarget(Pixels size) : size(glm::max(size, Pixels(1))), samples(0) {}

    Pixels size;
    int samples;
    Gl::Texture texture;
    Gl::Framebuffer resolved;
    Gl::Renderbuffer depth;
    // Only when multisampled.
    Gl::Renderbuffer multisampledColor;
    Gl::Framebuffer multisampled;
};

// Reads the bound read framebuffer's pixels, bottom row first.
Bitmap ReadPixels(Pixels size);

} // namespace Engine
