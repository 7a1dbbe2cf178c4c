"""The Christmas mart's rigs: its foods, Santa, the reindeer, the gift box, the fairy lights and the falling snow."""
import random

from art.marts.noel.foods import FOODS, GIANTS
from art.marts.noel.market import LIGHTS_SAG, LIGHTS_WIDTH
from rigs.kit import *
from rigs.marts.grocery import food_rig

# Where a free gift stands over its wagon's bed, and how large. The scene puts the gift's button on the same spot.
_GIFT_PLACE = (0, -26)
_GIFT_SCALE = 0.7


def _add_wagon(rig, owner, at, gift):
    """With the skins "<owner>1" (wrapped), "<owner>2" (open and empty) and "<owner>3" (open, with the gift)."""
    rig.bone("wagon", at=at)
    rig.slot("gift", "wagon")
    rig.part("box", "wagon")
    rig.slot("wagon", "wagon", f"noel/{owner}/wagon")
    for wheel, x in (("back_wheel", -58), ("front_wheel", 58)):
        rig.part(wheel, "wagon", "noel/wheel", (x, 72))
    rig.skin(f"{owner}1").put("box", f"noel/{owner}/closed")
    rig.skin(f"{owner}2").put("box", f"noel/{owner}/open")
    rig.skin(f"{owner}3", f"{owner}2").put("gift", f"noel/{gift}", at=_GIFT_PLACE, scale=_GIFT_SCALE)


def _add_eyes(rig, owner, y):
    rig.part("eyes", "head", f"noel/{owner}/eyes", (0, y))
    rig.skin().put("eyes", f"noel/{owner}/eyes_shut", "shut")


def _blink(animation, time):
    return animation.switch("eyes", (0, "eyes"), (time, "shut"), (time + 0.12, "eyes"))


def _santa():
    rig = Rig("santa")
    rig.bone("body", at=(-110, 0))
    rig.part("left_arm", "body", "noel/santa/arm", (-78, -184), rotate=34)
    rig.part("right_arm", "body", "noel/santa/arm", (78, -184), rotate=-34, scale=(-1, 1))
    rig.slot("body", "body", "noel/santa/body")
    rig.part("head", "body", "noel/santa/head", (0, -214))
    _add_eyes(rig, "santa", -78)
    rig.part("hat", "head", "noel/santa/hat", (0, -124))
    _add_wagon(rig, "santa", (150, -84), "SantasStocking")

    wave = _blink(rig.animation("wave", 1.5), 1).oscillate("left_arm", "rotation", 16, 2, around=86)
    wave.oscillate("head", "rotation", 3).oscillate("body", "scaleY", 0.012)
    laugh = rig.animation("laugh", 1.5).show(eyes="shut").oscillate("body", "scaleY", 0.03, 4)
    laugh.oscillate("head", "y", 5, 4, phase=0.2).oscillate("hat", "rotation", 3, 4).hold("head", rotation=-5)
    laugh.oscillate("left_arm", "rotation", 6, 4).oscillate("right_arm", "rotation", -6, 4)
    dance = _blink(rig.animation("dance", 1.5), 0.4).oscillate("body", "rotation", 5)
    dance.oscillate("head", "rotation", 5, phase=-0.1)
    dance.oscillate("left_arm", "rotation", 30, around=44).oscillate("right_arm", "rotation", 30, around=-44)
    dance.hop("body", 14, 0, 0.75).hop("body", 14, 0.75, 0.75)
    offer = _blink(rig.animation("offer", 1.5), 0.9).oscillate("right_arm", "rotation", 7, 2, around=-50)
    offer.hold("body", rotation=3).oscillate("head", "rotation", 2, around=6).shake("box", "rotation", 5, 3, end=0.7)
    return rig


