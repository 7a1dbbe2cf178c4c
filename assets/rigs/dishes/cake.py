"""The cake as it is decorated, and the quarter that is carried to the dog."""
import math

from art.dishes.cake import *
from rigs.dishes.assembly import *

COATS = {"sponge": SPONGES, "frosting": FROSTINGS, "glaze": GLAZES}


def whole_cake():
    rig = Assembly("cake")
    for step, options in COATS.items():
        rig.layer(step, options, PIVOTS[step])
    rig.skin("sponge/none").put("sponge", "dish/cake/plain")
    places = sorted((where for index in range(len(QUARTERS)) for where in piping_places(index)),
                    key=lambda where: where[1])
    swirls = rig.pieces("piping", pipings(), places[:4])
    rig.layer("topper", toppers(), PIVOTS["topper"])
    swirls += rig.pieces("piping", pipings(), places[4:], first=4)
    for index in range(len(QUARTERS)):
        rig.bone(f"slice{index}", "stack", doubled(quarter_middle(index)))
    rig.bottle("glaze", GLAZES)
    rig.part("bag", "stack", rotate=18, shows=None)
    for name in FROSTINGS:
        rig.option("frosting", name).put("bag", f"dish/frosting_{name}/bag")
    rig.add_sparkles()

    rig.dropped("sponge", -100, None)
    frost = rig.arrival("frosting", 1.2, 0.1, -110).scale("frosting", (0.15, 0.3, 0.05), (0.5, 1, 0.4), (0.95, 1))
    pipe(frost.fade("frosting", (0.13, 0), (0.2, 1)), [rim(turn, TOP, 0.5) for turn in range(0, 721, 90)], 0.15, 0.09)
    rig.poured("glaze", [(0, TOP), (-44, TOP), (44, TOP), (0, TOP)], TOP).scale("glaze", (0.2, 0), (0.9, 1),
                                                                                ease="OutQuad")
    order = sorted(range(len(places)), key=lambda index: math.atan2(places[index][1] - TOP, places[index][0]))
    piping = pipe(rig.arrival("piping", 1.35, 0.1, TOP),
                  [(places[index][0], places[index][1] - 18) for index in order], 0.15, 0.12)
    for turn, index in enumerate(order):
        piping.pop(swirls[index], 0.12 + turn * 0.12, 0.22)
    rig.dropped("topper", TOP - 40)
    rig.animation("Idle", 0.1)
    return rig


def pipe(animation, path, start, stride):
    """Takes the piping bag through the points, one every `stride` seconds."""
    end = start + stride * (len(path) - 1)
    animation.show(bag="bag").fade("bag", (0, 0), (start, 1), (end + 0.05, 1), (end + 0.2, 0))
    return animation.move("bag", *((start + stride * index, *doubled(point)) for index, point in enumerate(path)))


def cake_slice():
    """Quarter i of an option is the skin "slice<i>/<option>"."""
    rig = Rig("cake_slice")
    for slot in (*COATS, "edge", "piping0", "piping1"):
        rig.slot(slot)
    for index in range(len(QUARTERS)):
        for step, options in COATS.items():
            for name in options:
                skin = rig.skin(f"slice{index}/{step}_{name}").put(step, f"dish/{step}_{name}/slice{index}")
                skin.put("edge", f"dish/cake/edge/slice{index}")
        lay_pieces(rig, index, "piping", pipings(), zip(("piping0", "piping1"), piping_places(index)),
                   quarter_middle(index))
    return rig


def rigs():
    yield whole_cake()
    yield cake_slice()
