// Pictures of meshes seen small, for a software driver: each mesh that may be pictured is drawn once into an atlas of
// small pictures of it, from a few pitches and turned a few ways, sunlit and in shadow, and a renderer seen small is
// then drawn as one quad facing the eye that shows the picture nearest to the way it is seen. The quads of one mesh are
// one instanced draw of two triangles each, where the mesh itself would cost a software driver a hundred triangles
// shaded, clipped, set up and binned on the main thread.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Gl.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Shaders.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace Engine {

class MeshPictures {
public:
    // Twelve turns, 30 degrees apart, show a stem or a leaf where it stands within some 15 degrees. The level's
    // camera looks down 57 degrees with 40 degrees of sight, so the things it sees are seen from 37 degrees at the
    // top of the picture to 77 at the bottom: five pitches 12 degrees apart see each within 6 of its own.
    static constexpr Shaders::PictureGrid Grid{12, 5, glm::radians(32.0f), glm::radians(12.0f)};
    // A picture's side in pixels. A mesh is pictured while its bounds span less than View::PictureShare of the width,
    // some 54 pixels at 540 across, and the picture spans its bounds' diagonal, of which a fruit itself fills some
    // three fifths.
    static constexpr int CellPixels = 48;
    static constexpr Pixels AtlasSize{Grid.columns * CellPixels, 2 * Grid.rows* CellPixels};

    // The light and the way the eye looks about the world's up that pictures are made in.
    struct Setting {
        Color sky;
        Color equator;
        Color ground;
        Color sun;
        Vector3 towardSun{};
        // Of the eye's forward, from the world's forward toward its right, in radians.
        float heading = 0;

        bool IsNear(const Setting& other) const;
    };

    // One row of pictures of a mesh, as it is drawn into the atlas: an orthographic view from the row's pitch, and an
    // instance of the mesh for each column, turned as the column shows it and set beside the one before.
    struct Row {
        Matrix viewProjection{1};
        Vector3 eye{};
        Vector3 forward = World::Forward;
        // Where in the atlas the row goes, its lowest line of pixels.
        int atlasLine = 0;
        // Drawn in the sun's light, or in the sky's alone, as in shadow.
        bool isSunlit = true;
        std::vector<Instance> instances;
    };

    struct Drawn {
        int drawCalls = 0;
        int triangles = 0;
    };

    MeshPictures();

    void BeginFrame() { ++frame; }
    // A number for the setting, the same for settings near each other, for as long as the pictures made in it are
    // kept. A scene whose light keeps changing would make too many: past a few, every picture is let go.
    int SettingOf(const Setting& setting);
    const Setting& Settings(int setting) const { return settings[static_cast<std::size_t>(setting)]; }
    bool Has(const Mesh& mesh, int setting) const;
    // The rows that make the mesh's pictures, sunlit first and then in shadow, seen from `heading`.
    static std::vector<Row> RowsOf(const Mesh& mesh, float heading);

    // A mesh's pictures are made a few rows a frame, one mesh at a time, so that no frame pays for a whole atlas:
    // some 18,000 triangles, which would put a frame's worth of work on the one frame.
    static constexpr int RowsMadeAFrame = 2;
    // The rows' frames and one more that keeps them.
    static constexpr int FramesToMake = (2 * Grid.rows + RowsMadeAFrame - 1) / RowsMadeAFrame + 1;
    // The mesh whose pictures are under way, while it lives.
    MeshPtr Making() const;
    int MakingSetting() const { return making ? making->setting : 0; }
    bool HasDrawnRowsThisFrame() const { return making && making->lastFrameDrawn == frame; }
    // Begins on the mesh's pictures in that setting, letting go of any under way.
    void StartMaking(const MeshPtr& mesh, int setting);
    // Binds the multisampled picture that the rows are drawn into, over the whole of it; made the first time. What is
    // drawn there before pictures are begun is cleared away when they are.
    void BindDrawing();
    // The rows of the pictures under way to draw in this frame, with the multisampled picture that they go into bound;
    // none once this frame has drawn its share. Every row still to draw when `all`.
    std::span<const Row> RowsDueNow(bool all = false);
    // Keeps the pictures under way as their mesh's once every row is drawn, in a later frame, or in this one when
    // `atOnce`; true then.
    bool KeepIfMade(bool atOnce = false);

    // Draws the pictures made in `setting`, each mesh's in one instanced draw, in a view from `eye`; `shadowMatrix`
    // takes a point of the world into the shadow map bound to `shadowUnit`, or is null where no shadows fall.
    // Pictures of meshes without an atlas are left out. Leaves the culling of back faces on.
    Drawn Draw(const std::vector<Pictured>& pictures, int setting, const Matrix& viewProjection, Vector3 eye,
               Vector3 towardSun, const Matrix* shadowMatrix, int shadowUnit, int pictureUnit);
    // Lets go of the atlases of meshes that are gone or have not been drawn for a while.
    void ForgetUnused();

private:
    struct Atlas {
        std::weak_ptr<const Mesh> source;
        Gl::Texture texture;
        std::uint64_t lastFrameDrawn = 0;
    };

    Gl::Program program;
    GLint viewProjection = -1;
    GLint shadowMatrix = -1;
    GLint cameraPosition = -1;
    GLint towardSun = -1;
    GLint picture = -1;
    GLint shadowMap = -1;
    Gl::VertexArray quad;
    Gl::Buffer corners;
    Gl::Buffer instances;
    // The pictures under way and the rows of them drawn so far.
    struct Underway {
        std::weak_ptr<const Mesh> mesh;
        int setting = 0;
        std::vector<Row> rows;
        std::size_t drawn = 0;
        std::uint64_t lastFrameDrawn = 0;
    };

    // One picture for all meshes, which keeps the rows drawn into it from frame to frame until the atlas is kept.
    std::optional<RenderTarget> drawing;
    std::optional<Underway> making;
    std::map<std::pair<const Mesh*, int>, Atlas> atlases;
    std::vector<Setting> settings;
    std::uint64_t frame = 0;
};

} // namespace Engine
