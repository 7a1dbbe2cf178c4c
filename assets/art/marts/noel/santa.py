"""Santa and his reindeer in cut-out parts, each around its joint, and the carts that carry their gifts."""
from art.marts.noel.street import present
from art.marts.noel.trimmings import *

_SKIN, _SKIN_SHADE = "#FFDDBF", "#F7BF9C"
_FLEECE_SHADE = "#E9E0F0"
_DEER, _DEER_SHADE = "#D99A62", "#BB7848"


def _fleece(points, flatness=0.65):
    return shape(puff(points, flatness), WHITE, _FLEECE_SHADE)


def _eye(x, y):
    return ellipse(x, y, 11, 13) + dot(x - 3.5, y - 5, 4.4, WHITE) + dot(x + 4, y + 5, 2, WHITE)


def _shut_eye(x, y):
    return brush(f"M{x - 13},{y + 4} Q{x},{y - 14} {x + 13},{y + 4}", 7)


def _santa_body():
    boot = shape("M14,-50 L66,-50 L68,-30 C100,-30 102,0 78,0 L22,0 Q12,0 14,-50Z", COCOA, COCOA_SHADE)
    belt = group(rectangle(-14, -220, 28, 190, WHITE), line("M-130,-112 Q0,-88 130,-112", COCOA_SHADE, 28),
                 shape(box(-26, -122, 52, 44, 11), GOLD, GOLD_SHADE, inner=fill(box(-12, -110, 24, 20, 5), COCOA_SHADE),
                       weight=0.8))
    coat = shape(symmetric("M0,-230 C80,-230 116,-150 112,-56 L0,-46"), RED, RED_SHADE, (-12, -4), belt)
    hem = _fleece([(x, -64) for x in range(-112, 113, 32)] + [(x, -42) for x in range(112, -113, -32)], 0.8)
    return group(shadow(0, 0, 140, 18, 0.2), both_sides(boot), coat, hem)


def _santa_arm():
    mitten = shape("M-20,76 C-42,76 -42,102 -22,102 C-22,134 28,134 26,96 L22,72Z", PINE, PINE_SHADE)
    return group(shape(box(-25, -20, 50, 96, 24, 4), RED, RED_SHADE), mitten, _fleece(ring(7, 29, 12, y=70), 0.7))


def _santa_head():
    beard = _fleece([(-98, -92), (98, -92), (112, -44), (92, 6), (52, 44), (0, 62), (-52, 44), (-92, 6), (-112, -44)],
                    0.62)
    cheeks = both_sides(blush(56, -54, 22, 15))
    skin = shape(oval(0, -80, 82, 58, 0.65), _SKIN, _SKIN_SHADE, (-4, 5), cheeks)
    mouth = shape("M-22,-22 L22,-22 C22,16 -22,16 -22,-22Z", "#8E2F3F", inner=ellipse(0, 6, 15, 11, PINK), weight=0.8)
    whisker = shape("M0,-44 C20,-58 40,-36 66,-42 C62,-10 18,-8 0,-28Z", WHITE, _FLEECE_SHADE, weight=0.85)
    curls = both_sides(brush("M62,2 Q60,18 44,24", 5, "#D5C9E2"))
    return group(beard, skin, curls, mouth, both_sides(whisker), ball(0, -52, 15, "#FFA08F", 0.85))


def _santa_hat():
    cone = "M-88,-8 C-80,-96 -10,-130 50,-112 C96,-98 126,-60 128,-26 L104,-22 Q96,-46 80,-52 L88,-8Z"
    brim = [(x, -22 + abs(x) / 9) for x in range(-96, 97, 32)] + [(x, 6 + abs(x) / 9) for x in range(96, -97, -32)]
    return group(shape(cone, RED, RED_SHADE, (-8, -5), highlight("M-62,-44 Q-48,-84 -10,-100", 8, 0.5)),
                 _fleece(brim, 0.75),
                 _fleece(ring(8, 23, x=122, y=-14)), holly(-56, -14, 0.8, -14))


def _wagon(color):
    """A little cart whose bed is at its origin."""
    planks = line("M-110,30 H110", shade_of(color, 1), 4) + both_sides(snowflake(72, 32, 15, width=3.5))
    return (shape("M-104,0 L104,0 L92,58 Q90,66 80,66 L-80,66 Q-90,66 -92,58Z", color, shade_of(color), inner=planks)
            + shape(box(-112, -8, 224, 18, 9, 2), GOLD, GOLD_SHADE, (0, -5)))


