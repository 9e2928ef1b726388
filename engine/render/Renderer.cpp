#include "engine/render/Renderer.h"

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasPainter.h"
#include "engine/render/DrawList.h"
#include "engine/render/Gl.h"
#include "engine/render/LiveComponents.h"
#include "engine/render/MeshCache.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Shaders.h"
#include "engine/render/ShadowMap.h"

#include <fmt/format.h>

#include <map>
#include <optional>
#include <string_view>

namespace Engine {

namespace {

// Multisampling by quality level: none in the menu, 4x in a level.
constexpr int SamplesAtQuality[] = {0, 4};

// The uniforms that a program's draws set, looked up once.
struct ShaderProgram {
    Gl::Program program;
    GLint viewProjection = -1;
    GLint shadowMatrix = -1;
    GLint shadowNormalOffset = -1;
    GLint shading = -1;
    GLint bones = -1;
    GLint skyColor = -1;
    GLint equatorColor = -1;
    GLint groundColor = -1;
    GLint sunColor = -1;
    GLint towardSun = -1;
    GLint cameraPosition = -1;
    GLint hasShadows = -1;
    GLint shadowMap = -1;
    GLint shadowTexel = -1;

    ShaderProgram(bool isSkinned, bool isForShadows)
        : program(Gl::Link(Shaders::Vertex(isSkinned, isForShadows), Shaders::Fragment(isForShadows))) {
        const auto at = [this](const char* name) { return glGetUniformLocation(program.Id(), name); };
        viewProjection = at("viewProjection");
        shadowMatrix = at("shadowMatrix");
        shadowNormalOffset = at("shadowNormalOffset");
        shading = at("shading");
        bones = at("bones");
        skyColor = at("skyColor");
        equatorColor = at("equatorColor");
        groundColor = at("groundColor");
        sunColor = at("sunColor");
        towardSun = at("towardSun");
        cameraPosition = at("cameraPosition");
        hasShadows = at("hasShadows");
        shadowMap = at("shadowMap");
        shadowTexel = at("shadowTexel");
    }
};

void SetColor(GLint location, Color color) {
    glUniform3f(location, color.r, color.g, color.b);
}

int SamplesFor(int qualityLevel) {
    return SamplesAtQuality[std::clamp(qualityLevel, 0, static_cast<int>(std::size(SamplesAtQuality)) - 1)];
}

// Texture units.
constexpr GLint BonesUnit = 0;
constexpr GLint ShadowUnit = 1;

struct Picture {
    Lifetime owner;
    std::optional<RenderTarget> target;
};

} // namespace

struct Renderer::State {
    ShaderProgram rigid{false, false};
    ShaderProgram skinned{true, false};
    ShaderProgram rigidDepth{false, true};
    ShaderProgram skinnedDepth{true, true};
    MeshCache meshes;
    Gl::Buffer instanceBuffer = Gl::MakeBuffer();
    Gl::Texture boneTexture = Gl::MakeTexture();
    int boneTextureRows = 0;
    ShadowMap shadowMap;
    std::optional<RenderTarget> screen;
    std::map<const Camera*, Picture> pictures;
    CanvasPainter canvas;
    Pixels lastScreenSize{1, 1};
    FrameStats stats;

    void DrawCamera(const Camera& camera, const RenderTarget& target, bool clearsColor);
    void Submit(const Engine::DrawList& list, bool isForShadows, const Matrix& viewProjection);
    void UploadBones(const std::vector<glm::vec4>& rows);
    RenderTarget& PictureOf(const Camera& camera);
};

namespace {

void RequireOpenGlEs3() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version)
        throw RenderError("Zorvek needs OpenGL ES 3.0, and there is no OpenGL context to draw with");
    const std::string_view text(version);
    constexpr std::string_view Prefix = "OpenGL ES ";
    if (!text.starts_with(Prefix) || text.size() <= Prefix.size() || text[Prefix.size()] < '3')
        throw RenderError(fmt::format("Zorvek needs OpenGL ES 3.0, and this machine offers {}", text));
}

} // namespace

Renderer::Renderer() {
    RequireOpenGlEs3();
    state = std::make_unique<State>();
    glBindTexture(GL_TEXTURE_2D, state->boneTexture.Id());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    Gl::Check("setting up the renderer");
}

Renderer::~Renderer() = default;

const FrameStats& Renderer::Stats() const {
    return state->stats;
}

