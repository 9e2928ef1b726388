// The meshes on the GPU, uploaded at their first draw and let go once no renderer has drawn them for a while.
#pragma once

#include "engine/render/Gl.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <map>

namespace Engine {

struct GpuMesh {
    std::weak_ptr<const Mesh> source;
    Gl::VertexArray vertexArray;
    Gl::Buffer vertices;
    Gl::Buffer indices;
    GLsizei indexCount = 0;
    std::uint64_t lastFrameDrawn = 0;
    // Whether any corner has gloss, and so a highlight and a rim to draw.
    bool isGlossy = false;
};

class MeshCache {
public:
    void BeginFrame() { ++frame; }
    // Leaves the vertex array bound.
    const GpuMesh& Get(const MeshPtr& mesh);
    void ForgetUnused();

private:
    std::map<const Mesh*, GpuMesh> meshes;
    std::uint64_t frame = 0;
};

// Points the instance attributes of the bound vertex array at the bound array buffer, from `offset` bytes on.
void BindInstanceAttributes(std::size_t offset);

} // namespace Engine
