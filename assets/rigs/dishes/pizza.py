"""The pizza with its oven, and the slice that is carried to the dog."""
from art.dishes import oven
from art.dishes.pizza import CRUSTS, MELTS, SLICES, SPREADS, piece_places, pieces, point, slice_middle
from rigs.dishes.assembly import *

MIDDLE = (0, -66)
IN_OVEN = {"y": -22, "scale": 0.74}
BAKED_STEPS = {"crust": CRUSTS, "melt": MELTS}


def whole_pizza():
    rig = Assembly("pizza", MIDDLE)
    rig.part("board", "floor", "dish/pizza/board", doubled(MIDDLE))
    rig.slot("crumbs", "board")
    rig.skin("served").put("crumbs", "dish/pizza/crumbs")
    rig.part("oven", "floor", at=(0, 30), shows=None)
    for step, options in (("crust", CRUSTS), ("spread", SPREADS), ("melt", MELTS)):
        rig.layer(step, options)
    for step, options in BAKED_STEPS.items():
        for name in options:
            rig.option(step, name).put(step, f"dish/{step}_{name}/baked", "baked")
    rig.part("cuts", "stack", shows=None)
    for step, options in pieces().items():
        places = [where for index in range(SLICES) for where in piece_places(step, index)]
        rig.scattered(step, rig.pieces(step, options, places), 0)
    for index in range(SLICES):
        rig.bone(f"slice{index}", "stack", doubled(slice_middle(index)))
    rig.bottle("spread", SPREADS)
    add_oven_front(rig)
    add_steam(rig, "stack", -70)
    rig.add_sparkles()

    rig.dropped("crust", 0, None).rotate("crust", (0, -20), (0.27, 0))
    spiral = [point(0.1 + step * 0.06, step * 75) for step in range(10)]
    rig.poured("spread", spiral, 0).scale("spread", (0.2, 0), (0.9, 1), ease="OutQuad")
    rig.arrival("melt", 0.8, 0.05, 0).drop("melt", 240, length=0.7).fade("melt", (0, 0), (0.25, 1))
    animate_oven(rig)
    rig.animation("Idle", 0.1)
    return rig


def add_oven_front(rig):
    rig.part("heat", "oven", at=doubled(oven.WINDOW), shows=None)
    rig.part("door", "oven", at=(0, -40), shows=None)
    rig.part("button", "oven", at=doubled(oven.BUTTON), shows=None)
    for slot, sprite in (("oven", "oven/body"), ("heat", "oven/heat"), ("door", "oven/door"), ("button", "oven/button"),
                         ("cuts", "pizza/cuts")):
        rig.skin().put(slot, f"dish/{sprite}")
    rig.skin().put("button", "dish/oven/button_lit", "lit")
    rig.part("hand", "oven", at=doubled(oven.BUTTON), rotate=-24, shows=None)
    rig.skin().put("hand", "ui/hand")


def animate_oven(rig):
    def with_oven(name, duration):
        return rig.animation(name, duration).show(oven="oven", door="door", button="button", board=None)

    appear = with_oven("Button_appear", 1.3).event(0.05, "sound").pop("oven", 0, 0.45).switch("board", (0, "board"),
                                                                                              (0.3, None))
    appear.key("stack", "y", (0.3, 0), (0.55, -110), (0.85, IN_OVEN["y"]))
    appear.scale("stack", (0.3, 1), (0.85, IN_OVEN["scale"]))
    appear.key("door", "scaleY", (0.8, 0, "OutBack"), (1.1, 1)).pop("button", 1)

    # A press that misses the button is heard again only after one round, so the round is short.
    idle = with_oven("Button_idle", 0.6).hold("stack", **IN_OVEN).show(hand="hand")
    idle.oscillate("button", "scale", 0.1, phase=-0.25, around=1.1).move("hand", (0, 26, 30), (0.3, 44, 58),
                                                                         (0.6, 26, 30))

    bake = with_oven("bake", 2.4).hold("stack", **IN_OVEN).squash("button", 0, 0.3, 0.25).show(heat="heat")
    bake.switch("button", (0, "lit"), (2.2, "button")).fade("heat", (0, 0), (0.5, 0.7), (0.9, 0.5), (1.3, 1),
                                                            (1.8, 0.6), (2.3, 0))
    bake.oscillate("floor", "scaleY", 0.012, 8, start=0.2, end=2).squash("floor", 2.02, 0.36, 0.05)
    twinkle(bake, 1.95, -60)

    serve = with_oven("serve", 1.7).event(0.3, "sound").key("door", "scaleY", (0, 1), (0.25, 0))
    serve.vanish("oven", 0.35, 0.35).switch("board", (0.5, "board")).switch("cuts", (0.9, "cuts")).pop("cuts", 0.9,
                                                                                                       0.25)
    serve.key("stack", "y", (0.2, IN_OVEN["y"]), (0.5, -120, "InQuad"), (0.8, 0))
    serve.scale("stack", (0.2, IN_OVEN["scale"]), (0.75, 1)).squash("stack", 0.8, 0.35, 0.06)
    twinkle(steam(serve, 0.6), 1.2, 0)
    for step in BAKED_STEPS:
        bake.switch(step, (1.3, "baked"))
        serve.switch(step, (0, "baked"))


def pizza_slice():
    """Slice i of an option is the skin "slice<i>/<option>"."""
    rig = Rig("pizza_slice")
    for slot in ("crust", "spread", "melt", "edge"):
        rig.slot(slot)
    for index in range(SLICES):
        for step, options in (("crust", CRUSTS), ("spread", SPREADS), ("melt", MELTS)):
            for name in options:
                skin = rig.skin(f"slice{index}/{step}_{name}").put(step, f"dish/{step}_{name}/slice{index}")
                skin.put("edge", f"dish/pizza/edge/slice{index}")
    for step, options in pieces().items():
        slots = [rig.slot(f"{step}{number}") for number, _ in enumerate(piece_places(step, 0))]
        for index in range(SLICES):
            lay_pieces(rig, index, step, options, zip(slots, piece_places(step, index)), slice_middle(index))
    return rig


def rigs():
    yield whole_pizza()
    yield pizza_slice()
