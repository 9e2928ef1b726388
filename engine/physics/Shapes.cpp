#include "engine/physics/Shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Engine {

namespace {

// How far a point lies outside the collider; negative inside. Nothing is inside a mesh.
float SignedDistance(const ColliderProxy& proxy, Vector3 point) {
    const Vector3 local = glm::inverse(proxy.rotation) * (point - proxy.position);
    switch (proxy.kind) {
    case ColliderShape::Sphere:
        return glm::length(local) - proxy.extent.x;
    case ColliderShape::Box: {
        const Vector3 beyond = glm::abs(local) - proxy.extent;
        const float outside = glm::length(glm::max(beyond, Vector3{}));
        const float inside = std::min(std::max({beyond.x, beyond.y, beyond.z}), 0.0f);
        return outside + inside;
    }
    case ColliderShape::Capsule: {
        const float along = std::clamp(local.y, -proxy.extent.y, proxy.extent.y);
        return glm::length(local - Vector3{0, along, 0}) - proxy.extent.x;
    }
    case ColliderShape::Mesh:
        break;
    }
    return std::numeric_limits<float>::infinity();
}

// Where a ray from outside a sphere at the origin first meets it, as a distance along the unit `direction`.
std::optional<float> RayMeetsSphere(Vector3 origin, Vector3 direction, float radius) {
    const float along = glm::dot(origin, direction);
    const float beyond = glm::dot(origin, origin) - radius * radius;
    const float discriminant = along * along - beyond;
    if (discriminant < 0)
        return std::nullopt;
    const float distance = -along - std::sqrt(discriminant);
    if (distance < 0)
        return std::nullopt;
    return distance;
}

// Pairs of spheres, capsules and boxes (a box only against a sphere) are worked out here rather than by Bullet's
// iterative tests: a snake's bones against fruit, heads and each other.

// A sphere or a capsule: all points within `radius` of a segment.
struct Segment {
    Vector3 from{};
    Vector3 to{};
    float radius = 0;
};

std::optional<Segment> AsSegment(const ColliderProxy& proxy) {
    switch (proxy.kind) {
    case ColliderShape::Sphere:
        return Segment{proxy.position, proxy.position, proxy.extent.x};
    case ColliderShape::Capsule: {
        const Vector3 half = proxy.rotation * Vector3{0, proxy.extent.y, 0};
        return Segment{proxy.position - half, proxy.position + half, proxy.extent.x};
    }
    default:
        return std::nullopt;
    }
}

// The nearest points of two segments.
std::pair<Vector3, Vector3> NearestPoints(const Segment& first, const Segment& second) {
    const Vector3 firstAlong = first.to - first.from;
    const Vector3 secondAlong = second.to - second.from;
    const Vector3 between = first.from - second.from;
    const float firstLength = glm::dot(firstAlong, firstAlong);
    const float secondLength = glm::dot(secondAlong, secondAlong);
    const float secondOnBetween = glm::dot(secondAlong, between);
    constexpr float Tiny = 1e-12f;
    float s = 0;
    float t = 0;
    if (firstLength <= Tiny && secondLength <= Tiny) {
        // Two points.
    } else if (firstLength <= Tiny) {
        t = std::clamp(secondOnBetween / secondLength, 0.0f, 1.0f);
    } else {
        const float firstOnBetween = glm::dot(firstAlong, between);
        if (secondLength <= Tiny) {
            s = std::clamp(-firstOnBetween / firstLength, 0.0f, 1.0f);
        } else {
            const float cross = glm::dot(firstAlong, secondAlong);
            const float denominator = firstLength * secondLength - cross * cross;
            s = denominator > Tiny
                    ? std::clamp((cross * secondOnBetween - firstOnBetween * secondLength) / denominator, 0.0f, 1.0f)
                    : 0.0f;
            t = (cross * s + secondOnBetween) / secondLength;
            if (t < 0) {
                t = 0;
                s = std::clamp(-firstOnBetween / firstLength, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((cross - firstOnBetween) / firstLength, 0.0f, 1.0f);
            }
        }
    }
    return {first.from + firstAlong * s, second.from + secondAlong * t};
}

Overlap SegmentsOverlap(const Segment& first, const Segment& second) {
    const auto [onFirst, onSecond] = NearestPoints(first, second);
    const Vector3 apart = onFirst - onSecond;
    const float distance = glm::length(apart);
    // Cores that meet push along up, as good a way as any.
    return {distance > 1e-6f ? apart / distance : World::Up, first.radius + second.radius - distance};
}

Overlap BoxAndSphereOverlap(const ColliderProxy& box, Vector3 centre, float radius) {
    const Vector3 local = glm::inverse(box.rotation) * (centre - box.position);
    const Vector3 nearest = glm::clamp(local, -box.extent, box.extent);
    const Vector3 outward = local - nearest;
    const float distance = glm::length(outward);
    if (distance > 1e-6f)
        return {box.rotation * (outward / distance), radius - distance};
    // The centre is inside: out through the nearest face.
    int axis = 0;
    float least = std::numeric_limits<float>::infinity();
    for (int each = 0; each < 3; ++each) {
        const float toFace = box.extent[each] - std::abs(local[each]);
        if (toFace < least) {
            least = toFace;
            axis = each;
        }
    }
    Vector3 normal{};
    normal[axis] = local[axis] < 0 ? -1.0f : 1.0f;
    return {box.rotation * normal, radius + least};
}

} // namespace

// A ray starts inside a collider when its origin is; a sphere when it already touches the collider.
bool StartsInside(const ColliderProxy& proxy, Vector3 origin, float radius) {
    const float distance = SignedDistance(proxy, origin);
    return radius > 0 ? distance <= radius : distance < 0;
}

// Rays against the simple shapes, worked out in the shape's own space. They are exact, and far cheaper than the
// iterative tests that Bullet runs on any convex shape.
std::optional<LocalHit> RayMeetsShape(const ColliderProxy& proxy, Vector3 origin, Vector3 direction) {
    const Vector3& extent = proxy.extent;
    switch (proxy.kind) {
    case ColliderShape::Sphere: {
        const auto distance = RayMeetsSphere(origin, direction, extent.x);
        if (!distance)
            return std::nullopt;
        return LocalHit{*distance, origin + direction * *distance};
    }
    case ColliderShape::Box: {
        float enter = -std::numeric_limits<float>::infinity();
        float leave = std::numeric_limits<float>::infinity();
        int enterAxis = -1;
        for (int axis = 0; axis < 3; ++axis) {
            if (std::abs(direction[axis]) < 1e-12f) {
                if (std::abs(origin[axis]) > extent[axis])
                    return std::nullopt;
                continue;
            }
            float near = (-extent[axis] - origin[axis]) / direction[axis];
            float far = (extent[axis] - origin[axis]) / direction[axis];
            if (near > far)
                std::swap(near, far);
            if (near > enter) {
                enter = near;
                enterAxis = axis;
            }
            leave = std::min(leave, far);
        }
        if (enterAxis < 0 || enter > leave || enter < 0)
            return std::nullopt;
        Vector3 normal{};
        normal[enterAxis] = direction[enterAxis] > 0 ? -1.0f : 1.0f;
        return LocalHit{enter, normal};
    }
    case ColliderShape::Capsule: {
        // The union of a tube and two balls: the ray enters it where it first enters one of them.
        std::optional<LocalHit> best;
        const auto offer = [&best](float distance, Vector3 normal) {
            if (!best || distance < best->distance)
                best = LocalHit{distance, normal};
        };
        const float across = direction.x * direction.x + direction.z * direction.z;
        if (across > 1e-12f) {
            const float along = origin.x * direction.x + origin.z * direction.z;
            const float beyond = origin.x * origin.x + origin.z * origin.z - extent.x * extent.x;
            const float discriminant = along * along - across * beyond;
            if (discriminant >= 0) {
                const float distance = (-along - std::sqrt(discriminant)) / across;
                const Vector3 point = origin + direction * distance;
                if (distance >= 0 && std::abs(point.y) <= extent.y)
                    offer(distance, {point.x, 0, point.z});
            }
        }
        for (const float end : {-extent.y, extent.y}) {
            const Vector3 centre{0, end, 0};
            if (const auto distance = RayMeetsSphere(origin - centre, direction, extent.x))
                offer(*distance, origin + direction * *distance - centre);
        }
        return best;
    }
    case ColliderShape::Mesh:
        break;
    }
    return std::nullopt;
}

// Empty when the pair is Bullet's to work out.
std::optional<Overlap> SimpleOverlap(const ColliderProxy& first, const ColliderProxy& second) {
    const auto firstSegment = AsSegment(first);
    const auto secondSegment = AsSegment(second);
    if (firstSegment && secondSegment)
        return SegmentsOverlap(*firstSegment, *secondSegment);
    const auto isSphere = [](const ColliderProxy& proxy) { return proxy.kind == ColliderShape::Sphere; };
    const auto isBox = [](const ColliderProxy& proxy) { return proxy.kind == ColliderShape::Box; };
    if (isBox(first) && isSphere(second)) {
        Overlap overlap = BoxAndSphereOverlap(first, second.position, second.extent.x);
        overlap.normal = -overlap.normal;
        return overlap;
    }
    if (isSphere(first) && isBox(second))
        return BoxAndSphereOverlap(second, first.position, first.extent.x);
    return std::nullopt;
}

bool IsSimplePair(const ColliderProxy& first, const ColliderProxy& second) {
    const auto kind = [](const ColliderProxy& proxy) {
        switch (proxy.kind) {
        case ColliderShape::Sphere:
            return 1;
        case ColliderShape::Capsule:
            return 2;
        case ColliderShape::Box:
            return 4;
        case ColliderShape::Mesh:
            break;
        }
        return 8;
    };
    const int both = kind(first) | kind(second);
    return both == 1 || both == 2 || both == 3 || both == 5;
}

} // namespace Engine
