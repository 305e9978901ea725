/*
 * Draws spheres, boxes and capsules lit pixel by pixel, from vertices kept in client memory. Each
 * mesh is built once, with a tangent frame at every vertex. A drawing then sets the positions
 * where the shape's size needs it, works out the light vectors on the CPU, enables the combiners
 * and sends the batches. Combiners and meshes share one optional, `resources`, which
 * init_bump_meshes() fills only on a card that supports them. The draw functions dereference it
 * unchecked, so bump_mapping() has to be true before they are called.
 */
#include "render/fixed/bump_mesh.h"

#include "base/format.h"
#include "render/fixed/bump_combiners.h"
#include "render/fixed/geometry.h"
#include "render/fixed/transforms.h"
#include "render/view.h"

#include <cmath>
#include <optional>
#include <span>
#include <vector>

namespace zv {

namespace {

constexpr int sphere_divisions = 20;
// The light leans toward the surface normal by this much, which keeps the outline from going black.
constexpr float normal_bias = 0.5f;

struct bump_vertex {
    shape_vertex shape;
    vec3 tangent;
    vec3 binormal;
    // In the frame of tangent, binormal and normal.
    vec3 light;
};

float absolute_sum(vec3 v) {
    return std::abs(v.x) + std::abs(v.y) + std::abs(v.z);
}

// A cross product with an axis vanishes where the normal lies along that axis, so the larger of
// two candidates becomes the tangent. At the pole {0, 0, 1} around_z is zero and around_y is {-1,
// 0, 0}, which wins.
bump_vertex on_curved_surface(const shape_vertex& vertex) {
    const vec3 around_z = cross(vertex.normal, {0, 0, 1});
    const vec3 around_y = cross(vertex.normal, {0, 1, 0});
    const vec3 tangent = (absolute_sum(around_z) > absolute_sum(around_y) ? around_z : around_y).normalized();
    return {vertex, tangent, cross(vertex.normal, tangent).normalized()};
}

// Box normals lie along an axis, so {1, 0, 0} serves every face but the two on x, where it would
// be parallel to the normal. Those take a tangent along z: {0, 0, -1} for +x. Both factors are
// perpendicular unit vectors, so the binormal needs no normalizing.
bump_vertex on_box_face(const shape_vertex& vertex) {
    const vec3 tangent = vertex.normal.x == 0 ? vec3{1, 0, 0} : vec3{0, 0, -vertex.normal.x};
    return {vertex, tangent, cross(tangent, vertex.normal)};
}

// The stride is a whole bump_vertex, so `first` has to point at a member of the first vertex in
// the array.
void set_coordinate_array(GLenum unit, int count, const float* first) {
    glClientActiveTexture(unit);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(count, GL_FLOAT, sizeof(bump_vertex), first);
}

// Equally long batches of one GL primitive, whose light vectors are worked out anew for each drawing.
class BumpMesh {
public:
    explicit BumpMesh(GLenum primitive) : primitive_(primitive) {}

    void addBatch(std::span<const shape_vertex> batch, bump_vertex (*with_frame)(const shape_vertex&)) {
        // Only the last length is kept, and draw() steps through all vertices by it. A batch of
        // another length would shift the start of its neighbours.
        batch_size_ = static_cast<GLsizei>(batch.size());
        for (const shape_vertex& vertex : batch) {
            vertices_.push_back(with_frame(vertex));
        }
    }

    void drawSphere(const primitive_pose& pose, float radius, bump_textures textures) {
        const matrix_scope model_view;
        // The vertices stay on the unit sphere. GL gets the radius here, and draw() gets it again
        // to bring the eye into the same unscaled coordinates.
        glScalef(radius, radius, radius);
        draw(pose, {radius, radius, radius}, textures);
    }

    void drawBox(const primitive_pose& pose, vec3 sides, bump_textures textures) {
        const auto corners = box_vertices(sides);
        for (std::size_t i = 0; i < corners.size(); ++i) {
            // Position is all that depends on the sides. box_vertices() keeps its order, so
            // normals, frames and texture coordinates still match.
            vertices_[i].shape.position = corners[i].position;
        }
        draw(pose, {1, 1, 1}, textures);
    }

    void drawCappedCylinder(const primitive_pose& pose, float length, float radius, bump_textures textures) {
        for (bump_vertex& vertex : vertices_) {
            // s tells the ends apart: it is at most 0.2 at the top and at least 0.8 at the bottom,
            // also after on_cap(). With length 2 and radius 0.5 the top pole comes to z = 0.5 + 1
            // = 1.5.
            const float end = vertex.shape.s < 0.5f ? 1 : -1;
            vertex.shape.position = vertex.shape.normal * radius + vec3{0, 0, end * length / 2};
        }
        draw(pose, {1, 1, 1}, textures);
    }

private:
    // `scale` is what the model-view matrix applies on top of the pose.
    void draw(const primitive_pose& pose, vec3 scale, bump_textures textures) {
        // This reads the vertex positions to aim the light, so they must be final by now.
        beginDraw(pose, scale, textures);
        for (GLint first = 0; first < std::ssize(vertices_); first += batch_size_) {
            glDrawArrays(primitive_, first, batch_size_);
        }
        endDraw();
    }

