"""The shaved ice, and the bowl that stands in front of it where no spoonful can take it away."""
from art.dishes.shaved_ice import FRUIT_PLACES, ICES, PIVOTS, SYRUPS, bowls, fruits, peaks
from rigs.dishes.assembly import *

FLAKES = 9


def shaved_ice():
    rig = Assembly("shaved_ice")
    rig.bone("vessel", "stack")
    rig.slot("hollow", "vessel", "dish/shaved_ice/hollow")
    rig.layer("ice", ICES, PIVOTS["ice"])
    rig.layer("syrup", SYRUPS, (0, PIVOTS["syrup"][1] - PIVOTS["ice"][1]), "ice")
    rig.layer("peak", peaks(), (0, PIVOTS["peak"][1] - PIVOTS["ice"][1]), "ice")
    fruit = rig.pieces("fruit", fruits(), FRUIT_PLACES)
    rig.layer("bowl", bowls(), parent="vessel")
    rig.bottle("syrup", SYRUPS)
    rig.add_sparkles()

    rig.arrival("bowl", 0.7, 0.24, -70).drop("vessel", 260)
    snow = rig.arrival("ice", 1.2, 0.05, -140).scale("ice", (0.15, 0.5, 0), (0.5, 0.85, 0.5), (0.9, 0.97, 1.06),
                                                     (1.1, 1))
    snow.fade("ice", (0.15, 0), (0.25, 1))
    for index in range(FLAKES):
        flake = rig.part(f"flake{index}", "stack", at=((index * 4 % FLAKES - 4) * 30, -640), shows=None)
        rig.skin().put(flake, "dish/effect/flake")
        start = index * 0.07
        snow.switch(flake, (start, flake), (start + 0.3, None))
        snow.key(flake, "y", (start, 0), (start + 0.3, 440 - index * 20), ease="InQuad")
    rig.poured("syrup", [(0, -194), (-34, -184), (34, -184), (0, -194)], -160).scale("syrup", (0.2, 0), (0.9, 1),
                                                                                     ease="OutQuad")
    rig.scattered("fruit", fruit, -100)
    rig.dropped("peak", -200, "ice")
    return rig


def bowl():
    rig = Rig("shaved_ice_bowl")
    rig.part("bowl", at=(0, FLOOR))
    for name in bowls():
        rig.skin(f"bowl/bowl_{name}").put("bowl", f"dish/bowl_{name}")
    return rig


def rigs():
    yield shaved_ice()
    yield bowl()
