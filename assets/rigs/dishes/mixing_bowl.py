"""The cake's bowl. Every animation shows all that went in before it, so each can start from nothing."""
from art.dishes.mixing_bowl import MOUTH
from rigs.dishes.assembly import *

# Where each ingredient ends up, in the order they go in.
ADDED = {"flour": (0, -116), "egg": (-44, -112), "sugar": (56, -114), "milk": (0, -94), "butter": (10, -146)}
ABOVE = (-40, -250)
FLAKES = 6
TILTED = {"x": -70, "y": -250, "scale": 0.72}


def skeleton():
    rig = Assembly("mixing_bowl")
    rig.bone("above", "floor", doubled(ABOVE))
    rig.bone("middle", "floor", doubled((0, -80)))
    rig.bone("raised", "floor", doubled((-34, -170)))

    def hidden(name, parent, sprite, at=(0, 0), **placement):
        rig.part(name, parent, at=doubled(at), shows=None, **placement)
        rig.skin().put(name, f"dish/{sprite}")

    hidden("tin", "stack", "bowl/tin")
    hidden("filling", "tin", "bowl/batter", (0, -64), scale=(0.88, 0.68))
    hidden("risen", "tin", "bowl/risen", (0, -66))
    rig.part("bowl", "stack", "dish/bowl/back")
    for name in ("flour", "milk", "egg", "sugar", "butter"):
        hidden(name, "bowl", f"bowl/{name}/added", ADDED[name])
    hidden("batter", "bowl", "bowl/batter", (0, MOUTH + 10))
    hidden("whisk", "bowl", "bowl/whisk", (20, MOUTH + 22), rotate=22)
    rig.slot("front", "bowl", "dish/bowl/front")
    hidden("ribbon", "stack", "bowl/ribbon", (34, -188))
    for index in range(FLAKES):
        hidden(f"flake{index}", "stack", "effect/flake", (index % 3 * 12 - 16, ABOVE[1] + 20))
    rig.part("held", "above", shows=None)
    rig.skin().put_keys("held", {name: f"dish/bowl/{name}" for name in ADDED})
    add_steam(rig, "stack", -250)
    rig.add_sparkles()
    return rig


def add_ingredients(rig):
    for number, name in enumerate(ADDED, 1):
        adding = rig.animation(f"{number}_anim_bowl", 1.1).show(held=name,
                                                                **{each: each for each in list(ADDED)[:number]})
        adding.rotate("held", (0, 0), (0.25, 115), (0.4, 100), (0.55, 120), (0.7, 105)).scale("held", (0, 1),
                                                                                              (0.2, 1.25))
        adding.vanish("held", 0.8).squash("bowl", 0.6, 0.4, 0.04)
        if name in ("egg", "butter"):
            adding.drop(name, 200, 0.3).fade(name, (0.3, 0), (0.35, 1))
            continue
        adding.scale(name, (0.35, 0), (0.9, 1), ease="OutQuad")
        for index in range(FLAKES):
            flake, start = f"flake{index}", 0.2 + index * 0.08
            adding.switch(flake, (start, flake), (start + 0.25, None))
            adding.move(flake, (start, 0, 0), (start + 0.25, ADDED[name][0] * SIZE, 210), ease="InQuad")


def add_whisking(rig):
    everything = {name: name for name in (*ADDED, "whisk")}
    rig.animation("wait_to_whisk", 0.8).show(**everything).oscillate("whisk", "rotation", 7)
    whisking = rig.animation("6_anim_bowl", 1.8).show(batter="batter", **everything).fade("batter", (0.4, 0), (1.2, 1))
    whisking.oscillate("whisk", "x", 90, 5, around=-40, end=1.5).oscillate("whisk", "y", 14, 5, phase=0.25, end=1.5)
    whisking.oscillate("whisk", "rotation", 16, 5, around=-16, end=1.5).fade("whisk", (1.5, 1), (1.7, 0))
    whisking.oscillate("bowl", "rotation", 2, 5, end=1.5)
    for index, name in enumerate(ADDED):
        whisking.oscillate(name, "x", 22, 4, phase=index / 2, end=1.2).scale(name, (0.3, 1), (1.2, 0))
    twinkle(whisking, 1.36, MOUTH)


def add_baking(rig):
    waiting = rig.animation("wait_to_pour", 0.9).show(batter="batter", tin="tin").hold("bowl", **TILTED)
    waiting.oscillate("bowl", "rotation", 4, around=6)
    pouring = rig.animation("7_anim_bowl", 1.6).show(batter="batter", tin="tin", filling="filling", ribbon="ribbon")
    pouring.hold("bowl", scale=TILTED["scale"]).rotate("bowl", (0, 6), (0.35, 42), (1.1, 54))
    pouring.move("bowl", (0, TILTED["x"], TILTED["y"]), (0.35, -180, -370), (1.2, -180, -370, "InBack"),
                 (1.6, -900, -520))
    pouring.key("ribbon", "scaleY", (0.3, 0), (0.45, 1)).key("ribbon", "scaleX", (0.28, 0), (0.32, 1), (1, 1), (1.2, 0))
    pouring.scale("filling", (0.42, 0), (1.15, 1), ease="OutQuad").scale("batter", (0.35, 1), (1.15, 0))
    pouring.move("batter", (0.1, 0, 0), (1.15, 190, 0))

    in_tin = {"bowl": None, "front": None, "tin": "tin", "filling": "filling"}
    rig.animation("wait_to_bake", 0.8).show(**in_tin).oscillate("tin", "scaleY", 0.025)
    baking = rig.animation("8_anim_bowl", 2.2).show(risen="risen", **in_tin).fade("risen", (0.2, 0), (0.7, 1))
    baking.key("risen", "scaleY", (0.2, 0.45), (1.6, 1.08), (1.9, 1)).oscillate("tin", "rotation", 1.5, 7, end=1.6)
    twinkle(steam(baking.squash("tin", 1.7, 0.4, 0.08), 0.7, 1.2), 1.75, -90)


def rigs():
    rig = skeleton()
    add_ingredients(rig)
    add_whisking(rig)
    add_baking(rig)
    yield rig
