"""The ice cream: built scoop by scoop, and licked away from the top."""
from art.dishes.ice_cream import CONES, DRIZZLES, SCOOPS, TOP, finishes, scoops
from rigs.dishes.assembly import *


def rigs():
    rig = Assembly("ice_cream")
    rig.layer("cone", CONES)
    for step, (middle, scale) in SCOOPS.items():
        rig.part(step, "stack", at=doubled(middle))
        rig.skin(f"{step}/none")
        for name in scoops():
            rig.skin(f"{step}/scoop_{name}").put(step, f"dish/scoop_{name}", scale=scale)
        rig.dropped(step, middle[1]).shake("stack", "rotation", 2.5, 2, start=0.27)
    last = SCOOPS["scoop3"][0]
    on_top = (TOP[0] - last[0], TOP[1] - last[1])
    rig.layer("drizzle", DRIZZLES, on_top, "scoop3")
    rig.layer("finish", finishes(), on_top, "scoop3")
    rig.bottle("drizzle", DRIZZLES)
    rig.add_sparkles()

    rig.dropped("cone", -80, None)
    rig.poured("drizzle", [(9, -222), (-15, -216), (33, -216), (9, -222)], -230).scale("drizzle", (0.2, 0), (0.9, 1))
    rig.dropped("finish", -260)

    rig.animation("Idle", 0.1)
    rig.animation("first_lick", 0.5).vanish("scoop3", 0, 0.3).squash("scoop2", 0.15)
    rig.animation("second_lick", 0.5).hold("scoop3", scale=0).vanish("scoop2", 0, 0.3).scale("scoop1", (0.1, 1),
                                                                                             (0.5, 0.92, 0.8))
    yield rig
