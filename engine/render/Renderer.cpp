#include "engine/render/Renderer.h"

#include "engine/canvas/Graphics.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/models/Models.h"
#include "engine/render/Billboards.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasPainter.h"
#include "engine/render/DrawList.h"
#include "engine/render/Gl.h"
#include "engine/render/LiveComponents.h"
#include "engine/render/MeshCache.h"
#include "engine/render/MeshPictures.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Shaders.h"
#include "engine/render/ShadowMap.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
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
    GLint shadowMap = -1;
    GLint shadowTexel = -1;
    GLint viewHalfway = -1;
    GLint outlineWidth = -1;

    ShaderProgram(bool isSkinned, Shaders::Fragments fragments, Shaders::ShadowLooks looks, bool isGlossy,
                  Shaders::LightAt light)
        : program(Gl::Link(Shaders::Vertex(isSkinned, fragments == Shaders::Fragments::Depth, light, isGlossy),
                           Shaders::Fragment(fragments, looks, isGlossy, light))) {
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
        shadowMap = at("shadowMap");
        shadowTexel = at("shadowTexel");
        viewHalfway = at("viewHalfway");
        outlineWidth = at("outlineWidth");
    }
};

// The programs of one fragment shader, for meshes that keep their shape and for skinned ones.
struct ProgramPair {
    ShaderProgram rigid;
    ShaderProgram skinned;

    ProgramPair(Shaders::Fragments fragments, Shaders::ShadowLooks looks, bool isGlossy = false,
                Shaders::LightAt light = Shaders::LightAt::Pixels)
        : rigid(false, fragments, looks, isGlossy, light), skinned(true, fragments, looks, isGlossy, light) {}
    ShaderProgram& For(bool isSkinned) { return isSkinned ? skinned : rigid; }
};

void SetColor(GLint location, Color color) {
    glUniform3f(location, color.r, color.g, color.b);
}

int SamplesAt(int qualityLevel) {
    return SamplesAtQuality[std::clamp(qualityLevel, 0, static_cast<int>(std::size(SamplesAtQuality)) - 1)];
}

// What the drivers that draw without a GPU call themselves, in part.
constexpr std::string_view SoftwareRenderers[] = {"llvmpipe", "softpipe", "SwiftShader"};

bool DrawsInSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view text = name ? name : "";
    return std::ranges::any_of(SoftwareRenderers,
                               [text](std::string_view each) { return text.find(each) != std::string_view::npos; });
}

bool WindowHasDepth() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint type = GL_NONE;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
    GLint bits = 0;
    if (type != GL_NONE)
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &bits);
    // Some drivers answer an error rather than GL_NONE for a window without depth.
    bool isAnswered = true;
    while (glGetError() != GL_NO_ERROR)
        isAnswered = false;
    return isAnswered && bits >= 16;
}

// The width of an outline, as a share of the height of the picture it is drawn into.
constexpr float OutlineShare = 0.0045f;
// The shading value with which the shaders draw ink.
constexpr int InkShading = 4;
// Icons are always drawn smooth, whatever the quality level.
constexpr int IconSamples = 4;
// Room left round a model in its icon, as a share of its size.
constexpr float IconMargin = 1.06f;

// A software driver draws what it has been sent only once it is told to, or needs the picture, while the main thread
// goes on working out the triangles that follow. Sent on after this many triangles, the drawing threads start on the
// first while the rest are worked out.
constexpr int SoftwareTrianglesAtOnce = 5000;

// Pictures let go that are kept for the next one of their size and sampling.
constexpr std::size_t SparePictures = 4;

// Texture units.
constexpr GLint BonesUnit = 0;
constexpr GLint ShadowUnit = 1;
constexpr GLint PictureUnit = 2;

struct Picture {
    Lifetime owner;
    std::optional<RenderTarget> target;
};

void SetDrawingState() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // A front face winds clockwise, seen from outside.
    glFrontFace(GL_CW);
}

std::array<glm::vec4, 3> RowsOf(const Matrix& matrix) {
    const Matrix rows = glm::transpose(matrix);
    return {rows[0], rows[1], rows[2]};
}

// What one camera's views will draw, worked out from the scene without the driver.
struct Gathered {
    const Camera* camera = nullptr;
    // Of the picture it was gathered for.
    float aspect = 1;
    Engine::DrawList list;
    // What casts the sun's shadows, when the sun casts them, and where the shadow map lies for them.
    std::optional<Engine::DrawList> casters;
    ShadowMap::Fitting shadowFitting;
};

float AspectOf(Pixels size) {
    return static_cast<float>(size.x) / static_cast<float>(size.y);
}

