/*
 * Copies a mesh's vertices and indices into GPU buffers when it is first asked for, and hands back
 * the same entry afterwards. Entries are keyed by the mesh's address and refer to it weakly, so
 * the cache keeps no mesh alive. Get stamps an entry with the current frame, and ForgetUnused
 * measures its age from that stamp. Upload lays out the vertex attributes once, but only switches
 * the instance attributes on: BindInstanceAttributes must point them at a buffer before a draw.
 */
#include "engine/render/MeshCache.h"

#include "engine/render/DrawList.h"
#include "engine/render/Shaders.h"

#include <algorithm>
#include <cstddef>

namespace Engine {

namespace {

// Frames in which a mesh is not drawn before it leaves the GPU: a few seconds.
constexpr std::uint64_t FramesKeptUnused = 300;

// With a buffer bound, OpenGL reads the pointer argument as a byte offset into that buffer.
const void* At(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);
}

GpuMesh Upload(const MeshPtr& mesh) {
    GpuMesh gpu{
        mesh, Gl::MakeVertexArray(), Gl::MakeBuffer(), Gl::MakeBuffer(), static_cast<GLsizei>(mesh->indices.size()), 0};
    gpu.isGlossy = std::ranges::any_of(mesh->vertices, [](const Vertex& vertex) { return vertex.gloss != 0; });
    glBindVertexArray(gpu.vertexArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->vertices.size() * sizeof(Vertex)),
                 mesh->vertices.data(), GL_STATIC_DRAW);
    // The vertex array records this binding, so it has to be bound already. The array buffer is
    // recorded by each glVertexAttribPointer instead.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(std::uint32_t)),
                 mesh->indices.data(), GL_STATIC_DRAW);

    constexpr auto Stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(Shaders::Position);
    glVertexAttribPointer(Shaders::Position, 3, GL_FLOAT, GL_FALSE, Stride, At(offsetof(Vertex, position)));
    glEnableVertexAttribArray(Shaders::Normal);
    glVertexAttribPointer(Shaders::Normal, 3, GL_FLOAT, GL_FALSE, Stride, At(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(Shaders::VertexColor);
    glVertexAttribPointer(Shaders::VertexColor, 4, GL_FLOAT, GL_FALSE, Stride, At(offsetof(Vertex, color)));
    glEnableVertexAttribArray(Shaders::Gloss);
    glVertexAttribPointer(Shaders::Gloss, 1, GL_FLOAT, GL_FALSE, Stride, At(offsetof(Vertex, gloss)));
    // Relies on the instance attributes having consecutive locations, from the first row to the
    // emission.
    for (unsigned attribute = Shaders::InstanceRow0; attribute <= Shaders::InstanceEmission; ++attribute) {
        glEnableVertexAttribArray(attribute);
        // Advances once per instance rather than once per vertex.
        glVertexAttribDivisor(attribute, 1);
    }
    return gpu;
}

} // namespace

const GpuMesh& MeshCache::Get(const MeshPtr& mesh) {
    auto found = meshes.find(mesh.get());
    // The same address may now hold another mesh, once the first is gone.
    if (found != meshes.end() && found->second.source.lock() != mesh) {
        // Erasing the entry also deletes its vertex array and buffers through their handles.
        meshes.erase(found);
        found = meshes.end();
    }
    if (found == meshes.end())
        found = meshes.emplace(mesh.get(), Upload(mesh)).first;
    found->second.lastFrameDrawn = frame;
    return found->second;
}

void MeshCache::ForgetUnused() {
    // A mesh last drawn in frame 10 stays through frame 310 and goes at 311; one that no longer
    // exists goes at once.
    std::erase_if(meshes, [this](const auto& entry) {
        return entry.second.source.expired() || frame - entry.second.lastFrameDrawn > FramesKeptUnused;
    });
}

// The offset picks the first instance of a draw: 5 * sizeof(Instance) makes the draw's instance 0
// read the sixth record.
void BindInstanceAttributes(std::size_t offset) {
    constexpr auto Stride = static_cast<GLsizei>(sizeof(Instance));
    for (int row = 0; row < 3; ++row)
        glVertexAttribPointer(Shaders::InstanceRow0 + row, 4, GL_FLOAT, GL_FALSE, Stride,
                              At(offset + offsetof(Instance, rows) + row * sizeof(glm::vec4)));
    glVertexAttribPointer(Shaders::InstanceColor, 4, GL_FLOAT, GL_FALSE, Stride,
                          At(offset + offsetof(Instance, color)));
    glVertexAttribPointer(Shaders::InstanceEmission, 4, GL_FLOAT, GL_FALSE, Stride,
                          At(offset + offsetof(Instance, emission)));
}

} // namespace Engine
