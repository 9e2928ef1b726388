// The sun's depth picture. Each camera fits it anew to the part of its own view where shadows are seen, snapped to
// whole texels so that shadows hold still while the camera moves.
#pragma once

#include "engine/math/Math.h"
#include "engine/render/Gl.h"

namespace Engine {

class Camera;

class ShadowMap {
public:
    // Texels on a side where drawing is cheap. A software driver draws half as many on a side: each of its looks is
    // one blend of four texels, whose edge is then about as soft as several looks on the finer map, and it draws and
    // reads a quarter of the texels.
    static constexpr int FullSize = 1024;
    static constexpr int SparedSize = 512;
    // Shadows are drawn this far in front of the camera, in units; a level's view reaches about 30.
    static constexpr float ViewDistance = 45;

    explicit ShadowMap(int size);

    // Where the map lies for one camera's view.
    struct Fitting {
        Matrix viewProjection{1};
        // A point of the sun's view behind everything that can cast into the fitted part.
        Vector3 lightPosition{};
        // The world size of one texel and a half: how far a lit point is moved off its surface before the look-up.
        float normalOffset = 0;
    };
    // How the map would lie for that view, without laying it so.
    Fitting FittingFor(const Camera& camera, float aspect, Vector3 sunForward) const;
    void Fit(const Fitting& fitted) { fitting = fitted; }
    const Matrix& ViewProjection() const { return fitting.viewProjection; }
    // From the world to the map's texture coordinates and depth, each 0..1.
    Matrix TextureMatrix() const;
    Vector3 LightPosition() const { return fitting.lightPosition; }
    float NormalOffset() const { return fitting.normalOffset; }

    void BindForDrawing() const;
    GLuint Texture() const { return texture.Id(); }
    int Size() const { return size; }

private:
    int size;
    Gl::Texture texture;
    Gl::Framebuffer framebuffer;
    Fitting fitting;
};

} // namespace Engine
