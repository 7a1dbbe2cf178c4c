"""The rig that shows any food of a mart: a skin for its package, for each stage and for each piece."""
from art.marts.grocery import sprite_name
from rigs.kit import *

# The rig's origin, by which a food is carried, lies this far above its foot.
FOOT = 90
_BURST = 0.34


def food_rig(name, mart, foods):
    """Skins "<food>/Full", "<food>/1"... and "<food>/An_1"...; animations "Open" and "Idle"."""
    rig = Rig(name)
    rig.part("body", at=(0, FOOT))
    for scrap in ("scrap2", "scrap1"):
        rig.part(scrap, shows=None)
    for side, x in (("left", -74), ("right", 78)):
        rig.part(side, at=(x, -60), shows=None)
        rig.skin().put(side, "ui/sparkle_gold", side)
    for food in foods:
        _add_skins(rig, mart, food)
    _open(rig.animation("Open", 0.85))
    rig.animation("Idle", 0.4).squash("body", amount=0.07)
    return rig


def _add_skins(rig, mart, food):
    closed = rig.skin(f"{food.name}/Full").put("body", sprite_name(mart, food))
    closed.put("body", sprite_name(mart, food, "1"), "opened")
    for number in range(1, len(food.scraps) + 1):
        closed.put(f"scrap{number}", sprite_name(mart, food, f"scrap{number}"), at=(0, FOOT))
    for number in range(1, len(food.stages) + 1):
        stage = sprite_name(mart, food, str(number))
        rig.skin(f"{food.name}/{number}").put("body", stage).put("body", stage, "opened")
    for number in range(1, len(food.pieces) + 1):
        rig.skin(f"{food.name}/An_{number}").put("body", sprite_name(mart, food, f"piece{number}"), at=(0, -FOOT))


def _open(opening):
    end = opening.duration
    opening.shake("body", "rotation", 7, 3, end=_BURST)
    opening.scale("body", (0, 1), (_BURST, 1.1, 0.88, "OutQuad"), (_BURST + 0.14, 0.94, 1.12), (end, 1))
    opening.switch("body", (_BURST, "opened"))
    for scrap, x, y, turn in (("scrap1", 80, -130, 50), ("scrap2", -50, 90, -24)):
        opening.switch(scrap, (_BURST, scrap)).fade(scrap, (end - 0.28, 1), (end, 0))
        opening.move(scrap, (_BURST, 0, 0, "OutQuad"), (end, x, y)).rotate(scrap, (_BURST, 0, "OutQuad"), (end, turn))
    for side, delay in (("left", 0), ("right", 0.08)):
        opening.switch(side, (_BURST, side)).scale(side, (_BURST + delay, 0, "OutBack"), (0.62, 0.8), (end, 0))