void Renderer::Draw(Pixels screenSize) {
    State& s = *state;
    s.stats = {};
    s.lastScreenSize = glm::max(screenSize, Pixels(1));
    s.meshes.BeginFrame();

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // A front face winds clockwise, seen from outside.
    glFrontFace(GL_CW);

    const int samples = SamplesFor(Screen::qualityLevel);
    const Pixels scaled = glm::max(Pixels(Vector2(s.lastScreenSize) * Screen::resolutionScale), Pixels(1));
    if (!s.screen || s.screen->Size() != scaled || s.screen->Samples() != samples)
        s.screen.emplace(scaled, samples);

    // Copied, since a camera that draws may not change the list, but a callback somewhere could.
    const std::vector<Camera*> cameras = LiveComponents::Cameras();
    for (const Camera* camera : cameras) {
        if (camera->settings.drawsIntoPicture) {
            RenderTarget& picture = s.PictureOf(*camera);
            s.DrawCamera(*camera, picture, true);
            picture.Resolve();
        }
    }
    bool isFirst = true;
    for (const Camera* camera : cameras) {
        if (!camera->settings.drawsIntoPicture) {
            s.DrawCamera(*camera, *s.screen, isFirst);
            isFirst = false;
        }
    }
    if (isFirst) {
        s.screen->BindForDrawing();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    s.screen->Resolve();

    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.screen->ResolvedFramebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, scaled.x, scaled.y, 0, 0, s.lastScreenSize.x, s.lastScreenSize.y, GL_COLOR_BUFFER_BIT,
                      scaled == s.lastScreenSize ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    // The canvas goes over the 3D picture at the screen's own resolution, so its text stays sharp.
    s.canvas.Paint(s.lastScreenSize, [&s](const Camera& camera) -> GLuint {
        const auto found = s.pictures.find(&camera);
        if (found == s.pictures.end() || !(found->second.owner == camera.Life()) || !found->second.target)
            return 0;
        return found->second.target->Texture();
    });

    // Pictures of cameras that are gone are let go.
    std::erase_if(s.pictures, [](const auto& entry) { return !entry.second.owner.IsAlive(); });
    s.meshes.ForgetUnused();
    Gl::Check("drawing a frame");
}

RenderTarget& Renderer::State::PictureOf(const Camera& camera) {
    Picture& picture = pictures[&camera];
    const int samples = SamplesFor(Screen::qualityLevel);
    if (!(picture.owner == camera.Life()) || !picture.target || picture.target->Size() != camera.pictureSize ||
        picture.target->Samples() != samples) {
        picture.owner = camera.Life();
        picture.target.emplace(camera.pictureSize, samples);
    }
    return *picture.target;
}

void Renderer::State::DrawCamera(const Camera& camera, const RenderTarget& target, bool clearsColor) {
    const Pixels size = target.Size();
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    const Matrix projection = camera.ProjectionMatrix(aspect);
    const Matrix viewProjection = projection * camera.ViewMatrix();
    const SceneObject& eye = camera.Object();

    const Light* sun = Light::Sun();
    const bool hasShadows = sun && sun->castsShadows;
    if (hasShadows) {
        shadowMap.Fit(camera, aspect, sun->Object().Forward());
        View view{shadowMap.ViewProjection(), shadowMap.LightPosition(), sun->Object().Forward(),
                  camera.settings.layers, true};
        const Engine::DrawList casters = Gather(view);
        shadowMap.BindForDrawing();
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.5f, 2.0f);
        Submit(casters, true, view.viewProjection);
        glDisable(GL_POLYGON_OFFSET_FILL);
    }

    target.BindForDrawing();
    const Color background = camera.settings.background;
    glClearColor(background.r, background.g, background.b, background.a);
    glDepthMask(GL_TRUE);
    glClear(clearsColor ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);

    const AmbientLight& ambient = AmbientLight::Current();
    const Vector3 towardSun = sun ? -sun->Object().Forward() : World::Up;
    for (ShaderProgram* program : {&rigid, &skinned}) {
        glUseProgram(program->program.Id());
        SetColor(program->skyColor, ambient.sky);
        SetColor(program->equatorColor, ambient.equator);
        SetColor(program->groundColor, ambient.ground);
        SetColor(program->sunColor, sun ? sun->color : Colors::Black);
        glUniform3f(program->towardSun, towardSun.x, towardSun.y, towardSun.z);
        glUniform3f(program->cameraPosition, eye.Position().x, eye.Position().y, eye.Position().z);
        glUniform1i(program->hasShadows, hasShadows ? 1 : 0);
        glUniform1i(program->shadowMap, ShadowUnit);
        glUniform2f(program->shadowTexel, 1.0f / ShadowMap::Size, 1.0f / ShadowMap::Size);
        glUniform1f(program->shadowNormalOffset, hasShadows ? shadowMap.NormalOffset() : 0);
        const Matrix shadowMatrix = hasShadows ? shadowMap.TextureMatrix() : Matrix(1);
        glUniformMatrix4fv(program->shadowMatrix, 1, GL_FALSE, &shadowMatrix[0][0]);
    }
    glActiveTexture(GL_TEXTURE0 + ShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadowMap.Texture());

    const Engine::DrawList list = Gather({viewProjection, eye.Position(), eye.Forward(), camera.settings.layers});
    Submit(list, false, viewProjection);
}

