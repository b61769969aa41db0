/*
 * Cuts an outline into convex pieces in stages, each relying on the one before. Repeated and
 * straight corners are dropped, then outlines that touch themselves or have no area are refused,
 * and clockwise ones are reversed. Ear clipping makes triangles of indices into the cleaned
 * corners, and merging joins those across shared edges. The work is done in double precision and
 * turned back into floats only when the pieces are written out.
 */
#include "engine/physics/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>

namespace vk {
namespace {

struct P {
    double x, y;
};

// Positive when o, a, b turn left, negative when they turn right, zero when they lie in one line;
// the size is twice the triangle's area.
double cross(P o, P a, P b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

/// Corners whose turn is smaller than this fraction of the edge lengths count as straight.
constexpr double kStraight = 1e-9;

bool isStraight(P a, P b, P c) {
    double lab = std::hypot(b.x - a.x, b.y - a.y), lbc = std::hypot(c.x - b.x, c.y - b.y);
    // Scaling by both lengths makes this a test of the angle, whatever the outline's size. A
    // zero-length edge counts as straight, and so does an edge that doubles back on itself.
    return std::abs(cross(a, b, c)) <= kStraight * lab * lbc;
}

/// Drops repeated corners and corners on a straight line; the outline stays in order.
std::vector<P> clean(std::span<const Vec2> outline, double tolerance) {
    std::vector<P> pts;
    for (Vec2 v : outline) {
        P p{v.x, v.y};
        if (!pts.empty() && std::hypot(p.x - pts.back().x, p.y - pts.back().y) <= tolerance) continue;
        pts.push_back(p);
    }
    // The outline is closed, so trailing corners that repeat the first one go too.
    while (pts.size() > 1 && std::hypot(pts.front().x - pts.back().x, pts.front().y - pts.back().y) <= tolerance)
        pts.pop_back();
    // Erasing a corner gives its neighbours a new angle and makes the inner loop skip the next
    // corner, so passes repeat until one removes nothing.
    for (bool changed = true; changed && pts.size() >= 3;) {
        changed = false;
        for (std::size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
            std::size_t n = pts.size();
            if (isStraight(pts[(i + n - 1) % n], pts[i], pts[(i + 1) % n])) {
                pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
            }
        }
    }
    return pts;
}

// Twice the signed area: the square (0,0), (1,0), (1,1), (0,1) gives 2, and the reverse order
// gives -2.
double area2(const std::vector<P>& pts) {
    double a = 0;
    for (std::size_t i = 0, n = pts.size(); i < n; ++i) {
        const P& p = pts[i];
        const P& q = pts[(i + 1) % n];
        a += p.x * q.y - q.x * p.y;
    }
    return a;
}

bool segmentsTouch(P a, P b, P c, P d) {
    auto side = [](P o, P p, P q) {
        double v = cross(o, p, q);
        return (v > 0) - (v < 0);
    };
    auto within = [](P o, P p, P q) {  // q on segment o-p, given collinear
        return std::min(o.x, p.x) <= q.x && q.x <= std::max(o.x, p.x) && std::min(o.y, p.y) <= q.y &&
               q.y <= std::max(o.y, p.y);
    };
    int d1 = side(a, b, c), d2 = side(a, b, d), d3 = side(c, d, a), d4 = side(c, d, b);
    // A true crossing: each segment's ends lie on opposite sides of the other. A zero side means
    // an end on the other's line, which counts only if it lies within that segment.
    if (d1 * d2 < 0 && d3 * d4 < 0) return true;
    return (d1 == 0 && within(a, b, c)) || (d2 == 0 && within(a, b, d)) || (d3 == 0 && within(c, d, a)) ||
           (d4 == 0 && within(c, d, b));
}

/// True when two edges that are not neighbours meet: the outline is not simple.
bool selfIntersects(const std::vector<P>& pts) {
    std::size_t n = pts.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            // Neighbouring edges share a corner and would count as touching; the first and last
            // edges are neighbours too.
            if (j == i + 1 || (i == 0 && j == n - 1)) continue;
            if (segmentsTouch(pts[i], pts[(i + 1) % n], pts[j], pts[(j + 1) % n])) return true;
        }
    return false;
}

// Expects a counter-clockwise triangle. Its border counts as inside, so a corner lying on the cut
// line also prevents an ear.
bool insideTriangle(P p, P a, P b, P c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

/// Ear clipping of a simple counter-clockwise polygon into triangles of corner indices.
std::vector<std::vector<int>> triangulate(const std::vector<P>& pts) {
    std::vector<int> ring(pts.size());
    for (std::size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
    std::vector<std::vector<int>> triangles;
    // Each cut removes one corner, so n corners end as n - 2 triangles. For a square the first cut
    // is {3, 0, 1}, which leaves {1, 2, 3}.
    while (ring.size() > 3) {
        std::size_t n = ring.size();
        bool clipped = false;
        for (std::size_t i = 0; i < n && !clipped; ++i) {
            int a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
            if (cross(pts[a], pts[b], pts[c]) <= 0) continue;  // a reflex corner is no ear
            bool empty = true;
            for (int k : ring)
                if (k != a && k != b && k != c && insideTriangle(pts[k], pts[a], pts[b], pts[c])) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            triangles.push_back({a, b, c});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) return {};  // only for outlines that are not simple
    }
    triangles.push_back(ring);
    return triangles;
}

// Straight corners are allowed here, since merging two pieces can put a corner in the middle of a
// straight side.
bool isConvex(const std::vector<int>& piece, const std::vector<P>& pts) {
    for (std::size_t i = 0, n = piece.size(); i < n; ++i)
        if (cross(pts[piece[(i + n - 1) % n]], pts[piece[i]], pts[piece[(i + 1) % n]]) < 0) return false;
    return true;
}

/// Joins `p` and `q` across their shared edge, if they have one.
bool joinAcrossSharedEdge(const std::vector<int>& p, const std::vector<int>& q, std::vector<int>& joined) {
    for (std::size_t i = 0, np = p.size(); i < np; ++i) {
        int u = p[i], v = p[(i + 1) % np];
        for (std::size_t j = 0, nq = q.size(); j < nq; ++j) {
            // Both pieces run counter-clockwise, so a shared edge appears as u, v in one and v, u
            // in the other.
            if (q[j] != v || q[(j + 1) % nq] != u) continue;
            joined.clear();
            // With p = {3, 0, 1} and q = {1, 2, 3} the shared edge is 1-3: p gives 3, 0, 1, then q
            // adds 2, for the outline {3, 0, 1, 2}.
            for (std::size_t k = 0; k < np; ++k) joined.push_back(p[(i + 1 + k) % np]);      // v … u
            for (std::size_t k = 2; k < nq; ++k) joined.push_back(q[(j + k) % nq]);           // after u … before v
            return true;
        }
    }
    return false;
}

/// Greedily merges neighbouring pieces while the union stays convex and small enough.
void mergePieces(std::vector<std::vector<int>>& pieces, const std::vector<P>& pts, std::size_t maxVertices) {
    std::vector<int> joined;
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t a = 0; a < pieces.size() && !merged; ++a)
            for (std::size_t b = a + 1; b < pieces.size() && !merged; ++b) {
                // The two shared corners are counted once: two triangles make 3 + 3 - 2 = 4
                // corners.
                if (pieces[a].size() + pieces[b].size() - 2 > maxVertices) continue;
                if (!joinAcrossSharedEdge(pieces[a], pieces[b], joined) || !isConvex(joined, pts)) continue;
                pieces[a] = joined;
                // b is above a, so erasing it leaves a's index valid. The search then starts
                // afresh, because the larger piece may have new neighbours to join.
                pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(b));
                merged = true;
            }
    }
}

}  // namespace

