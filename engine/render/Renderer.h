// Puts the scene on screen with OpenGL ES 3.0. Each frame, after the frame's work, it draws every live camera:
// those that draw into a picture first, then those that draw to the screen. It only reads the scene.
#pragma once

#include "engine/math/Math.h"
#include "engine/resources/Bitmap.h"

#include <memory>
#include <stdexcept>

namespace Engine {

class Camera;

// OpenGL ES 3.0 is missing, or refused what the renderer asked of it.
struct RenderError : std::runtime_error {
    using runtime_error::runtime_error;
};

// What the last frame cost, shadow map included.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    // The share of the two above that went into the sun's depth pictures.
    int shadowDrawCalls = 0;
    int shadowTriangles = 0;
    // Renderers drawn, once for each view that drew them.
    int instances = 0;
    // Renderers left out because their view could not see them.
    int culled = 0;
    // Pictures of icons drawn anew since the frame began.
    int iconsDrawn = 0;
    // Meshes whose pictures, for drawing them small on quads, were made since the frame began.
    int picturesMade = 0;
};

// How the renderer draws where the driver draws in software, without a GPU.
enum class SoftwareDrawing {
    // The 3D picture goes without multisampling, at the screen's own size. A software driver shades every fragment
    // of a multisampled picture, hidden ones too, which costs about half of a level's frame; at the screen's own
    // size the edges, no longer smoothed, step along the screen's own pixels instead of stretched ones.
    Spared,
    // As a GPU draws: for pictures that show the game as a phone shows it.
    AsOnAGpu,
};

class Renderer {
public:
    // Needs a current OpenGL ES 3.0 context, which outlives the renderer; throws a RenderError without one.
    explicit Renderer(SoftwareDrawing software = SoftwareDrawing::Spared);
    Renderer(const Renderer&) = delete;
    ~Renderer();

    // Draws into the screen's framebuffer, `screenSize` pixels; the 3D picture is drawn at the resolution scale
    // and with the multisampling of the quality level, then stretched onto it, unless a software driver is spared.
    void Draw(Pixels screenSize);
    // Works out what the next Draw will draw and draws the first view's shadow map, so that a caller can do it while
    // the driver still draws the frame before. Good until the frame's work next runs, or a Draw of another size:
    // nothing may change the scene before that Draw.
    void Prepare(Pixels screenSize);
    const FrameStats& Stats() const;
    // Whether the driver draws in software and is spared the multisampling and the scaled picture.
    bool SparesSoftware() const;

    // What the last Draw left on screen; read it before the buffers are swapped.
    Bitmap CaptureScreen() const;
    // The last picture of a camera that draws into one; an empty image when it has not drawn yet.
    Bitmap CapturePicture(const Camera& camera) const;
    // The icon of a model recipe ("Models/Foods/Apple"), seen as the recipe asks and filling the picture: drawn the
    // first time it is asked for at that size, then kept. It is clear round the model, its colours premultiplied by
    // its alpha. Throws a DataError for a recipe that cannot be read.
    Bitmap CaptureIcon(const std::string& path, Pixels size);

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace Engine
