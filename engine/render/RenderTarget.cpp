/*
 * Builds a framebuffer with a texture as its colour, and brings what is drawn to where it can be
 * sampled or read back. Without samples, drawing lands in that texture directly. With them it
 * lands in a renderbuffer first and Resolve copies it over, so Resolve must come between the
 * drawing and any use of the texture or Read. A target for the window makes no objects of its own,
 * and its zero names turn the same calls on the window.
 */
#include "engine/render/RenderTarget.h"

#include "engine/render/Renderer.h"

namespace Engine {

namespace {

// Checks whichever framebuffer is bound for drawing, so the one meant must be bound first.
void RequireComplete(const char* what) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw RenderError(std::string("OpenGL ES cannot draw into ") + what);
}

} // namespace

RenderTarget::RenderTarget(Pixels size, int samples)
    : size(glm::max(size, Pixels(1))), samples(samples), texture(Gl::MakeTexture()), resolved(Gl::MakeFramebuffer()),
      depth(Gl::MakeRenderbuffer()) {
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, this->size.x, this->size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    glBindRenderbuffer(GL_RENDERBUFFER, depth.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, this->size.x, this->size.y);

    glBindFramebuffer(GL_FRAMEBUFFER, resolved.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
    // The attachments of one framebuffer must agree in samples, so a multisampled depth buffer
    // goes with the multisampled colour below instead.
    if (samples == 0)
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth.Id());
    RequireComplete("a picture");

    if (samples > 0) {
        multisampledColor = Gl::MakeRenderbuffer();
        multisampled = Gl::MakeFramebuffer();
        glBindRenderbuffer(GL_RENDERBUFFER, multisampledColor.Id());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, this->size.x, this->size.y);
        glBindFramebuffer(GL_FRAMEBUFFER, multisampled.Id());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, multisampledColor.Id());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth.Id());
        RequireComplete("a multisampled picture");
    }
    Gl::Check("making a picture to draw into");
}

RenderTarget RenderTarget::OfWindow(Pixels size) {
    return RenderTarget(size);
}

void RenderTarget::BindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, samples > 0 ? multisampled.Id() : resolved.Id());
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::Resolve() const {
    if (samples == 0)
        return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved.Id());
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // What was drawn has been resolved; a tiled GPU need not write the samples and depth back.
    const GLenum discarded[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
    // After this the samples are undefined, so a picture gathered over several frames has to be
    // complete before it is resolved.
    glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, 2, discarded);
}

Bitmap RenderTarget::Read() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved.Id());
    return ReadPixels(size);
}

Bitmap ReadPixels(Pixels size) {
    Bitmap image{size, {}};
    // Four bytes a pixel, widened before multiplying so that the product is not worked out in int:
    // 2 by 3 pixels take 24 bytes.
    image.rgba.resize(static_cast<std::size_t>(size.x) * size.y * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    Gl::Check("reading a picture back");
    return image;
}

} // namespace Engine
