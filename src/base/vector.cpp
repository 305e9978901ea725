/*
 * Holds two helpers for points: a distance with a dead zone, where 4.9 gives 0 and 5 stays 5, and
 * a turn that keeps z.
 */
#include "base/vector.h"

namespace zv {

double vec_distance_min5(dvec3 a, dvec3 b) {
    constexpr double dead_zone = 5;
    const double distance = vec_distance(a, b);
    return distance < dead_zone ? 0 : distance;
}

dvec3 rotate_point_about_z(dvec3 centre, dvec3 point, double angle) {
    const dvec3 arm = point - centre;
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    return {centre.x + arm.x * cosine - arm.y * sine, centre.y + arm.x * sine + arm.y * cosine, point.z};
}

} // namespace zv
