"""The bubble tea's cup with its lid, sleeve and straw, and the machine that fills it."""
from art.tea.cups import CUPS, RIM
from art.tea.lids import LIDS
from art.tea.sheet import SLEEVE_AT, STRAW_AT, STRAW_TILT
from art.tea.sleeves import SLEEVES
from art.tea.straws import STRAWS
from rigs.kit import *

_POUR_STARTS = 0.75
_POUR_ENDS = 4.3
_GONE = 5.4


def tea():
    """A skin is one of each part: "cup/round_cup", "lid/none" and so on."""
    rig = Rig("tea")
    rig.part("cup")
    rig.part("straw", at=STRAW_AT, rotate=STRAW_TILT)
    rig.part("sleeve", at=SLEEVE_AT)
    rig.part("lid", at=(0, RIM))
    for name in CUPS:
        rig.skin(f"cup/{name}").put("cup", f"tea/front/{name}")
    for part, names in (("lid", LIDS), ("sleeve", SLEEVES), ("straw", STRAWS)):
        rig.skin(f"{part}/none")
        for name in names:
            rig.skin(f"{part}/{name}").put(part, f"tea/{part}/{name}")

    rig.animation("Lid_1", 0.6).drop("lid", 170).fade("lid", (0, 0), (0.1, 1)).event(0.27, "sound")
    rig.animation("Lid_2", 1.6).oscillate("lid", "scaleY", 0.015)
    plunge = rig.animation("Straw_1", 0.7).fade("straw", (0, 0), (0.1, 1)).event(0.3, "sound")
    plunge.move("straw", (0, 30, -210, "InBack"), (0.32, -3, 18), (0.5, 1, -8), (0.7, 0, 0))
    plunge.squash("lid", 0.3, 0.35, 0.06)
    rig.animation("Straw_2", 2).oscillate("straw", "rotation", 1.5)
    return rig


def machine():
    """The origin is the spout's tip while it pours. It comes down, pours and goes back up."""
    rig = Rig("tea_machine")
    rig.part("Water", sprite="tea/machine/stream", at=(0, -12))
    rig.part("pipe", sprite="tea/machine/pipe")
    rig.part("body", "pipe", "tea/machine/body")
    rig.slot("Tank", "body", "tea/machine/gauges")
    rig.slot("glass", "body", "tea/machine/glass")
    rig.slot("eyes", "body", "tea/machine/eyes")
    rig.skin().put("eyes", "tea/machine/happy_eyes", "happy")
    for name, side in (("left", -1), ("right", 1)):
        rig.bone(name, "body", (150 * side, -168), scale=(side, 1))
        rig.part(f"{name}_ear", name, "tea/machine/ear")

    pour = rig.animation("animation", _GONE)
    pour.key("pipe", "y", (0, -640, "OutBack"), (0.65, 0), (_POUR_ENDS + 0.5, 0, "InBack"), (_GONE, -640))
    pour.oscillate("body", "scaleX", 0.018, 9, start=_POUR_STARTS, end=_POUR_ENDS)
    pour.switch("eyes", (0, "eyes"), (_POUR_STARTS, "happy"), (_POUR_ENDS, "eyes"))
    for ear in ("left_ear", "right_ear"):
        pour.oscillate(ear, "rotation", 11, 9)
    pour.key("Water", "scaleY", (_POUR_STARTS, 0, "InQuad"), (1, 1))
    pour.oscillate("Water", "scaleX", 0.12, 14, start=_POUR_STARTS, end=_POUR_ENDS - 0.1)
    pour.key("Water", "scaleX", (_POUR_ENDS + 0.35, 0)).event(_POUR_STARTS, "pour")
    return rig


def rigs():
    yield tea()
    yield machine()
