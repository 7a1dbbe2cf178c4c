"""What shows where a finger goes: the tutorial's hand, and the mark that every press leaves."""
from art.pen import GOLD, MINT, PINK, ring
from rigs.kit import *


def _tapping_hand(name, tap_name):
    """The origin is the point to press."""
    rig = Rig(name)
    rig.part("ripple", sprite="ui/ring", color=GOLD)
    rig.part("glove", sprite="ui/hand", rotate=-24)

    tap = rig.animation(tap_name, 1)
    tap.move("glove", (0, 16, 26), (0.35, 0, 0), (0.5, 0, 0), (1, 16, 26))
    tap.scale("glove", (0, 1.05), (0.35, 0.9), (0.5, 0.9), (1, 1.05))
    tap.scale("ripple", (0.35, 0.2, "OutCubic"), (0.95, 1.3))
    tap.fade("ripple", (0.33, 0), (0.37, 1), (0.6, 1), (0.95, 0))
    return rig


def guiding_hand():
    """Here "action_01" taps; "idle" holds the finger down, for a hand that is moved along."""
    rig = _tapping_hand("guiding_hand", "action_01")
    rig.animation("idle", 1).hold("glove", scale=0.92).oscillate("ripple", "scale", 0.08, around=0.62)
    return rig


def hand():
    """Here "idle" taps; "action_01" presses and drags to and fro."""
    rig = _tapping_hand("hand", "idle")
    drag = rig.animation("action_01", 1.2)
    for bone in ("glove", "ripple"):
        drag.oscillate(bone, "x", 70)
    drag.oscillate("glove", "rotation", 7, phase=0.25).hold("glove", scale=0.92)
    drag.oscillate("ripple", "scale", 0.08, 2, around=0.62)
    return rig


def tap_mark():
    rig = Rig("tap_mark")
    burst = rig.animation("animation", 0.4)
    rig.part("ripple", sprite="ui/ring")
    burst.scale("ripple", (0, 0.25, "OutCubic"), (0.4, 0.95)).fade("ripple", (0.1, 0.9), (0.38, 0))
    rig.part("paw", sprite="icon/paw", color=PINK, rotate=-14)
    burst.scale("paw", (0, 0.2, "OutBack"), (0.18, 0.6)).fade("paw", (0.2, 0.9), (0.4, 0))
    for index, (x, y) in enumerate(ring(5, 56, turn=20)):
        spark = rig.part(f"spark{index}", sprite="ui/sparkle", color=(GOLD, MINT, PINK)[index % 3])
        burst.move(spark, (0, x / 3, y / 3), (0.4, x, y), ease="OutCubic")
        burst.scale(spark, (0, 0.2), (0.15, 0.5), (0.4, 0))
    return rig


def rigs():
    yield hand()
    yield guiding_hand()
    yield tap_mark()
