#include "engine/render/MeshPictures.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Engine {

namespace {

// Frames in which a mesh's pictures are not drawn before they are let go: a few seconds.
constexpr std::uint64_t FramesKeptUnused = 300;
// Samples of the picture the atlas is drawn in, so that the edge its quads cut at half cover is smooth.
constexpr int DrawingSamples = 4;
// How near two settings' colours, directions and headings must lie for pictures made in one to serve the other.
constexpr float SettingTolerance = 1e-3f;
// How far from the mesh each row's eye stands, in its bounds' reaches.
constexpr float EyeDistance = 40;
// Settings whose pictures are kept at once: a level's and a menu's, and a few more.
constexpr std::size_t KeptSettings = 4;

// What each quad reads, four vectors for each picture.
struct QuadInstance {
    glm::vec4 placeAndReach;
    glm::vec4 facing;
    Color color;
    Color emission;
};

const void* At(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);
}

bool IsNear(Color a, Color b) {
    return std::abs(a.r - b.r) <= SettingTolerance && std::abs(a.g - b.g) <= SettingTolerance &&
           std::abs(a.b - b.b) <= SettingTolerance;
}

std::array<glm::vec4, 3> MatrixRows(const Matrix& matrix) {
    const Matrix rows = glm::transpose(matrix);
    return {rows[0], rows[1], rows[2]};
}

void BindQuadInstances(std::size_t offset) {
    constexpr auto Stride = static_cast<GLsizei>(sizeof(QuadInstance));
    glVertexAttribPointer(Shaders::PicturePlace, 4, GL_FLOAT, GL_FALSE, Stride,
                          At(offset + offsetof(QuadInstance, placeAndReach)));
    glVertexAttribPointer(Shaders::PictureFacing, 4, GL_FLOAT, GL_FALSE, Stride,
                          At(offset + offsetof(QuadInstance, facing)));
    glVertexAttribPointer(Shaders::PictureColor, 4, GL_FLOAT, GL_FALSE, Stride,
                          At(offset + offsetof(QuadInstance, color)));
    glVertexAttribPointer(Shaders::PictureEmission, 4, GL_FLOAT, GL_FALSE, Stride,
                          At(offset + offsetof(QuadInstance, emission)));
}

} // namespace

bool MeshPictures::Setting::IsNear(const Setting& other) const {
    return Engine::IsNear(sky, other.sky) && Engine::IsNear(equator, other.equator) &&
           Engine::IsNear(ground, other.ground) && Engine::IsNear(sun, other.sun) &&
           glm::all(glm::lessThanEqual(glm::abs(towardSun - other.towardSun), Vector3(SettingTolerance))) &&
           std::abs(heading - other.heading) <= SettingTolerance;
}