def _reindeer():
    rig = Rig("reindeer")
    _add_wagon(rig, "reindeer", (-120, -104), "CandiedCarrot")
    rig.bone("body", at=(130, -94))
    legs = (("far", -34, 0.5), ("far", 54, 0), ("near", -52, 0), ("near", 36, 0.5))
    for number, (side, x, _) in enumerate(legs):
        rig.part(f"leg{number}", "body", f"noel/reindeer/{side}_leg", (x, 32))
    rig.slot("body", "body", "noel/reindeer/body")
    rig.part("head", "body", "noel/reindeer/head", (62, -28), scale=0.92)
    _add_eyes(rig, "reindeer", -54)

    appear = rig.animation("apear_reindeer", 1.2).pop("root", length=0.5)
    appear.hop("body", 46, 0.5, 0.4).shake("head", "rotation", 10, 2, start=0.6)
    trot = _blink(rig.animation("idle_reindeer", 1.8), 1.2).oscillate("body", "y", 4, 6)
    trot.oscillate("head", "rotation", 4, 3)
    for number, (_, _, phase) in enumerate(legs):
        trot.oscillate(f"leg{number}", "rotation", 26, 3, phase=phase)
    for wheel in ("back_wheel", "front_wheel"):
        trot.rotate(wheel, (0, 0), (trot.duration, 720), ease="Linear")
    return rig


def _gift_box():
    """It stands on its origin. "Animation" raises its one event as the lid flies off."""
    rig = Rig("noel_gift")
    rig.part("rays", sprite="ui/rays", at=(0, -130), scale=0.7, color="#FFF3C4")
    rig.bone("box")
    rig.slot("box", "box", "noel/gift_box")
    rig.part("lid", "box", "noel/gift_lid", (0, -186))
    idle = rig.animation("idle", 1.6).shake("box", "rotation", 4, 3, end=0.7).hop("lid", 14, 0.1, 0.3)
    idle.oscillate("rays", "rotation", 8).oscillate("rays", "scale", 0.05)
    burst = 0.6
    opening = rig.animation("Animation", 1.7).shake("box", "rotation", 7, 4, end=burst).event(burst, "burst")
    opening.scale("box", (0, 1), (burst, 1.16, 0.8, "OutQuad"), (burst + 0.14, 0.92, 1.14), (1, 1), (1.3, 1, "InBack"),
                  (1.7, 0))
    opening.move("lid", (burst, 0, 0, "OutQuad"), (1.25, 330, -520)).rotate("lid", (burst, 0, "OutQuad"), (1.25, 70))
    opening.fade("lid", (1, 1), (1.25, 0)).scale("rays", (burst, 1, "OutQuad"), (1.3, 1.7))
    opening.fade("rays", (0.9, 1), (1.3, 0))
    for number in range(12):
        spark = rig.part(f"spark{number}", sprite=("ui/sparkle_gold", "noel/flake")[number % 2], at=(0, -200),
                         shows=None)
        opening.switch(spark, (burst, spark)).fade(spark, (1.2, 1), (1.6, 0))
        opening.move(spark, (burst, 0, 0, "OutCubic"), (1.6, 56 * (number - 5.5), -180 - 110 * (number * 7 % 4)))
    return rig


def _lights():
    rig = Rig("noel_lights")
    rig.slot("wire", sprite="noel/wire")
    twinkle = rig.animation("twinkle", 2.4)
    colors = ("#FFE27A", "#FF9DB4", "#9CF0D2", "#FFC27A", "#A8DEFF", "#FFE27A")
    for number, color in enumerate(colors):
        across = 2 * (number + 0.5) / len(colors) - 1
        at = (across * LIGHTS_WIDTH / 2, LIGHTS_SAG * (1 - across * across))
        bulb = rig.part(f"bulb{number}", sprite="noel/bulb", at=at, color=color)
        twinkle.oscillate(bulb, "alpha", 0.2, around=0.8, phase=number / 3)
        twinkle.oscillate(bulb, "rotation", 7, phase=number / 5)
    return rig


def _snowfall():
    """Flakes that cross the tallest screen and start again above it."""
    rig = Rig("noel_snow")
    fall = rig.animation("fall", 16)
    chance = random.Random(24)
    count, top, height = 44, -860, 1720
    for number in range(count):
        sprite = "noel/snow" if number % 4 else "noel/flake"
        flake = rig.part(f"flake{number}", sprite=sprite, at=(960 * number / count - 480, top),
                         scale=chance.uniform(0.6, 1.2))
        fallen = chance.uniform(0.02, 0.98)
        leaves = fall.duration * (1 - fallen)
        fall.key(flake, "y", (0, fallen * height), (leaves, height, "Step"), (leaves + 0.01, 0),
                 (fall.duration, fallen * height), ease="Linear")
        fall.oscillate(flake, "x", 24, 3, phase=chance.random())
    return rig


def rigs():
    yield from (food_rig("noel_food", "noel", GIANTS + FOODS), _santa(), _reindeer(), _gift_box(), _lights(),
                _snowfall())
