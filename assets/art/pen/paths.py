"""Builders of SVG path text. Those that read a path understand absolute M, L, Q and C."""
import math
import re

_CIRCLE_HANDLE = 0.5523
_POINTS_OF_COMMAND = {"L": 1, "Q": 2, "C": 3}


def _text(*points):
    return " ".join(f"{x:.2f},{y:.2f}" for x, y in points)


def between(start, end, amount=0.5):
    """The point `amount` of the way from start to end."""
    return start[0] + (end[0] - start[0]) * amount, start[1] + (end[1] - start[1]) * amount


def _segments(path):
    """Each line or curve of the path as its control points, both ends included."""
    segments = []
    for command, arguments in re.findall(r"([A-Za-df-z])([^A-Za-df-z]*)", path):
        if command not in "MLQCZ":
            raise ValueError(f'only M, L, Q and C can be followed, not "{command}" in "{path[:40]}"')
        numbers = [float(number) for number in re.findall(r"-?(?:\d+\.?\d*|\.\d+)(?:e[-+]?\d+)?", arguments)]
        points = list(zip(numbers[::2], numbers[1::2]))
        if command == "M":
            position = points.pop(0)
        count = _POINTS_OF_COMMAND.get(command, 1)
        for index in range(0, len(points), count):
            segments.append([position] + points[index:index + count])
            position = segments[-1][-1]
    return segments


def points_along(path, steps=14):
    """Points on the path, `steps` to each of its curves."""
    points = []
    for segment in _segments(path):
        for step in range(1 if points else 0, steps + 1):
            controls = segment
            while len(controls) > 1:
                controls = [between(a, b, step / steps) for a, b in zip(controls, controls[1:])]
            points.append(controls[0])
    return points


def symmetric(half):
    """Closes a path that starts and ends on x = 0 with its own mirror image."""
    path = half
    for segment in reversed(_segments(half)):
        path += " " + "LQC"[len(segment) - 2] + _text(*((-x, y) for x, y in segment[-2::-1]))
    return path + "Z"


def tapered(path, width, tip=0.35):
    """The contour of a brush stroke along the path: `width` in the middle, `tip` of that at both ends."""
    points = points_along(path)
    last = len(points) - 1
    left = []
    right = []
    for index, (x, y) in enumerate(points):
        before = points[max(index - 1, 0)]
        after = points[min(index + 1, last)]
        reach = width / 2 * (tip + (1 - tip) * math.sin(math.pi * index / last)) / (math.dist(before, after) or 1)
        across = (before[1] - after[1]) * reach
        down = (after[0] - before[0]) * reach
        left.append((x + across, y + down))
        right.append((x - across, y - down))
    cap = f"A{width * tip / 2:.2f},{width * tip / 2:.2f} 0 0 0"
    return f"M{_text(*left)} {cap} {_text(right[-1])} L{_text(*right[-2::-1])} {cap} {_text(left[0])}Z"


def oval(x, y, radius, radius_y=None, squareness=_CIRCLE_HANDLE):
    """An ellipse around a centre; a `squareness` towards 1 fills its corners out."""
    radius_y = radius if radius_y is None else radius_y
    left, right, top, bottom = x - radius, x + radius, y - radius_y, y + radius_y
    across = radius * squareness
    down = radius_y * squareness
    return (f"M{_text((left, y))} C{_text((left, y - down), (x - across, top), (x, top))}"
            f" C{_text((x + across, top), (right, y - down), (right, y))}"
            f" C{_text((right, y + down), (x + across, bottom), (x, bottom))}"
            f" C{_text((x - across, bottom), (left, y + down), (left, y))}Z")


def box(left, top, width, height, radius=0, bulge=0):
    """A rounded box whose sides bulge like a cushion's."""
    right = left + width
    bottom = top + height
    middle_x = left + width / 2
    middle_y = top + height / 2
    handle = radius * 0.4
    side = bulge / 2 if height > 2.4 * radius else 0
    # The corners leave each side in the direction that its bulge arrives in, so the contour has no kinks.
    dip = min(handle, bulge * (radius - handle) / max(width / 2 - radius, 1))
    lean = min(handle, side * (radius - handle) / max(height / 2 - radius, 1))
    return (f"M{_text((left + radius, top))} Q{_text((middle_x, top - bulge), (right - radius, top))}"
            f" C{_text((right - handle, top + dip), (right - lean, top + handle), (right, top + radius))}"
            f" Q{_text((right + side, middle_y), (right, bottom - radius))}"
            f" C{_text((right - lean, bottom - handle), (right - handle, bottom - dip), (right - radius, bottom))}"
            f" Q{_text((middle_x, bottom + bulge), (left + radius, bottom))}"
            f" C{_text((left + handle, bottom - dip), (left + lean, bottom - handle), (left, bottom - radius))}"
            f" Q{_text((left - side, middle_y), (left, top + radius))}"
            f" C{_text((left + lean, top + handle), (left + handle, top + dip), (left + radius, top))}Z")


def polygon(points, rounding=0):
    """Straight sides through the points; `rounding` is the share of each side, up to 0.5, that a corner takes."""
    points = list(points)
    if not rounding:
        return f"M{_text(*points)}Z"
    corners = (f"{_text(between(corner, before, rounding))} Q{_text(corner, between(corner, after, rounding))}"
               for before, corner, after in zip(points[-1:] + points, points, points[1:] + points[:1]))
    return "M" + " L".join(corners) + "Z"


def smooth(points, closed=True):
    """A flowing curve through the points."""
    points = list(points)
    padded = points[-1:] + points + points[:2] if closed else points[:1] + points + points[-1:]
    path = f"M{_text(points[0])}"
    for before, start, end, after in zip(padded, padded[1:], padded[2:], padded[3:]):
        leaving = (start[0] + (end[0] - before[0]) / 6, start[1] + (end[1] - before[1]) / 6)
        arriving = (end[0] - (after[0] - start[0]) / 6, end[1] - (after[1] - start[1]) / 6)
        path += f" C{_text(leaving, arriving, end)}"
    return path + ("Z" if closed else "")


def puff(points, flatness=0.6):
    """A cloud of arcs through points given clockwise; a `flatness` of 0.5 makes half circles."""
    points = list(points)
    path = f"M{_text(points[0])}"
    for start, end in zip(points, points[1:] + points[:1]):
        radius = math.dist(start, end) * flatness
        path += f" A{radius:.2f},{radius:.2f} 0 0 1 {_text(end)}"
    return path + "Z"


def ring(count, radius, radius_y=None, x=0, y=0, turn=0):
    """Points around an ellipse, clockwise from `turn` degrees past the top."""
    radius_y = radius if radius_y is None else radius_y
    angles = (math.radians(turn + 360 * index / count) for index in range(count))
    return [(x + radius * math.sin(angle), y - radius_y * math.cos(angle)) for angle in angles]
