"""Convex polygons for colliders."""

MOST_CORNERS = 8


def _turn(before, corner, after):
    """Twice the triangle's area: positive when the way through the corner turns anticlockwise, y up."""
    return (corner[0] - before[0]) * (after[1] - before[1]) - (corner[1] - before[1]) * (after[0] - before[0])


def convex_hull(points):
    """Anticlockwise, y up."""
    points = sorted(set(points))
    hull = []
    for sweep in (points, points[::-1]):
        half = []
        for point in sweep:
            while len(half) > 1 and _turn(half[-2], half[-1], point) <= 0:
                half.pop()
            half.append(point)
        hull += half[:-1]
    return hull


def collider(points):
    """The hull of the points, less the corners that add the least area."""
    hull = convex_hull(points)
    while len(hull) > MOST_CORNERS:
        del hull[min(range(len(hull)), key=lambda at: _turn(hull[at - 1], hull[at], hull[(at + 1) % len(hull)]))]
    return [[round(x, 2), round(y, 2)] for x, y in hull]