// The instances and bones that one kind of pass sends, in buffers of its own.
struct PassData {
    Gl::Buffer instances = Gl::MakeBuffer();
    Gl::Texture bones = Gl::MakeTexture();
    int boneRows = 0;
};

struct Lighting {
    AmbientLight ambient;
    Color sun;
    Vector3 towardSun{};
    Vector3 eye{};
    // The way the eye looks.
    Vector3 forward = World::Forward;
    bool hasShadows = false;
};

} // namespace

struct Renderer::State {
    explicit State(bool sparesSoftware) : sparesSoftware(sparesSoftware) {}

    // A software driver draws without multisampling, at the screen's own size.
    const bool sparesSoftware;
    const Shaders::ShadowLooks shadowLooks = sparesSoftware ? Shaders::SparedShadowLooks : Shaders::FullShadowLooks;
    ProgramPair depth{Shaders::Fragments::Depth, shadowLooks};
    ProgramPair unlit{Shaders::Fragments::Unlit, shadowLooks};
    // A software driver lights at the vertices, and leaves its drawing threads a sum at each pixel.
    const Shaders::LightAt lightAt = sparesSoftware ? Shaders::LightAt::Vertices : Shaders::LightAt::Pixels;
    // Lit ones apart for meshes with gloss and those without, which need no highlight.
    ProgramPair lit{Shaders::Fragments::Lit, shadowLooks, false, lightAt};
    ProgramPair litGlossy{Shaders::Fragments::Lit, shadowLooks, true, lightAt};
    ProgramPair shadowed{Shaders::Fragments::Shadowed, shadowLooks, false, lightAt};
    ProgramPair shadowedGlossy{Shaders::Fragments::Shadowed, shadowLooks, true, lightAt};
    // Whether the view being drawn looks its sunlight up in the shadow map.
    bool isShadowed = false;
    MeshCache meshes;
    // Fruit seen small, as pictures on quads, where a software driver is spared. Set up in the frame after the first
    // that sees fruit small, so that a level's first frame does not wait for what the set-up and the first draws of
    // their programs cost a software driver; but in the renderer's first frame when that one sees them (hasDrawn).
    std::optional<MeshPictures> meshPictures;
    bool wantsPictures = false;
    // Nothing is on the screen until the renderer's first frame is: what that frame costs makes the game start a
    // little later, where in the frames after it, as the menu fades in, it would stall what moves. That frame sets the
    // pictures up and makes the first mesh's pictures whole, rather than two rows a frame and a frame to keep them.
    bool hasDrawn = false;
    // What the sun's pass reads and what the other passes read are kept apart, so that the sun's pass, sent by Prepare
    // while the driver may still be drawing the frame before, never writes into a buffer or texture that drawing
    // reads: a software driver would wait for the drawing to end first.
    PassData forPictures;
    PassData forShadows;
    ShadowMap shadowMap{sparesSoftware ? ShadowMap::SparedSize : ShadowMap::FullSize};
    Billboards billboards;
    std::optional<RenderTarget> screen;
    // A spared software driver draws the 3D picture straight into a window that has a depth buffer: at the screen's
    // own size and without multisampling there is nothing to resolve or stretch, and the copy onto the window would
    // make the main thread wait for the drawing threads to finish the picture before it could send the canvas.
    bool drawsOnWindow = false;
    std::map<const Camera*, Picture> pictures;
    // The menu and a level ask for the same pictures again and again: the screen's with and without multisampling,
    // and those of the menu's cameras. Made afresh each time, they would leave the memory they had in pieces. The
    // oldest first.
    std::vector<RenderTarget> spare;
    std::map<std::tuple<std::string, int, int>, RenderTarget> icons;
    std::set<std::string> brokenIcons;
    CanvasPainter canvas;
    Pixels lastScreenSize{1, 1};
    FrameStats stats;
    // In world units for each unit of distance from the eye, for the view being drawn.
    float outlineWidth = 0;
    // Sent to a spared software driver since it was last told to draw.
    int trianglesUnsent = 0;
    // What each live camera's views will draw, in the order they draw, gathered by Prepare; good for the frame it was
    // gathered in and the screen size it was gathered for.
    std::vector<Gathered> gathered;
    std::optional<std::uint64_t> gatheredInFrame;
    Pixels gatheredForSize{};
    // The camera whose view's shadow map Prepare drew ahead, which the map holds until that view draws.
    const Camera* shadowsDrawnFor = nullptr;

