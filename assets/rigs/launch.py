"""The moving parts of the launch picture."""
from art.covers.doodles import ORNAMENTS, SNACKS
from rigs.kit import *

SPOTS = ((-290, -560), (-110, -610), (110, -590), (296, -540), (-310, -190), (312, -170), (-440, -60), (440, -40),
         (-430, -400), (430, -380), (-200, -750), (210, -760))
ROUND = 6


def backdrop():
    """Rays and a drift of snacks, which change places from skin "1" to "4". Skin "5" is the Christmas one."""
    rig = Rig("launch_backdrop")
    rig.part("rays", sprite="ui/rays", at=(0, -60), scale=2.6, alpha=0.75)
    drift = rig.animation("animation", ROUND).rotate("rays", (0, 0), (ROUND, 30), ease="Linear")
    snacks = list(SNACKS)
    ornaments = list(ORNAMENTS)
    for index, spot in enumerate(SPOTS):
        slot = rig.part(f"doodle{index}", sprite=f"doodle/{snacks[index % len(snacks)]}", at=spot, scale=0.85)
        for skin in range(1, 5):
            snack = snacks[(index + skin - 1) % len(snacks)]
            rig.skin(str(skin)).put(slot, f"doodle/{snack}", rotate=10 * (-1) ** skin)
        rig.skin("5").put(slot, f"doodle/{ornaments[index % len(ornaments)]}")
        drift.oscillate(slot, "y", 12, 2, phase=index * 0.37).oscillate(slot, "rotation", 10, 3, phase=index * 0.21)
    return rig


def logo():
    """The name over a hopping bubble tea, whose flavour is the skin."""
    rig = Rig("logo")
    rig.part("name", sprite="launch/logo_normal", at=(0, -220))
    rig.part("shadow", sprite="ui/shadow", at=(0, 236))
    rig.bone("tea", at=(0, 232))
    rig.slot("tea", "tea", "launch/tea_1", at=(0, -132))
    for skin in "123":
        rig.skin(skin).put("tea", f"launch/tea_{skin}", at=(0, -132))
    hop = rig.animation("animation", 1).hop("tea", 50, 0, 0.55).squash("tea", 0.55, 0.45)
    hop.oscillate("name", "rotation", 1.5).scale("shadow", (0, 1), (0.27, 0.7), (0.55, 1))
    return rig


def rigs():
    yield backdrop()
    yield logo()