MeshPictures::MeshPictures()
    : program(Gl::Link(Shaders::PictureVertex(Grid), Shaders::PictureFragment())), quad(Gl::MakeVertexArray()),
      corners(Gl::MakeBuffer()), instances(Gl::MakeBuffer()) {
    const auto at = [this](const char* name) { return glGetUniformLocation(program.Id(), name); };
    viewProjection = at("viewProjection");
    shadowMatrix = at("shadowMatrix");
    cameraPosition = at("cameraPosition");
    towardSun = at("towardSun");
    picture = at("picture");
    shadowMap = at("shadowMap");

    // Two triangles as a strip: the corners from lower left, lower right, upper left to upper right.
    constexpr float Corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glBindVertexArray(quad.Id());
    glBindBuffer(GL_ARRAY_BUFFER, corners.Id());
    glBufferData(GL_ARRAY_BUFFER, sizeof(Corners), Corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(Shaders::PictureCorner);
    glVertexAttribPointer(Shaders::PictureCorner, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    for (unsigned attribute = Shaders::PicturePlace; attribute <= Shaders::PictureEmission; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribDivisor(attribute, 1);
    }
    glBindVertexArray(0);
    Gl::Check("setting up the pictures of meshes");
}

int MeshPictures::SettingOf(const Setting& setting) {
    const auto found = std::ranges::find_if(settings, [&](const Setting& each) { return each.IsNear(setting); });
    if (found != settings.end())
        return static_cast<int>(found - settings.begin());
    if (settings.size() >= KeptSettings) {
        settings.clear();
        atlases.clear();
        making.reset();
    }
    settings.push_back(setting);
    return static_cast<int>(settings.size()) - 1;
}

bool MeshPictures::Has(const Mesh& mesh, int setting) const {
    const auto found = atlases.find({&mesh, setting});
    return found != atlases.end() && !found->second.source.expired();
}

std::vector<MeshPictures::Row> MeshPictures::RowsOf(const Mesh& mesh, float heading) {
    const float reach = std::max(0.5f * Length(mesh.bounds.Size()), 1e-3f);
    const Matrix centred = glm::translate(Matrix(1), -mesh.bounds.Center());
    const float turnStep = glm::two_pi<float>() / static_cast<float>(Grid.columns);
    std::vector<Row> rows;
    for (const bool isSunlit : {true, false}) {
        for (int pitchRow = 0; pitchRow < Grid.rows; ++pitchRow) {
            const float pitch = Grid.lowestPitch + Grid.pitchStep * static_cast<float>(pitchRow);
            const Vector3 sight(std::sin(heading) * std::cos(pitch), -std::sin(pitch),
                                std::cos(heading) * std::cos(pitch));
            const Vector3 right = Normalized(glm::cross(World::Up, sight));
            Row row;
            row.forward = sight;
            // Far off, as the level's camera is: the rim, lit where a surface turns from the eye, is worked out
            // from the eye's place.
            row.eye = -sight * (EyeDistance * reach);
            row.isSunlit = isSunlit;
            row.atlasLine = ((isSunlit ? 0 : Grid.rows) + pitchRow) * CellPixels;
            const float halfWidth = reach * static_cast<float>(Grid.columns);
            row.viewProjection = glm::orthoLH_NO(-halfWidth, halfWidth, -reach, reach, (EyeDistance - 1.5f) * reach,
                                                 (EyeDistance + 1.5f) * reach) *
                                 glm::lookAtLH(row.eye, Vector3(0), World::Up);
            for (int column = 0; column < Grid.columns; ++column) {
                // Each picture in its own square of the row, the mesh turned by the column's share of a turn from
                // facing the way it is seen.
                const Vector3 beside = right * (reach * static_cast<float>(2 * column + 1 - Grid.columns));
                const Matrix model =
                    glm::translate(Matrix(1), beside) *
                    glm::mat4_cast(glm::angleAxis(heading + turnStep * static_cast<float>(column), World::Up)) *
                    centred;
                row.instances.push_back({MatrixRows(model), Colors::White, Colors::Black});
            }
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

MeshPtr MeshPictures::Making() const {
    return making ? making->mesh.lock() : nullptr;
}

void MeshPictures::StartMaking(const MeshPtr& mesh, int setting) {
    making = Underway{mesh, setting, RowsOf(*mesh, settings[static_cast<std::size_t>(setting)].heading)};
    BindDrawing();
    glClearColor(0, 0, 0, 0);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // A frame may start the pictures and draw its share of them too.
    making->lastFrameDrawn = frame - 1;
}

void MeshPictures::BindDrawing() {
    if (!drawing)
        drawing.emplace(AtlasSize, DrawingSamples);
    drawing->BindForDrawing();
}

std::span<const MeshPictures::Row> MeshPictures::RowsDueNow(bool all) {
    if (!Making() || (making->lastFrameDrawn == frame && !all) || making->drawn == making->rows.size())
        return {};
    making->lastFrameDrawn = frame;
    const std::size_t first = making->drawn;
    making->drawn = all ? making->rows.size() : std::min(first + RowsMadeAFrame, making->rows.size());
    drawing->BindForDrawing();
    return std::span(making->rows).subspan(first, making->drawn - first);
}

bool MeshPictures::KeepIfMade(bool atOnce) {
    const MeshPtr mesh = Making();
    // In a frame of its own: resolving the picture and copying it out take about as long as two rows.
    if (!mesh || making->drawn < making->rows.size() || (making->lastFrameDrawn == frame && !atOnce))
        return false;
    drawing->Resolve();
    Atlas atlas{mesh, Gl::MakeTexture(), frame};
    // On the bones' unit, which each draw binds again, rather than whichever unit was left active.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas.texture.Id());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, AtlasSize.x, AtlasSize.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawing->ResolvedFramebuffer());
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, AtlasSize.x, AtlasSize.y);
    atlases.insert_or_assign(std::pair(mesh.get(), making->setting), std::move(atlas));
    making.reset();
    Gl::Check("keeping the pictures of a mesh");
    return true;
}

MeshPictures::Drawn MeshPictures::Draw(const std::vector<Pictured>& pictures, int setting,
                                       const Matrix& viewProjectionMatrix, Vector3 eye, Vector3 sunward,
                                       const Matrix* shadows, int shadowUnit, int pictureUnit) {
    Drawn drawn;
    if (pictures.empty())
        return drawn;
    std::vector<QuadInstance> packed;
    packed.reserve(pictures.size());
    for (const Pictured& each : pictures)
        packed.push_back({each.placeAndReach, glm::vec4(each.facing, 0, 0), each.color, each.emission});

    glUseProgram(program.Id());
    glUniformMatrix4fv(viewProjection, 1, GL_FALSE, &viewProjectionMatrix[0][0]);
    // Without shadows every point is taken into the map's far corner and beyond it, where the sun is never hidden.
    const Matrix unshadowed = glm::translate(Matrix(1), Vector3(2));
    glUniformMatrix4fv(shadowMatrix, 1, GL_FALSE, shadows ? &(*shadows)[0][0] : &unshadowed[0][0]);
    glUniform3f(cameraPosition, eye.x, eye.y, eye.z);
    glUniform3f(towardSun, sunward.x, sunward.y, sunward.z);
    glUniform1i(shadowMap, shadowUnit);
    glUniform1i(picture, pictureUnit);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(quad.Id());
    glBindBuffer(GL_ARRAY_BUFFER, instances.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(QuadInstance)), packed.data(),
                 GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0 + pictureUnit);
    for (std::size_t first = 0; first < pictures.size();) {
        const Mesh* mesh = pictures[first].mesh->get();
        std::size_t end = first + 1;
        while (end < pictures.size() && pictures[end].mesh->get() == mesh)
            ++end;
        const auto found = atlases.find({mesh, setting});
        if (found != atlases.end() && !found->second.source.expired()) {
            found->second.lastFrameDrawn = frame;
            glBindTexture(GL_TEXTURE_2D, found->second.texture.Id());
            BindQuadInstances(first * sizeof(QuadInstance));
            const auto count = static_cast<GLsizei>(end - first);
            glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, count);
            ++drawn.drawCalls;
            drawn.triangles += 2 * count;
        }
        first = end;
    }
    glBindVertexArray(0);
    glEnable(GL_CULL_FACE);
    // What follows binds its textures on the first unit without choosing it.
    glActiveTexture(GL_TEXTURE0);
    return drawn;
}

void MeshPictures::ForgetUnused() {
    std::erase_if(atlases, [this](const auto& entry) {
        return entry.second.source.expired() || frame - entry.second.lastFrameDrawn > FramesKeptUnused;
    });
}

} // namespace Engine