    // The size of the 3D picture for a screen of that size.
    Pixels PictureSizeFor(Pixels screenSize) const;
    void GatherViews(Pixels screenSize);
    Gathered GatherCamera(const Camera& camera, Pixels size) const;
    // Lays the shadow map where the view was gathered for and draws its casters into it.
    void DrawShadows(const Gathered& view);
    void DrawCamera(Gathered gathered, const RenderTarget& target, bool clearsColor);
    // Goes on with the pictures that the list's pictured renderers need and are not made yet, in that setting, a few
    // rows of one mesh's a frame, once the pictures are set up; answers the list's draws with the renderers whose
    // pictures are still to make drawn as their sketches or meshes.
    Engine::DrawList MakePictures(Engine::DrawList list, int setting);
    // Draws this frame's rows of the pictures under way, or all that are left when `atOnce`; true when that made them
    // whole.
    bool MakePictureRows(bool atOnce);
    // Has both lit programs draw once into the picture that the rows go into, as the rows draw.
    void PrepareRowPrograms();
    void SetLighting(const Lighting& lighting);
    void Submit(const Engine::DrawList& list, bool isForShadows, const Matrix& viewProjection);
    ProgramPair& ProgramFor(const Engine::Draw& draw, bool isForShadows, bool isGlossy);
    // Has the driver start drawing what it has been sent.
    void SendToDriver();
    // The picture of a model recipe's icon, kept by path and size; its Texture() is what the canvas shows.
    const RenderTarget& IconOf(const std::string& path, Pixels size);
    void UploadBones(PassData& pass, const std::vector<glm::vec4>& rows);
    RenderTarget& PictureOf(const Camera& camera);
    int Samples() const { return sparesSoftware ? 0 : SamplesAt(Screen::qualityLevel); }
    // A picture of that size and sampling: a spare one when there is one.
    RenderTarget TakeTarget(Pixels size, int samples);
    void KeepSpare(std::optional<RenderTarget>& target);
};

RenderTarget Renderer::State::TakeTarget(Pixels size, int samples) {
    const auto found = std::ranges::find_if(spare, [&](const RenderTarget& each) {
        return each.Size() == glm::max(size, Pixels(1)) && each.Samples() == samples;
    });
    if (found == spare.end())
        return RenderTarget(size, samples);
    RenderTarget taken = std::move(*found);
    spare.erase(found);
    return taken;
}

void Renderer::State::KeepSpare(std::optional<RenderTarget>& target) {
    if (!target)
        return;
    spare.push_back(std::move(*target));
    target.reset();
    if (spare.size() > SparePictures)
        spare.erase(spare.begin());
}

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

