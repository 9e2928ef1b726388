#include "engine/render/Camera.h"

#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/render/LiveComponents.h"
#include "engine/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace Engine {

namespace LiveComponents {

// The lists are never freed: the scenes are torn down as the process exits, after the statics made later than them
// have gone, and their cameras and renderers still leave their lists then.
std::vector<Camera*>& Cameras() {
    static auto* cameras = new std::vector<Camera*>();
    return *cameras;
}

std::vector<Light*>& Lights() {
    static auto* lights = new std::vector<Light*>();
    return *lights;
}

std::vector<MeshRenderer*>& Renderers() {
    static auto* renderers = new std::vector<MeshRenderer*>();
    return *renderers;
}

std::vector<Outline*>& Outlines() {
    static auto* outlines = new std::vector<Outline*>();
    return *outlines;
}

std::vector<ParticleSystem*>& ParticleSystems() {
    static auto* systems = new std::vector<ParticleSystem*>();
    return *systems;
}

std::vector<WorldLabel*>& Labels() {
    static auto* labels = new std::vector<WorldLabel*>();
    return *labels;
}

} // namespace LiveComponents

namespace {

// The shape that the field of view is given for.
constexpr float DesignAspect = 9.0f / 16.0f;

} // namespace

Camera* Camera::Main() {
    for (Camera* camera : LiveComponents::Cameras()) {
        if (!camera->settings.drawsIntoPicture)
            return camera;
    }
    return nullptr;
}

float Camera::Aspect() const {
    const Pixels size = settings.drawsIntoPicture || !Device::HasCurrent() ? pictureSize : Screen::Size();
    return static_cast<float>(std::max(size.x, 1)) / static_cast<float>(std::max(size.y, 1));
}

Matrix Camera::ViewMatrix() const {
    const Matrix pose = glm::translate(Matrix(1), Object().Position()) * glm::mat4_cast(Object().Rotation());
    return glm::inverse(pose);
}

Matrix Camera::ProjectionMatrix(float aspect) const {
    const float designHalfHeight = std::tan(glm::radians(settings.fieldOfView) * 0.5f);
    float halfHeight = designHalfHeight;
    // A screen taller than the design keeps the design's width in view.
    if (aspect < DesignAspect)
        halfHeight *= DesignAspect / aspect;
    const float fieldOfView = 2 * std::atan(halfHeight);
    Matrix projection = glm::perspectiveLH_NO(fieldOfView, aspect, settings.nearClip, settings.farClip);
    // The view is shifted down until its bottom edge is the design's: the height added is all above.
    if (settings.tallScreenAddsAbove && halfHeight > designHalfHeight)
        projection[2][1] = designHalfHeight / halfHeight - 1;
    return projection;
}

Vector3 Camera::WorldToViewport(Vector3 point) const {
    const glm::vec4 inView = ViewMatrix() * glm::vec4(point, 1);
    const glm::vec4 clip = ProjectionMatrix(Aspect()) * inView;
    if (std::abs(clip.w) < 1e-6f)
        return {0.5f, 0.5f, inView.z};
    return {(clip.x / clip.w + 1) * 0.5f, (clip.y / clip.w + 1) * 0.5f, inView.z};
}

Vector2 Camera::ScreenToViewport(Vector2 pixels) const {
    const Vector2 size(settings.drawsIntoPicture || !Device::HasCurrent() ? pictureSize : Screen::Size());
    return pixels / glm::max(size, Vector2(1));
}

void Camera::OnEnable() {
    LiveComponents::Join(LiveComponents::Cameras(), this);
}

void Camera::OnDisable() {
    LiveComponents::Leave(LiveComponents::Cameras(), this);
}

Light* Light::Sun() {
    const auto& lights = LiveComponents::Lights();
    return lights.empty() ? nullptr : lights.front();
}

void Light::OnEnable() {
    LiveComponents::Join(LiveComponents::Lights(), this);
}

void Light::OnDisable() {
    LiveComponents::Leave(LiveComponents::Lights(), this);
}

AmbientLight& AmbientLight::Current() {
    static AmbientLight current;
    return current;
}

} // namespace Engine
