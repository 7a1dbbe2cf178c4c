"""What moves in the everyday mart: its foods, its door, the popcorn in its case, and the till."""
from art.marts.everyday_checkout import DOOR_WIDTH
from art.marts.everyday_foods import FOODS, MART
from rigs.kit import *
from rigs.marts.grocery import food_rig


def _door():
    """The leaves slide apart, and the view walks in between them."""
    rig = Rig("mart_door")
    rig.bone("front", at=(0, 120))
    rig.part("left", "front", "mart/door", at=(0, -120), scale=(-1, 1))
    rig.part("right", "front", "mart/door", at=(0, -120))
    rig.part("facade", "front", "mart/facade", at=(0, -120))
    opening = rig.animation("animation", 1.7)
    for leaf, side in (("left", -1), ("right", 1)):
        opening.key(leaf, "x", (0.15, 0), (0.9, side * DOOR_WIDTH)).switch(leaf, (0.9, None))
    opening.scale("front", (0.8, 1, "InQuad"), (1.7, 3.2)).fade("facade", (1.45, 1), (1.7, 0))
    return rig


def _popping():
    rig = Rig("mart_popping")
    popping = rig.animation("pop", 1.6)
    for index, (x, height) in enumerate(((-116, 150), (104, 190), (-92, 200), (124, 120), (-126, 90), (88, 140))):
        kernel = rig.part(f"kernel{index}", sprite="mart/kernel", at=(x, -6))
        start = index * 0.18
        popping.hop(kernel, height, start, 0.7).rotate(kernel, (start, 0), (start + 0.7, 360), ease="Linear")
    return rig


def _till():
    """Coins drop into the till, its drawer springs out, and the receipt is stamped."""
    rig = Rig("mart_till")
    paying = rig.animation("pay", 1.9)
    for index, x in enumerate((-70, 40, -20, 76)):
        coin = rig.part(f"coin{index}", sprite="ui/coin", at=(x, 20))
        start = 0.25 + index * 0.12
        paying.pop(coin, start, 0.15).move(coin, (start, x, -340, "InQuad"), (start + 0.4, -x / 2, 0))
    rig.part("till", sprite="mart/till")
    rig.part("drawer", "till", "mart/drawer")
    rig.part("stamp", sprite="mart/paid_stamp", at=(190, -770), rotate=-10)
    paying.pop("till").squash("till", 1.0).event(1.0, "paid")
    paying.key("drawer", "y", (1.0, 0, "OutBack"), (1.2, 26)).scale("drawer", (1.0, 1, "OutBack"), (1.2, 1.1))
    paying.fade("stamp", (1.0, 0), (1.1, 1)).scale("stamp", (1.0, 2.4, "InQuad"), (1.2, 0.92, "OutBack"), (1.4, 1))
    return rig


def rigs():
    yield from (food_rig("mart_food", MART, FOODS), _door(), _popping(), _till())