Renderer::Renderer(SoftwareDrawing software) {
    RequireOpenGlEs3();
    state = std::make_unique<State>(software == SoftwareDrawing::Spared && DrawsInSoftware());
    state->drawsOnWindow = state->sparesSoftware && WindowHasDepth();
    for (const PassData* pass : {&state->forPictures, &state->forShadows}) {
        glBindTexture(GL_TEXTURE_2D, pass->bones.Id());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    Gl::Check("setting up the renderer");
}

Renderer::~Renderer() = default;

const FrameStats& Renderer::Stats() const {
    return state->stats;
}

bool Renderer::SparesSoftware() const {
    return state->sparesSoftware;
}

Pixels Renderer::State::PictureSizeFor(Pixels screenSize) const {
    const float scale = sparesSoftware ? 1 : Screen::resolutionScale;
    return glm::max(Pixels(Vector2(glm::max(screenSize, Pixels(1))) * scale), Pixels(1));
}

void Renderer::Prepare(Pixels screenSize) {
    State& s = *state;
    s.stats = {};
    s.GatherViews(screenSize);
    // The first view that casts has its shadow map drawn now, while the driver may still be drawing the frame before:
    // a software driver waits for the map to be whole before it takes the first draw that reads it, and the map is
    // drawn by then. The views after it draw their own maps as they draw, over it.
    const auto casts = std::ranges::find_if(s.gathered, [](const Gathered& view) { return view.casters.has_value(); });
    if (casts != s.gathered.end()) {
        SetDrawingState();
        s.DrawShadows(*casts);
        s.shadowsDrawnFor = casts->camera;
        if (s.sparesSoftware)
            s.SendToDriver();
    }
}

void Renderer::State::GatherViews(Pixels screenSize) {
    // Camera pictures take their sizes from where the canvas shows them, as it is now.
    Canvas::LayOutAll();
    gathered.clear();
    for (const bool intoPicture : {true, false})
        for (const Camera* camera : LiveComponents::Cameras())
            if (camera->settings.drawsIntoPicture == intoPicture)
                gathered.push_back(GatherCamera(*camera, intoPicture ? glm::max(camera->pictureSize, Pixels(1))
                                                                     : PictureSizeFor(screenSize)));
    gatheredInFrame = Time::FrameCount();
    gatheredForSize = screenSize;
}

void Renderer::Draw(Pixels screenSize) {
    State& s = *state;
    if (s.gatheredInFrame != Time::FrameCount() || s.gatheredForSize != screenSize) {
        s.stats = {};
        s.shadowsDrawnFor = nullptr;
        s.GatherViews(screenSize);
    }
    s.gatheredInFrame.reset();
    s.lastScreenSize = glm::max(screenSize, Pixels(1));
    s.meshes.BeginFrame();
    if (s.meshPictures)
        s.meshPictures->BeginFrame();
    SetDrawingState();

    const int samples = s.Samples();
    const Pixels scaled = s.PictureSizeFor(screenSize);
    if (s.drawsOnWindow) {
        if (!s.screen || s.screen->Size() != scaled) {
            s.screen.reset();
            s.screen = RenderTarget::OfWindow(scaled);
        }
    } else if (!s.screen || s.screen->Size() != scaled || s.screen->Samples() != samples) {
        s.KeepSpare(s.screen);
        s.screen = s.TakeTarget(scaled, samples);
    }

    std::vector<Gathered> views = std::move(s.gathered);
    s.gathered.clear();
    auto view = views.begin();
    for (; view != views.end() && view->camera->settings.drawsIntoPicture; ++view) {
        RenderTarget& picture = s.PictureOf(*view->camera);
        s.DrawCamera(std::move(*view), picture, true);
        picture.Resolve();
    }
    bool isFirst = true;
    for (; view != views.end(); ++view) {
        s.DrawCamera(std::move(*view), *s.screen, isFirst);
        isFirst = false;
    }
    if (isFirst) {
        s.screen->BindForDrawing();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (!s.drawsOnWindow) {
        s.screen->Resolve();
        glBindFramebuffer(GL_READ_FRAMEBUFFER, s.screen->ResolvedFramebuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, scaled.x, scaled.y, 0, 0, s.lastScreenSize.x, s.lastScreenSize.y, GL_COLOR_BUFFER_BIT,
                          scaled == s.lastScreenSize ? GL_NEAREST : GL_LINEAR);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    // The canvas goes over the 3D picture at the screen's own resolution, so its text stays sharp.
    const auto pictureOf = [&s](const Camera& camera) -> GLuint {
        const auto found = s.pictures.find(&camera);
        if (found == s.pictures.end() || !(found->second.owner == camera.Life()) || !found->second.target)
            return 0;
        return found->second.target->Texture();
    };
    const auto iconOf = [&s](const std::string& path, Pixels size) -> GLuint {
        if (s.brokenIcons.contains(path))
            return 0;
        try {
            return s.IconOf(path, size).Texture();
        } catch (const DataError& error) {
            // Shown as nothing, and told once.
            Log::Error("The icon \"{}\" cannot be drawn: {}", path, error.what());
            s.brokenIcons.insert(path);
            return 0;
        }
    };
    s.canvas.Paint(s.lastScreenSize, pictureOf, iconOf);

    // Pictures of cameras that are gone are let go.
    for (auto entry = s.pictures.begin(); entry != s.pictures.end();) {
        if (entry->second.owner.IsAlive()) {
            ++entry;
            continue;
        }
        s.KeepSpare(entry->second.target);
        entry = s.pictures.erase(entry);
    }
    s.meshes.ForgetUnused();
    if (s.meshPictures)
        s.meshPictures->ForgetUnused();
    s.hasDrawn = true;
    Gl::Check("drawing a frame");
}

RenderTarget& Renderer::State::PictureOf(const Camera& camera) {
    Picture& picture = pictures[&camera];
    const int samples = Samples();
    if (!(picture.owner == camera.Life()) || !picture.target || picture.target->Size() != camera.pictureSize ||
        picture.target->Samples() != samples) {
        picture.owner = camera.Life();
        KeepSpare(picture.target);
        picture.target = TakeTarget(camera.pictureSize, samples);
    }
    return *picture.target;
}

Gathered Renderer::State::GatherCamera(const Camera& camera, Pixels size) const {
    Gathered gathered{&camera, AspectOf(size)};
    const Matrix projection = camera.ProjectionMatrix(gathered.aspect);
    const SceneObject& eye = camera.Object();
    const bool drawsOutlines = eye.Get<OutlineRenderer>() && eye.Get<OutlineRenderer>()->IsLive();
    View view{projection * camera.ViewMatrix(), eye.Position(), eye.Forward(),
              camera.settings.layers,           false,          drawsOutlines};
    view.widthShare = camera.WidthShare(gathered.aspect);
    view.sketchShare = sparesSoftware ? View::SketchShare : 0;
    view.pictureShare = sparesSoftware ? View::PictureShare : 0;
    view.leavesHiddenOut = sparesSoftware;
    gathered.list = Engine::Gather(view);

    const Light* sun = Light::Sun();
    if (sun && sun->castsShadows) {
        gathered.shadowFitting = shadowMap.FittingFor(camera, gathered.aspect, sun->Object().Forward());
        View fromSun{gathered.shadowFitting.viewProjection, gathered.shadowFitting.lightPosition,
                     sun->Object().Forward(), camera.settings.layers, true};
        fromSun.receiverViewProjection = view.viewProjection;
        fromSun.receiverPosition = eye.Position();
        fromSun.receiverForward = eye.Forward();
        fromSun.receiverWidthShare = view.widthShare;
        fromSun.castsCoarsely = sparesSoftware;
        gathered.casters = Engine::Gather(fromSun);
    }
    return gathered;
}

void Renderer::State::DrawShadows(const Gathered& view) {
    shadowMap.Fit(view.shadowFitting);
    shadowMap.BindForDrawing();
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    Submit(*view.casters, true, shadowMap.ViewProjection());
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void Renderer::State::DrawCamera(Gathered gathered, const RenderTarget& target, bool clearsColor) {
    const Camera& camera = *gathered.camera;
    const float aspect = AspectOf(target.Size());
    const Light* sun = Light::Sun();
    const bool hasShadows = sun && sun->castsShadows;
    // Gathered for a picture of another shape, or before the sun began or stopped casting: gathered afresh, and its
    // shadows drawn afresh.
    if (aspect != gathered.aspect || hasShadows != gathered.casters.has_value()) {
        gathered = GatherCamera(camera, target.Size());
        shadowsDrawnFor = nullptr;
    }
    const Matrix projection = camera.ProjectionMatrix(aspect);
    const Matrix viewProjection = projection * camera.ViewMatrix();
    const SceneObject& eye = camera.Object();
    const Billboards::Eye seen{viewProjection, projection, eye.Position(),         eye.Forward(),
                               eye.Right(),    eye.Up(),   camera.settings.layers, target.Size().y};
    billboards.PlaceLabels(seen);

    const Vector3 towardSun = sun ? -sun->Object().Forward() : World::Up;
    const AmbientLight ambient = AmbientLight::Current();

    // The fruit pictures the list needs are made first, into their atlas and without shadows, so that the quads that
    // show them can be drawn; the quads look the shadow map up, which is drawn by then, here or ahead in Prepare.
    outlineWidth = 2 * OutlineShare / projection[1][1];
    Engine::DrawList list = std::move(gathered.list);
    int pictureSetting = 0;
    if (!list.pictures.empty()) {
        if (!meshPictures && (wantsPictures || !hasDrawn)) {
            meshPictures.emplace();
            PrepareRowPrograms();
        }
        wantsPictures = true;
        const Vector3 forward = eye.Forward();
        if (meshPictures)
            pictureSetting =
                meshPictures->SettingOf({ambient.sky, ambient.equator, ambient.ground, sun ? sun->color : Colors::Black,
                                         towardSun, std::atan2(forward.x, forward.z)});
        list = MakePictures(std::move(list), pictureSetting);
    }

    if (hasShadows && shadowsDrawnFor != &camera)
        DrawShadows(gathered);
    shadowsDrawnFor = nullptr;

    target.BindForDrawing();
    const Color background = camera.settings.background;
    glClearColor(background.r, background.g, background.b, background.a);
    glDepthMask(GL_TRUE);
    glClear(clearsColor ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);

    SetLighting({ambient, sun ? sun->color : Colors::Black, towardSun, eye.Position(), eye.Forward(), hasShadows});

    if (!list.pictures.empty() && meshPictures) {
        // Before the meshes: they are solid, and what they hide need not be shaded.
        const Matrix shadowMatrix = shadowMap.TextureMatrix();
        const MeshPictures::Drawn drawn =
            meshPictures->Draw(list.pictures, pictureSetting, viewProjection, eye.Position(), towardSun,
                               hasShadows ? &shadowMatrix : nullptr, ShadowUnit, PictureUnit);
        stats.drawCalls += drawn.drawCalls;
        stats.triangles += drawn.triangles;
        stats.instances += static_cast<int>(list.pictures.size());
        trianglesUnsent += drawn.triangles;
    }
    Submit(list, false, viewProjection);
    billboards.Draw(seen, stats);
}

Engine::DrawList Renderer::State::MakePictures(Engine::DrawList list, int setting) {
    // What making them draws is no part of the frame's picture, as an icon's is not.
    const FrameStats frameStats = stats;
    int made = 0;
    std::vector<Pictured> drawn;
    drawn.reserve(list.pictures.size());
    // Those still to be pictured go with the other solid draws, ahead of the outlines and what is see-through.
    std::vector<Engine::Draw> asMeshes;
    if (meshPictures) {
        // Only pictures this view needs go on: those that another scene or view left unmade wait, and give way to
        // one this view needs unless a view has drawn rows of them in this frame.
        const MeshPtr underway = meshPictures->Making();
        const auto needs = [&list](const MeshPtr& mesh) {
            return std::ranges::any_of(list.pictures, [&](const Pictured& each) { return *each.mesh == mesh; });
        };
        const bool goesOn = underway && needs(underway) && meshPictures->MakingSetting() == setting;
        if (!goesOn && !meshPictures->HasDrawnRowsThisFrame()) {
            const auto unmade = std::ranges::find_if(
                list.pictures, [&](const Pictured& each) { return !meshPictures->Has(**each.mesh, setting); });
            if (unmade != list.pictures.end())
                meshPictures->StartMaking(*unmade->mesh, setting);
        }
        const MeshPtr making = meshPictures->Making();
        if (making && needs(making) && meshPictures->MakingSetting() == setting)
            made = MakePictureRows(!hasDrawn) ? 1 : 0;
    }
    for (const Pictured& each : list.pictures) {
        const MeshPtr& mesh = *each.mesh;
        if (meshPictures && meshPictures->Has(*mesh, setting)) {
            drawn.push_back(each);
            continue;
        }
        const MeshPtr& shown = mesh->sketch ? mesh->sketch : mesh->lean ? mesh->lean : mesh;
        if (asMeshes.empty() || asMeshes.back().mesh != shown)
            asMeshes.push_back({shown, Shading::Lit, false, false, false, static_cast<int>(list.instances.size()), 0});
        ++asMeshes.back().instanceCount;
        list.instances.push_back({each.rows, each.color, each.emission});
    }
    const auto firstNotSolid =
        std::ranges::find_if(list.draws, [](const Engine::Draw& draw) { return draw.isBlended || draw.isOutline; });
    list.draws.insert(firstNotSolid, asMeshes.begin(), asMeshes.end());
    list.pictures = std::move(drawn);
    stats = frameStats;
    stats.picturesMade += made;
    return list;
}

bool Renderer::State::MakePictureRows(bool atOnce) {
    const MeshPtr mesh = meshPictures->Making();
    if (!mesh)
        return false;
    const MeshPictures::Setting& seen = meshPictures->Settings(meshPictures->MakingSetting());
    for (const MeshPictures::Row& row : meshPictures->RowsDueNow(atOnce)) {
        glViewport(0, row.atlasLine, MeshPictures::AtlasSize.x, MeshPictures::CellPixels);
        SetLighting({AmbientLight{seen.sky, seen.equator, seen.ground}, row.isSunlit ? seen.sun : Colors::Black,
                     seen.towardSun, row.eye, row.forward, false});
        Engine::DrawList rowList;
        rowList.instances = row.instances;
        // The lean form looks the same, without the triangles that no view sees.
        rowList.draws.push_back({mesh->lean ? mesh->lean : mesh, Shading::Lit, false, false, false, 0,
                                 static_cast<int>(row.instances.size())});
        Submit(rowList, false, row.viewProjection);
    }
    return meshPictures->KeepIfMade(atOnce);
}

// A software driver builds the code of a program for each kind of picture it draws into, at the program's first draw
// there, which takes it some milliseconds. Only the rows of pictures and the icons draw with the lit programs into a
// multisampled picture, and the snakes' heads of the icons are glossy: the first mesh without gloss to be pictured,
// once a level shows it small, paid for the program without gloss there in the middle of play. Both lit programs draw
// a triangle, each way round, into the rows' picture here with the pictures' set-up; the first rows clear it before
// they draw.
void Renderer::State::PrepareRowPrograms() {
    std::vector<Vertex> corners(3);
    corners[0].position = {-0.5f, -0.5f, 0.5f};
    corners[1].position = {0.5f, -0.5f, 0.5f};
    corners[2].position = {0, 0.5f, 0.5f};
    Engine::DrawList list;
    list.instances.push_back(
        {{glm::vec4(1, 0, 0, 0), glm::vec4(0, 1, 0, 0), glm::vec4(0, 0, 1, 0)}, Colors::White, Colors::Black});
    for (const float gloss : {0.0f, 1.0f}) {
        auto triangle = std::make_shared<Mesh>();
        triangle->vertices = corners;
        for (Vertex& corner : triangle->vertices)
            corner.gloss = gloss;
        triangle->indices = {0, 1, 2, 0, 2, 1};
        for (const Vertex& corner : triangle->vertices)
            triangle->bounds.Include(corner.position);
        list.draws.push_back({std::move(triangle), Shading::Lit, false, false, false, 0, 1});
    }
    // No part of the frame's picture, as the rows are not.
    const FrameStats frameStats = stats;
    meshPictures->BindDrawing();
    glViewport(0, 0, MeshPictures::CellPixels, MeshPictures::CellPixels);
    SetLighting({AmbientLight{}, Colors::White, World::Up, {}, World::Forward, false});
    Submit(list, false, Matrix(1));
    stats = frameStats;
}

void Renderer::State::SetLighting(const Lighting& lighting) {
    isShadowed = lighting.hasShadows;
    for (ShaderProgram* program :
         {&unlit.rigid, &unlit.skinned, &lit.rigid, &lit.skinned, &litGlossy.rigid, &litGlossy.skinned, &shadowed.rigid,
          &shadowed.skinned, &shadowedGlossy.rigid, &shadowedGlossy.skinned}) {
        glUseProgram(program->program.Id());
        SetColor(program->skyColor, lighting.ambient.sky);
        SetColor(program->equatorColor, lighting.ambient.equator);
        SetColor(program->groundColor, lighting.ambient.ground);
        SetColor(program->sunColor, lighting.sun);
        glUniform3f(program->towardSun, lighting.towardSun.x, lighting.towardSun.y, lighting.towardSun.z);
        glUniform3f(program->cameraPosition, lighting.eye.x, lighting.eye.y, lighting.eye.z);
        const Vector3 halfway = Normalized(lighting.towardSun - lighting.forward);
        glUniform3f(program->viewHalfway, halfway.x, halfway.y, halfway.z);
        glUniform1i(program->shadowMap, ShadowUnit);
        const float texel = 1.0f / static_cast<float>(shadowMap.Size());
        glUniform2f(program->shadowTexel, texel, texel);
        glUniform1f(program->shadowNormalOffset, lighting.hasShadows ? shadowMap.NormalOffset() : 0);
        const Matrix shadowMatrix = lighting.hasShadows ? shadowMap.TextureMatrix() : Matrix(1);
        glUniformMatrix4fv(program->shadowMatrix, 1, GL_FALSE, &shadowMatrix[0][0]);
    }
    glActiveTexture(GL_TEXTURE0 + ShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadowMap.Texture());
}

void Renderer::State::UploadBones(PassData& pass, const std::vector<glm::vec4>& rows) {
    glActiveTexture(GL_TEXTURE0 + BonesUnit);
    glBindTexture(GL_TEXTURE_2D, pass.bones.Id());
    if (rows.empty())
        return;
    const int texels = static_cast<int>(rows.size());
    const int needed = (texels + Shaders::BoneTextureWidth - 1) / Shaders::BoneTextureWidth;
    if (needed > pass.boneRows) {
        pass.boneRows = std::max(needed, pass.boneRows * 2);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, Shaders::BoneTextureWidth, pass.boneRows, 0, GL_RGBA, GL_FLOAT,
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

ProgramPair& Renderer::State::ProgramFor(const Engine::Draw& draw, bool isForShadows, bool isGlossy) {
    if (isForShadows)
        return depth;
    if (draw.isOutline || draw.shading == Shading::Unlit || draw.shading == Shading::Glow)
        return unlit;
    if (isShadowed)
        return isGlossy ? shadowedGlossy : shadowed;
    return isGlossy ? litGlossy : lit;
}

void Renderer::State::Submit(const Engine::DrawList& list, bool isForShadows, const Matrix& viewProjection) {
    stats.culled += list.culledCount;
    if (list.draws.empty())
        return;
    PassData& pass = isForShadows ? forShadows : forPictures;
    UploadBones(pass, list.boneRows);
    glBindBuffer(GL_ARRAY_BUFFER, pass.instances.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.instances.size() * sizeof(Instance)),
                 list.instances.data(), GL_STREAM_DRAW);

    ShaderProgram* current = nullptr;
    bool isBlending = false;
    for (const Engine::Draw& draw : list.draws) {
        const GpuMesh& mesh = meshes.Get(draw.mesh);
        ShaderProgram& program = ProgramFor(draw, isForShadows, mesh.isGlossy).For(draw.isSkinned);
        if (&program != current) {
            current = &program;
            glUseProgram(program.program.Id());
            glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
            glUniform1i(program.bones, BonesUnit);
        }
        glUniform1i(program.shading, draw.isOutline ? InkShading : static_cast<int>(draw.shading));
        if (!isForShadows) {
            glUniform1f(program.outlineWidth, draw.isOutline ? outlineWidth : 0.0f);
            // An outline is the back of its grown mesh, so that only its rim shows round the mesh itself.
            glCullFace(draw.isOutline ? GL_FRONT : GL_BACK);
        }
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
        glBindVertexArray(mesh.vertexArray.Id());
        glBindBuffer(GL_ARRAY_BUFFER, pass.instances.Id());
        const auto offset = static_cast<std::size_t>(draw.firstInstance) * sizeof(Instance);
        BindInstanceAttributes(offset);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, draw.instanceCount);
        const int triangles = mesh.indexCount / 3 * draw.instanceCount;
        ++stats.drawCalls;
        stats.instances += draw.instanceCount;
        stats.triangles += triangles;
        trianglesUnsent += triangles;
        if (sparesSoftware && trianglesUnsent >= SoftwareTrianglesAtOnce)
            SendToDriver();
        if (isForShadows) {
            ++stats.shadowDrawCalls;
            stats.shadowTriangles += triangles;
        }
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glCullFace(GL_BACK);
    // The driver draws these while the main thread goes on to the particles and the canvas.
    if (sparesSoftware)
        SendToDriver();
}

void Renderer::State::SendToDriver() {
    glFlush();
    trianglesUnsent = 0;
}

const RenderTarget& Renderer::State::IconOf(const std::string& path, Pixels size) {
    size = glm::max(size, Pixels(1));
    const auto key = std::tuple(path, size.x, size.y);
    if (const auto found = icons.find(key); found != icons.end())
        return found->second;

    MeshPtr mesh = Models::LoadMesh(path);
    const Models::IconView view = Models::IconViewOf(path);
    // A recipe without shapes shows a clear picture.
    const bool isEmpty = mesh->indices.empty();
    if (isEmpty) {
        auto point = std::make_shared<Mesh>();
        point->bounds.Include({});
        mesh = point;
    }
    // The model turned as its recipe asks about the middle of its bounds, seen from in front and above.
    const Matrix model = glm::mat4_cast(AngleAxis(view.roll, World::Forward) * AngleAxis(view.yaw, World::Up)) *
                         glm::translate(Matrix(1), -mesh->bounds.Center());
    const Quaternion look = AngleAxis(view.pitch, World::Right);
    const float reach = glm::length(mesh->bounds.Size()) + 1;
    const Vector3 eye = look * World::Forward * -reach;
    const Matrix viewMatrix = glm::inverse(glm::translate(Matrix(1), eye) * glm::mat4_cast(look));

    // Fitted to the corners of the turned bounds, as seen.
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    float half = 1e-3f;
    float nearest = reach * 2;
    float farthest = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 at(corner & 1 ? mesh->bounds.max.x : mesh->bounds.min.x,
                         corner & 2 ? mesh->bounds.max.y : mesh->bounds.min.y,
                         corner & 4 ? mesh->bounds.max.z : mesh->bounds.min.z);
        const glm::vec4 seen = viewMatrix * model * glm::vec4(at, 1);
        half = std::max({half, std::abs(seen.x) / aspect, std::abs(seen.y)});
        nearest = std::min(nearest, seen.z);
        farthest = std::max(farthest, seen.z);
    }
    half *= IconMargin / std::max(view.zoom, 1e-3f);
    const Matrix projection =
        glm::orthoLH_NO(-half * aspect, half * aspect, -half, half, std::max(nearest - 1, 1e-3f), farthest + 1);
    const Matrix viewProjection = projection * viewMatrix;

    // Whoever asks, the canvas in the middle of painting among them, finds its framebuffer and viewport as it left
    // them.
    GLint framebuffer = 0;
    GLint viewport[4] = {};
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
    RenderTarget& target = icons.try_emplace(key, size, IconSamples).first->second;
    SetDrawingState();
    target.BindForDrawing();
    glClearColor(0, 0, 0, 0);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The light of a sunny island, whatever the scene's, from above the viewer's left shoulder.
    SetLighting({AmbientLight{}, Engine::Light().color, look * Normalized({-0.5f, 1, -0.7f}), eye,
                 look * World::Forward, false});
    Engine::DrawList list;
    list.instances.push_back({RowsOf(model), Colors::White, Colors::Black});
    list.draws.push_back({mesh, Shading::Lit, false, false, false, 0, 1});
    if (!isEmpty)
        Submit(list, false, viewProjection);
    target.Resolve();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    ++stats.iconsDrawn;
    Gl::Check("drawing an icon");
    return target;
}

Bitmap Renderer::CaptureIcon(const std::string& path, Pixels size) {
    return state->IconOf(path, size).Read();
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