def _wheel():
    spokes = group(place(line("M0,-26 V26", EAR_SHADE, 5), rotate=turn) for turn in (0, 60, 120))
    return group(shape(oval(0, 0, 33), GOLD, GOLD_SHADE), shape(oval(0, 0, 22), CREAM, inner=spokes, weight=0.6),
                 ball(0, 0, 8, RED))


def _deer_body():
    blanket = shape("M-40,-60 L30,-60 L30,4 Q-5,22 -40,4Z", RED, RED_SHADE, weight=0.8,
                    inner=line("M-40,-4 Q-5,12 30,-4", GOLD, 5) + snowflake(-5, -22, 12))
    spots = dot(-56, -16, 6, CREAM) + dot(-66, 2, 4, CREAM) + ellipse(10, 48, 56, 20, CREAM)
    tail = shape("M-70,-22 Q-104,-24 -100,-56 Q-72,-56 -62,-34Z", CREAM, CREAM_SHADE)
    return tail + shape(oval(0, 0, 80, 48, 0.62), _DEER, _DEER_SHADE, inner=spots + blanket)


def _deer_leg(color):
    return shape(box(-14, -12, 28, 74, 13), color, inner=rectangle(-20, 44, 40, 30, COCOA_SHADE))


def _deer_head():
    antler = tube("M26,-96 Q36,-132 62,-160 M38,-126 Q60,-122 76,-130 M48,-144 Q36,-156 34,-170", "#F6D7A4", 12)
    ear = shape("M52,-84 Q84,-112 108,-90 Q92,-58 58,-64Z", _DEER, _DEER_SHADE,
                inner=ellipse(80, -83, 17, 7, ROSE, rotate=-14))
    inner = group(ellipse(14, -10, 44, 30, CREAM), blush(-40, -28, 16, 11), blush(58, -30, 12, 10),
                  dot(-12, -90, 5, CREAM), dot(6, -94, 4, CREAM), dot(22, -88, 4, CREAM))
    skull = shape(symmetric("M0,-106 C46,-106 70,-72 70,-40 C70,-4 36,8 0,8"), _DEER, _DEER_SHADE, inner=inner)
    return group(both_sides(antler + ear), ball(-62, -122, 9, SKY), ball(70, -116, 9, PINK),
                 shape(box(-44, -2, 80, 22, 11, 5), PINE, PINE_SHADE), place(bell(), 0, 14, 0.55), skull,
                 brush("M2,-12 Q16,2 30,-12", 4.5), glow(16, -30, 34, 0.6, "#FF9C8C"), ball(16, -30, 14, RED, 0.85))


def _open_box(color, ribbon):
    flaps = both_sides(shape("M50,-40 L84,-66 L98,-50 L62,-26Z", lighten(color, 0.25)))
    return flaps + shape(box(-62, -42, 124, 50, 7), color, shade_of(color), inner=rectangle(-12, -50, 24, 70, ribbon))


PARTS = {
    "santa/body": _santa_body(),
    "santa/arm": _santa_arm(),
    "santa/head": _santa_head(),
    "santa/hat": _santa_hat(),
    "santa/eyes": _eye(-36, 0) + _eye(36, 0),
    "santa/eyes_shut": _shut_eye(-36, 0) + _shut_eye(36, 0),
    "santa/wagon": shadow(0, 104, 130, 14, 0.2) + _wagon(PINE),
    "santa/closed": present(124, 112, GOLD, RED),
    "santa/open": _open_box(GOLD, RED),
    "reindeer/body": _deer_body(),
    "reindeer/near_leg": _deer_leg(_DEER),
    "reindeer/far_leg": _deer_leg(_DEER_SHADE),
    "reindeer/head": _deer_head(),
    "reindeer/eyes": _eye(-20, 0) + _eye(40, 0),
    "reindeer/eyes_shut": _shut_eye(-20, 0) + _shut_eye(40, 0),
    "reindeer/wagon": group(shadow(110, 104, 250, 16, 0.2), tube("M90,30 Q150,34 200,8", GOLD, 8), _wagon(RED)),
    "reindeer/closed": present(124, 100, SKY, PINK),
    "reindeer/open": _open_box(SKY, PINK),
    "wheel": _wheel(),
}