void Renderer::State::UploadBones(const std::vector<glm::vec4>& rows) {
    glActiveTexture(GL_TEXTURE0 + BonesUnit);
    glBindTexture(GL_TEXTURE_2D, boneTexture.Id());
    if (rows.empty())
        return;
    const int texels = static_cast<int>(rows.size());
    const int needed = (texels + Shaders::BoneTextureWidth - 1) / Shaders::BoneTextureWidth;
    if (needed > boneTextureRows) {
        boneTextureRows = std::max(needed, boneTextureRows * 2);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, Shaders::BoneTextureWidth, boneTextureRows, 0, GL_RGBA, GL_FLOAT,
                     nullptr);
    }
    const int fullRows = texels / Shaders::BoneTextureWidth;
    if (fullRows > 0)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Shaders::BoneTextureWidth, fullRows, GL_RGBA, GL_FLOAT, rows.data());
    const int rest = texels % Shaders::BoneTextureWidth;
    if (rest > 0)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, fullRows, rest, 1, GL_RGBA, GL_FLOAT,
                        rows.data() + static_cast<std::size_t>(fullRows) * Shaders::BoneTextureWidth);
}

void Renderer::State::Submit(const Engine::DrawList& list, bool isForShadows, const Matrix& viewProjection) {
    stats.culled += list.culledCount;
    if (list.draws.empty())
        return;
    UploadBones(list.boneRows);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.instances.size() * sizeof(Instance)),
                 list.instances.data(), GL_STREAM_DRAW);

    ShaderProgram* current = nullptr;
    bool isBlending = false;
    for (const Engine::Draw& draw : list.draws) {
        ShaderProgram& program =
            isForShadows ? (draw.isSkinned ? skinnedDepth : rigidDepth) : (draw.isSkinned ? skinned : rigid);
        if (&program != current) {
            current = &program;
            glUseProgram(program.program.Id());
            glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
            glUniform1i(program.bones, BonesUnit);
        }
        glUniform1i(program.shading, static_cast<int>(draw.shading));
        if (draw.isBlended != isBlending) {
            isBlending = draw.isBlended;
            if (isBlending) {
                glEnable(GL_BLEND);
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                glDepthMask(GL_FALSE);
            } else {
                glDisable(GL_BLEND);
                glDepthMask(GL_TRUE);
            }
        }
        const GpuMesh& mesh = meshes.Get(draw.mesh);
        glBindVertexArray(mesh.vertexArray.Id());
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.Id());
        const auto offset = static_cast<std::size_t>(draw.firstInstance) * sizeof(Instance);
        BindInstanceAttributes(offset);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, draw.instanceCount);
        ++stats.drawCalls;
        stats.instances += draw.instanceCount;
        stats.triangles += mesh.indexCount / 3 * draw.instanceCount;
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

Bitmap Renderer::CaptureScreen() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    Bitmap image = ReadPixels(state->lastScreenSize);
    // The screen is opaque, whatever its framebuffer keeps in alpha.
    for (std::size_t index = 3; index < image.rgba.size(); index += 4)
        image.rgba[index] = 255;
    return image;
}

Bitmap Renderer::CapturePicture(const Camera& camera) const {
    const auto found = state->pictures.find(&camera);
    if (found == state->pictures.end() || !(found->second.owner == camera.Life()) || !found->second.target)
        return {};
    return found->second.target->Read();
}

} // namespace Engine
