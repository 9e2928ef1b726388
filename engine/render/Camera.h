// Cameras and light.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

// Looks along its object's forward direction.
class Camera : public Component {
public:
    struct Settings {
        // Vertical, in degrees, on a 9:16 screen. A taller screen keeps the width in view, a wider one the height.
        float fieldOfView = 40;
        // On a screen taller than the design, the height it adds to the view lies all above what the design shows
        // rather than half above and half below, so that what stands at the bottom of the picture keeps its place.
        bool tallScreenAddsAbove = false;
        float nearClip = 1;
        float farClip = 150;
        Color background = Colors::Black;
        LayerMask layers = LayerMask::All();
        // A camera that draws into a picture is shown by a CameraPicture on the canvas, which gives it its size.
        bool drawsIntoPicture = false;
    };

    explicit Camera(Settings settings) : settings(settings) {}

    // The live camera that draws to the screen, the first of them to go live; null when there is none.
    static Camera* Main();

    // Width over height of what it draws into: its picture, or the screen (its picture's while there is no device).
    float Aspect() const;
    // From the world into the camera's own space, where it looks along +z with y up; its object's scale is ignored.
    Matrix ViewMatrix() const;
    // Into OpenGL's clip space, for a picture of that aspect.
    Matrix ProjectionMatrix(float aspect) const;
    // The share of a picture of that aspect's width that one unit spans one unit ahead of the camera.
    float WidthShare(float aspect) const { return ProjectionMatrix(aspect)[0][0] * 0.5f; }

    // x and y run 0..1 from the bottom-left corner; z is the distance in front of the camera.
    Vector3 WorldToViewport(Vector3 point) const;
    Vector2 ScreenToViewport(Vector2 pixels) const;

    Settings settings;
    // The size of the picture of a camera that draws into one, in pixels.
    Pixels pictureSize{512, 512};

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// On a camera's object: while enabled, that camera draws outlines.
class OutlineRenderer : public Component {};

// The sun. It shines along its object's forward direction.
class Light : public Component {
public:
    // The first live light is the one that shines.
    static Light* Sun();

    Color color{0.42f, 0.30f, 0.17f};
    bool castsShadows = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// The light that reaches a surface facing up, sideways and down. Each scene starts with these values.
struct AmbientLight {
    Color sky{0.62f, 0.72f, 0.84f};
    Color equator{0.60f, 0.62f, 0.68f};
    Color ground{0.55f, 0.50f, 0.52f};

    static AmbientLight& Current();
};

} // namespace Engine