// The products are taken in double, so that large float coordinates do not cancel to noise. An
// empty polygon gives 0.
double doubleSignedArea(std::span<const Vec2> polygon) {
    double a = 0;
    for (std::size_t i = 0, n = polygon.size(); i < n; ++i) {
        Vec2 p = polygon[i], q = polygon[(i + 1) % n];
        a += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    return a;
}

bool decomposeConvex(std::span<const Vec2> outline, int maxVertices, std::vector<std::vector<Vec2>>& pieces,
                     std::string& error) {
    // Filled only once every check has passed, so a failure leaves it empty.
    pieces.clear();
    double extent = 0;
    for (Vec2 v : outline) extent = std::max({extent, std::abs(double{v.x}), std::abs(double{v.y})});
    // The tolerance grows with the coordinates, as float rounding does: corners up to 1000 units
    // out merge within 0.0001.
    std::vector<P> pts = clean(outline, 1e-7 * std::max(extent, 1.0));
    if (pts.size() < 3) {
        error = "an outline needs at least three corners that are not in one line";
        return false;
    }
    if (selfIntersects(pts)) {
        error = "the outline's edges cross or touch";
        return false;
    }
    double area = area2(pts);
    if (std::abs(area) <= 1e-12 * std::max(extent * extent, 1.0)) {
        error = "the outline has no area";
        return false;
    }
    // The ear and convexity tests take a left turn as convex, so the corners must run
    // counter-clockwise from here on.
    if (area < 0) std::reverse(pts.begin(), pts.end());
    std::vector<std::vector<int>> parts = triangulate(pts);
    if (parts.empty()) {
        error = "the outline cannot be split into convex pieces";
        return false;
    }
    // A triangle is the smallest piece there is, so a lower limit is raised to 3.
    mergePieces(parts, pts, static_cast<std::size_t>(std::max(maxVertices, 3)));
    for (const auto& part : parts) {
        std::vector<Vec2>& piece = pieces.emplace_back();
        for (int i : part) piece.push_back({static_cast<float>(pts[i].x), static_cast<float>(pts[i].y)});
    }
    return true;
}

}  // namespace vk
