"""Poses a baked rig at a moment, as the game would, for the preview."""
import math

_BACK = 1.70158
_CURVES = {"Sine": lambda time: 1 - math.cos(time * math.pi / 2),
           "Quad": lambda time: time ** 2,
           "Cubic": lambda time: time ** 3,
           "Quint": lambda time: time ** 5,
           "Back": lambda time: time ** 2 * ((_BACK + 1) * time - _BACK)}
# Where each arc of a bounce ends, where it peaks, and the value at that peak.
_BOUNCES = ((1, 0, 0), (2, 1.5, 0.75), (2.5, 2.25, 0.9375), (math.inf, 2.625, 0.984375))
_POSE = ("x", "y", "rotation", "scaleX", "scaleY")


def _eased(ease, time):
    if ease in ("Linear", "Step"):
        return time if ease == "Linear" else 0
    if ease == "OutElastic":
        return 1 + 2 ** (-10 * time) * math.sin((time * 10 - 0.75) * math.tau / 3)
    if ease == "OutBounce":
        return next((time * 2.75 - peak) ** 2 + value for end, peak, value in _BOUNCES if time * 2.75 < end)
    curve = _CURVES[ease.removeprefix("In").removeprefix("Out")]
    if ease.startswith("InOut"):
        return curve(2 * time) / 2 if time < 0.5 else 1 - curve(2 - 2 * time) / 2
    return curve(time) if ease.startswith("In") else 1 - curve(1 - time)


def _sample(keys, time):
    for (start, value, ease), (end, target, _) in zip(keys, keys[1:]):
        if time < end:
            return value + (target - value) * _eased(ease, max(0, time - start) / (end - start))
    return keys[-1][1]


def _within(parent, pose):
    """The pose under a parent. A placement is its x axis, its y axis and its origin, as complex numbers."""
    x, y, rotation, across, down = pose
    turn = complex(math.cos(math.radians(rotation)), math.sin(math.radians(rotation)))
    axis_x, axis_y, offset = (parent[0] * vector.real + parent[1] * vector.imag
                              for vector in (turn * across, turn * down * 1j, complex(x, y)))
    return axis_x, axis_y, parent[2] + offset


def _pieces(rig, skins):
    pieces = {}
    for name in skins:
        pieces |= _pieces(rig, rig["skins"][name]["includes"])
        pieces |= {(piece["slot"], piece["key"]): piece for piece in rig["skins"][name]["pieces"]}
    return pieces


def posed(rig, skins, animation, time):
    """Yields (sprite, placement, colour) back to front, y up."""
    poses = [list(bone["pose"]) for bone in rig["bones"]]
    colors = [list(slot["color"]) for slot in rig["slots"]]
    shown = [slot["shows"] for slot in rig["slots"]]
    for track in animation["tracks"]:
        value = _sample(track["keys"], time)
        if track["property"] == "alpha":
            colors[track["target"]][3] *= value
        elif track["property"].startswith("scale"):
            poses[track["target"]][_POSE.index(track["property"])] *= value
        else:
            poses[track["target"]][_POSE.index(track["property"])] += value
    for switch in animation["switches"]:
        for start, key in switch["keys"]:
            if start <= time:
                shown[switch["slot"]] = key

    placements = {-1: (1 + 0j, 1j, 0j)}
    for index, bone in enumerate(rig["bones"]):
        placements[index] = _within(placements[bone["parent"]], poses[index])
    pieces = _pieces(rig, ["default", *skins])
    for index, slot in enumerate(rig["slots"]):
        if piece := pieces.get((index, shown[index])):
            yield piece["sprite"], _within(placements[slot["bone"]], piece["pose"]), colors[index]
