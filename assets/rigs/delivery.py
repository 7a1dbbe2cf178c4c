"""Delivery's rigs: any dish, the box, and the courier's ride."""
import math

from art.delivery.dishes import DISHES
from art.delivery.parcel import LID_HEIGHT
from art.delivery.storefronts import STOREFRONTS
from art.delivery.tableware import sprite_name
from rigs.kit import *

# A dish is carried by a point this far above its foot.
_FOOT = 90
_BURST = 0.5
_RIDE = 3.4
_BLOCK = 420


def dish():
    rig = Rig("delivery_dish")
    rig.part("body", at=(0, _FOOT))
    for each in DISHES:
        for step in range(1, len(each.stages) + 1):
            rig.skin(f"{each.name}/{step}").put("body", sprite_name(each, step))
    rig.animation("Animation", 1.8).oscillate("body", "scaleY", 0.018).oscillate("body", "scaleX", -0.01)
    return rig


def box():
    rig = Rig("delivery_box")
    rig.part("shadow", sprite="delivery/box/shadow")
    rig.part("body", sprite="delivery/box/body")
    rig.part("lid", "body", "delivery/box/lid", (0, -LID_HEIGHT))
    idle = rig.animation("idle", 1.5).squash("body", 0, 0.5, 0.08).hop("body", 22, 0.14, 0.3)
    idle.shake("lid", "rotation", 4, 2, start=0.3, end=0.9)

    opening = rig.animation("open", 1.7).event(_BURST, "burst").shake("body", "rotation", 6, 3, end=_BURST)
    opening.scale("body", (0, 1), (_BURST - 0.06, 1.14, 0.8, "OutQuad"), (_BURST + 0.1, 0.92, 1.14), (0.9, 1))
    opening.move("lid", (_BURST, 0, 0, "OutQuad"), (1.15, 330, -400)).rotate("lid", (_BURST, 0, "OutQuad"), (1.15, 130))
    opening.fade("lid", (0.9, 1), (1.15, 0)).vanish("body", 1.35, 0.35).vanish("shadow", 1.35, 0.35)
    scraps = ("delivery/box/confetti_berry", "ui/sparkle_gold", "delivery/box/confetti_mint", "emoji/heart_berry",
              "delivery/box/confetti_gold")
    for index in range(15):
        scrap = rig.part(f"scrap{index}", at=(0, -LID_HEIGHT), shows=None)
        rig.skin().put(scrap, scraps[index % len(scraps)], scrap)
        angle = math.radians(-77 + 11 * index)
        reach = 250 + 70 * (index % 3)
        peak = -reach * math.cos(angle)
        opening.switch(scrap, (_BURST, scrap)).fade(scrap, (1.3, 1), (1.65, 0))
        opening.key(scrap, "x", (_BURST, 0, "OutCubic"), (1.7, reach * math.sin(angle)))
        opening.key(scrap, "y", (_BURST, 0, "OutCubic"), (1.05, peak, "InQuad"), (1.7, peak + 110))
        opening.rotate(scrap, (_BURST, 0, "OutQuad"), (1.7, 200 * (-1) ** index))
    return rig


def _street(rig):
    rig.bone("street", at=(0, 20))
    for layer in ("clouds", "skyline", "shops", "verge"):
        rig.bone(layer, "street")
    for index, spot in enumerate(((-250, -640), (230, -590), (-40, -770), (560, -700))):
        rig.slot(f"cloud{index}", "clouds", "delivery/street/cloud", at=spot)
    rig.slot("skyline", "skyline", "delivery/street/skyline", at=(200, 2))
    rig.slot("ground", "street", "delivery/street/ground")
    stores = [*STOREFRONTS, *STOREFRONTS][:5]
    for index in range(len(stores)):
        rig.slot(f"tree{index}", "shops", "delivery/street/tree", at=(_BLOCK * (index - 0.2), 8))
    for index, store in enumerate(stores):
        rig.slot(f"shop{index}", "shops", f"delivery/street/{store}", at=(_BLOCK * (index - 0.7), 22))
    for index in range(7):
        rig.slot(f"verge{index}", "verge", "delivery/street/verge", at=(_BLOCK * (index - 1), 0))


def ride():
    rig = Rig("delivery_ride")
    _street(rig)
    rig.part("courier", sprite="delivery/courier/shadow", at=(10, 400))
    for puff in ("puff0", "puff1"):
        rig.part(puff, "courier", "delivery/courier/puff", (-220, -50))
    for wheel, x in (("rear", -130), ("front", 148)):
        rig.part(wheel, "courier", "delivery/courier/wheel", (x, -54))
    rig.part("scooter", "courier", "delivery/courier/scooter")
    rig.part("scarf", "scooter", "delivery/courier/scarf", (-60, -286))
    rig.part("head", "scooter", "delivery/courier/head", (-10, -290))

    riding = rig.animation("animation", _RIDE).event(0.3, "engine")
    for layer, distance in (("clouds", 110), ("skyline", 380), ("shops", 1080), ("verge", 1700)):
        riding.key(layer, "x", (0, 0, "Linear"), (_RIDE * 0.8, -distance * 0.88, "OutQuad"), (_RIDE, -distance))
    riding.key("courier", "x", (0, -720, "OutCubic"), (0.8, 0), (_RIDE - 0.8, 10, "InBack"), (_RIDE, 860))
    riding.oscillate("scooter", "y", 4, 11).oscillate("head", "rotation", 4, 4).oscillate("scarf", "rotation", 12, 13)
    riding.hop("courier", 44, 1.5, 0.42).rotate("courier", (1.45, 0), (1.62, -7), (1.92, 2), (2.1, 0))
    for wheel in ("rear", "front"):
        riding.rotate(wheel, (0, 0), (_RIDE, 2600), ease="Linear")
    for beat in range(11):
        puff = f"puff{beat % 2}"
        start = beat * 0.28
        riding.move(puff, (start, 0, 0, "OutQuad"), (start + 0.54, -130, -40, "Step"))
        riding.scale(puff, (start, 0.3, "OutQuad"), (start + 0.54, 1.5, "Step"))
        riding.fade(puff, (start, 1), (start + 0.54, 0, "Step"))
    return rig


def rigs():
    yield dish()
    yield box()
    yield ride()