    // `eye` is in the mesh's own coordinates. Where the surface faces the eye, the light has 1 +
    // 0.5 = 1.5 along the normal; at the outline it still has 0.5 instead of 0.
    void aimLight(vec3 eye) {
        for (bump_vertex& vertex : vertices_) {
            const vec3 light = (eye - vertex.shape.position).normalized() + vertex.shape.normal * normal_bias;
            vertex.light = {dot(light, vertex.tangent), dot(light, vertex.binormal),
                            dot(light, vertex.shape.normal)};
        }
    }

    // Both use `resources`, which can only be declared once this class is complete, so their
    // bodies come after it.
    void beginDraw(const primitive_pose& pose, vec3 scale, bump_textures textures);
    static void endDraw();

    GLenum primitive_;
    GLsizei batch_size_ = 0;
    std::vector<bump_vertex> vertices_;
};

BumpMesh make_sphere_mesh() {
    BumpMesh mesh(GL_QUAD_STRIP);
    for (int band = 0; band < sphere_divisions; ++band) {
        mesh.addBatch(sphere_band(band, sphere_divisions), on_curved_surface);
    }
    return mesh;
}

BumpMesh make_box_mesh() {
    BumpMesh mesh(GL_QUADS);
    // These sides are placeholders, since drawBox() writes new positions before each drawing.
    mesh.addBatch(box_vertices({1, 1, 1}), on_box_face);
    return mesh;
}

// On this mesh the texture of a cap runs from the rim to the pole, the other way than on a plain capsule.
bump_vertex on_cap(const shape_vertex& vertex) {
    shape_vertex mirrored = vertex;
    const float middle_of_cap = vertex.s < 0.5f ? capsule_cap_share / 2 : 1 - capsule_cap_share / 2;
    // Mirrors s within its own cap. At the top the middle is 0.1, so the rim goes from 0.2 to 0
    // and the pole from 0 to 0.2.
    mirrored.s = 2 * middle_of_cap - vertex.s;
    return on_curved_surface(mirrored);
}

BumpMesh make_capsule_mesh() {
    BumpMesh mesh(GL_QUAD_STRIP);
    // The tube and the six cap bands have 26 vertices each, as the shared batch size demands.
    mesh.addBatch(capsule_tube(), on_curved_surface);
    for (const capsule_end end : {capsule_end::top, capsule_end::bottom}) {
        for (int band = 0; band < capsule_cap_bands; ++band) {
            mesh.addBatch(capsule_cap_band(end, band), on_cap);
        }
    }
    return mesh;
}

struct bump_resources {
    bump_combiners combiners;
    BumpMesh bump_sphere_mesh = make_sphere_mesh();
    BumpMesh bump_box_mesh = make_box_mesh();
    BumpMesh bump_capsule_mesh = make_capsule_mesh();
};

std::optional<bump_resources> resources;

void BumpMesh::beginDraw(const primitive_pose& pose, vec3 scale, bump_textures textures) {
    Matrix4 scaling;
    scaling.setScale(scale);
    // Vertices are scaled first and posed second, so the inverse of that product takes the eye
    // back to the mesh. For a sphere of radius 2 at the origin, an eye 10 away ends up 5 away.
    aimLight(body_matrix(pose.rotation, pose.position).multiply(scaling).inverse().transformPoint(view.eye));
    resources->combiners.enable(textures);

    const bump_vertex& first = vertices_.front();
    // Saves the array state that the lines below change; endDraw() pops it, so the two must stay
    // paired. The pointers lead straight into vertices_, which must not grow before the drawing is
    // done.
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, sizeof(bump_vertex), first.shape.position.data());
    set_coordinate_array(normal_map_unit, 2, &first.shape.s);
    set_coordinate_array(light_vector_unit, 3, first.light.data());
    set_coordinate_array(color_map_unit, 2, &first.shape.s);
}

void BumpMesh::endDraw() {
    glPopClientAttrib();
    resources->combiners.disable();
}

} // namespace

void init_bump_meshes() {
    if (bump_combiners::supported()) {
        resources = bump_resources{};
    } else {
        print_error("Extensions for bump mapping unsupported\n");
    }
}

void destroy_bump_meshes() {
    resources.reset();
}

bool bump_mapping() {
    return resources.has_value();
}

void draw_bump_sphere(const primitive_pose& pose, float radius, bump_textures textures) {
    resources->bump_sphere_mesh.drawSphere(pose, radius, textures);
}

void draw_bump_box(const primitive_pose& pose, vec3 sides, bump_textures textures) {
    resources->bump_box_mesh.drawBox(pose, sides, textures);
}

void draw_bump_capsule(const primitive_pose& pose, float length, float radius, bump_textures textures) {
    resources->bump_capsule_mesh.drawCappedCylinder(pose, length, radius, textures);
}

} // namespace zv
