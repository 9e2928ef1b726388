/*
 * Makes a square depth texture with a framebuffer to draw it through, and works out the sun's
 * orthographic view over the near part of a camera's view. FittingFor leaves the map unchanged;
 * the matrices and the offset read back come from the fitting last stored with Fit, so that one
 * must be stored before the map is drawn or looked up.
 */
#include "engine/render/ShadowMap.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <cmath>

namespace Engine {

namespace {

// How far behind the fitted part a caster may stand, toward the sun: tall trees and floating things.
constexpr float CasterReach = 30;

} // namespace

ShadowMap::ShadowMap(int size) : size(size), texture(Gl::MakeTexture()), framebuffer(Gl::MakeFramebuffer()) {
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, size, size);
    // Filtered comparisons: each look-up already blends four texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A sampler2DShadow needs this mode: a look-up then gives 1 where the point is no farther from
    // the sun than the stored depth, and 0 where it is.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture.Id(), 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw RenderError("OpenGL ES cannot draw the shadow map");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowMap::Fitting ShadowMap::FittingFor(const Camera& camera, float aspect, Vector3 sunForward) const {
    // The sphere round the camera's view up to the shadow distance: its size does not change as the camera turns.
    const Camera::Settings& settings = camera.settings;
    // With a far clip of 1000 this is 45; a near clip of 60 gives 61, so the far end stays beyond
    // the near one.
    const float farClip = std::min(settings.farClip, std::max(settings.nearClip + 1, ViewDistance));
    const Matrix projection = camera.ProjectionMatrix(aspect);
    const Matrix fromClip = glm::inverse(projection * camera.ViewMatrix());
    // The clip depth of a point at the shadow distance straight ahead.
    const glm::vec4 ahead = projection * glm::vec4(0, 0, farClip, 1);
    const float farDepth = ahead.z / ahead.w;
    std::array<Vector3, 8> corners{};
    int count = 0;
    for (const float z : {-1.0f, farDepth}) {
        for (const float y : {-1.0f, 1.0f}) {
            for (const float x : {-1.0f, 1.0f}) {
                const glm::vec4 world = fromClip * glm::vec4(x, y, z, 1);
                corners[count++] = Vector3(world) / world.w;
            }
        }
    }
    Vector3 center{};
    for (const Vector3 corner : corners)
        center += corner / 8.0f;
    float radius = 0;
    for (const Vector3 corner : corners)
        radius = std::max(radius, Distance(center, corner));
    // Rounding up hides tiny float differences that would otherwise change the texel size from
    // frame to frame.
    radius = std::ceil(radius);

    const Vector3 forward = IsZero(sunForward) ? World::Down : Normalized(sunForward);
    // lookAtLH breaks down when up and forward are parallel, as under a sun straight overhead.
    const Vector3 up = std::abs(forward.y) > 0.99f ? World::Forward : World::Up;
    const Matrix view = glm::lookAtLH(Vector3(0), forward, up);
    Vector3 middle(view * glm::vec4(center, 1));
    const float texel = 2 * radius / static_cast<float>(size);
    // For 1024 texels and a radius of 32 a texel is 0.0625, so 10.1 snaps to 10.0625. The view
    // turns about the world's origin, so this grid stays put while the sun's direction does.
    middle.x = std::floor(middle.x / texel) * texel;
    middle.y = std::floor(middle.y / texel) * texel;
    // Only the side toward the sun is lengthened, since casters beyond the far side cannot shade
    // the fitted part.
    const Matrix box = glm::orthoLH_NO(middle.x - radius, middle.x + radius, middle.y - radius, middle.y + radius,
                                       middle.z - radius - CasterReach, middle.z + radius);
    return {box * view, center - forward * (radius + CasterReach), texel * 1.5f};
}

Matrix ShadowMap::TextureMatrix() const {
    // The scale applies first: -1 becomes -0.5, then 0, and 1 becomes 1.
    const Matrix toTexture = glm::translate(Matrix(1), Vector3(0.5f)) * glm::scale(Matrix(1), Vector3(0.5f));
    return toTexture * fitting.viewProjection;
}

void ShadowMap::BindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glViewport(0, 0, size, size);
    // With depth writes off, both clearing and drawing would leave the map as it was.
    glDepthMask(GL_TRUE);
}

} // namespace Engine
