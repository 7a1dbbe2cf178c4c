"""The bonus dishes. The skin "bento/2" is the bento after two bites."""
from art.show.bonus_dishes import DISHES
from rigs.kit import *

WISPS = (-48, 4, 52)


def bonus_dish(name, dish):
    rig = Rig(name)
    rig.part("back", sprite=f"bonus/{name}_back")
    for index in dish.stacking:
        _, x, y, turn = dish.morsels[index]
        rig.part(f"morsel{index}", "back", at=(x, y), rotate=turn)
    rig.part("front", "back", f"bonus/{name}_front")
    for index, x in enumerate(WISPS):
        rig.part(f"steam{index}", at=(x, -150))

    for bites in range(len(dish.morsels) + 1):
        skin = rig.skin(f"{name}/{bites}")
        for index in range(bites, len(dish.morsels)):
            skin.put(f"morsel{index}", f"bonus/{dish.morsels[index][0]}")
        for index in range(min(len(WISPS), len(dish.morsels) - bites)):
            skin.put(f"steam{index}", "bonus/steam")

    idle = rig.animation("Idle", 3)
    for index in range(len(WISPS)):
        start = index * 0.6
        idle.key(f"steam{index}", "y", (start, 16), (start + 1.7, -26), ease="Linear")
        idle.fade(f"steam{index}", (start, 0), (start + 0.7, 1), (start + 1.7, 0))
    for index in range(len(dish.morsels)):
        idle.hop(f"morsel{index}", 5, start=index * 0.08, length=0.3)
    return rig


def rigs():
    for name, dish in DISHES.items():
        yield bonus_dish(name, dish)
