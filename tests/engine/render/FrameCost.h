// Where a camera's frame goes, mesh by mesh, in the sun's pass and in the view: what the renderer would draw, worked
// out from the same lists it draws from. For tests that keep a scene within its drawing budget and say what to cut
// when it is not.
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/LiveComponents.h"
#include "engine/render/ShadowMap.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace Engine::Testing {

struct MeshCost {
    std::string name;
    int draws = 0;
    int instances = 0;
    int triangles = 0;
};

struct PassCost {
    int draws = 0;
    int triangles = 0;
    // Dearest first.
    std::vector<MeshCost> meshes;
};

struct FrameCost {
    PassCost shadows;
    PassCost view;

    // The dearest `count` meshes of each pass, one a line.
    std::string Describe(std::size_t count = 8) const {
        std::string text;
        for (const auto& [label, pass] : {std::pair("shadow map", &shadows), std::pair("view", &view)}) {
            text += fmt::format("{}: {} draws, {} triangles\n", label, pass->draws, pass->triangles);
            for (std::size_t index = 0; index < std::min(count, pass->meshes.size()); ++index) {
                const MeshCost& mesh = pass->meshes[index];
                text += fmt::format("  {:<28} {:>3} draws {:>5} instances {:>7} triangles\n", mesh.name, mesh.draws,
                                    mesh.instances, mesh.triangles);
            }
        }
        return text;
    }
};

namespace Detail {

// A mesh goes by the name of the first object that shows it.
inline std::map<const Mesh*, std::string> MeshNames() {
    std::map<const Mesh*, std::string> names;
    for (const MeshRenderer* renderer : LiveComponents::Renderers()) {
        names.try_emplace(renderer->Mesh().get(), renderer->Object().Name());
        if (const auto& caster = renderer->Mesh()->shadowCaster)
            names.try_emplace(caster.get(), renderer->Object().Name());
        if (const auto& caster = renderer->Mesh()->coarseShadowCaster)
            names.try_emplace(caster.get(), renderer->Object().Name() + " (coarse shadow)");
        if (const auto& middle = renderer->Mesh()->middle)
            names.try_emplace(middle.get(), renderer->Object().Name() + " (middle)");
        if (const auto& distant = renderer->Mesh()->distant)
            names.try_emplace(distant.get(), renderer->Object().Name() + " (distant)");
    }
    return names;
}

inline PassCost CostOf(const DrawList& list, const std::map<const Mesh*, std::string>& names) {
    PassCost pass;
    std::map<const Mesh*, MeshCost> byMesh;
    for (const Draw& draw : list.draws) {
        const int triangles = static_cast<int>(draw.mesh->indices.size() / 3) * draw.instanceCount;
        ++pass.draws;
        pass.triangles += triangles;
        MeshCost& cost = byMesh[draw.mesh.get()];
        const auto name = names.find(draw.mesh.get());
        cost.name = name != names.end() ? name->second : "?";
        ++cost.draws;
        cost.instances += draw.instanceCount;
        cost.triangles += triangles;
    }
    for (auto& [mesh, cost] : byMesh)
        pass.meshes.push_back(cost);
    std::ranges::sort(pass.meshes, std::greater<>(), &MeshCost::triangles);
    return pass;
}

} // namespace Detail

// Needs a current OpenGL context, for the shadow map the sun's view is fitted with. Billboards are left out.
inline FrameCost CostOfFrame(const Camera& camera, float aspect) {
    const auto names = Detail::MeshNames();
    FrameCost cost;
    const SceneObject& eye = camera.Object();
    if (const Light* sun = Light::Sun(); sun && sun->castsShadows) {
        ShadowMap map(ShadowMap::FullSize);
        map.Fit(map.FittingFor(camera, aspect, sun->Object().Forward()));
        View view{map.ViewProjection(), map.LightPosition(), sun->Object().Forward(), camera.settings.layers, true};
        view.receiverViewProjection = camera.ProjectionMatrix(aspect) * camera.ViewMatrix();
        view.receiverPosition = eye.Position();
        view.receiverForward = eye.Forward();
        view.receiverWidthShare = camera.WidthShare(aspect);
        cost.shadows = Detail::CostOf(Gather(view), names);
    }
    const Matrix viewProjection = camera.ProjectionMatrix(aspect) * camera.ViewMatrix();
    const bool drawsOutlines = eye.Get<OutlineRenderer>() && eye.Get<OutlineRenderer>()->IsLive();
    View view{viewProjection, eye.Position(), eye.Forward(), camera.settings.layers, false, drawsOutlines};
    view.widthShare = camera.WidthShare(aspect);
    cost.view = Detail::CostOf(Gather(view), names);
    return cost;
}

} // namespace Engine::Testing
