"""The lids, each around the middle of the cup's rim."""
from art.pen import *


def _brim(color=WHITE, shade="#DDE6F2"):
    edge = "M-190,-18 Q0,2 190,-18 C210,-14 210,16 190,22 Q0,54 -190,22 C-210,16 -210,-14 -190,-18Z"
    return shape(edge, color, shade, (-5, -11), highlight("M-176,-2 Q-130,6 -84,9", 8))


def _dome(color, shade, inner=None):
    closed = "M-172,10 L-172,-6 C-172,-160 172,-160 172,-6 L172,10Z"
    return shape(closed, color, shade, (-16, -4), group(inner, highlight("M-142,-40 Q-124,-88 -70,-102", 12, 0.9)))


def _cream_dome():
    swirl = puff([(-156, 14), (-116, -42), (-50, -74), (36, -76), (112, -44), (156, 14)], 0.64)
    cream = shape(swirl, WHITE, CREAM_SHADE, (-12, -9), weight=0.7, ink="#E2BD9E")
    drizzle = brush("M-92,-34 Q-20,-8 70,-58", 11, "#F7B45A") + brush("M10,-14 Q70,-10 112,-30", 8, "#F7B45A")
    return _dome("#E9F6FC", "#D8ECF6", cream + drizzle) + _brim()


def _sipper_lid():
    top = shape("M-166,10 L-154,-44 Q0,-74 154,-44 L166,10Z", MINT, MINT_SHADE, (-14, -2),
                ellipse(0, -46, 140, 13, lighten(MINT)) + place(paw_mark(WHITE), 0, -20, 0.62))
    return top + _brim(MINT, MINT_SHADE)


def _face(nose):
    eye = ellipse(62, -52, 10, 12) + dot(59, -57, 4, WHITE) + blush(104, -28, 28, 16)
    return both_sides(eye + line("M0,-36 Q3,-20 18,-25", weight=0.8)) + ellipse(0, -42, 13, 9, nose)


def _puppy_lid():
    ear = shape("M96,-104 C150,-128 204,-84 200,-40 C196,-8 160,-14 146,-44 Q128,-84 96,-104Z", EAR, EAR_SHADE)
    blaze = ellipse(0, -24, 50, 36, CREAM) + ellipse(0, -80, 16, 50, CREAM)
    return _dome(FUR, FUR_SHADE, blaze + _face(INK)) + _brim(CREAM, CREAM_SHADE) + both_sides(ear)


def _bunny_lid():
    ear = shape(oval(0, -56, 30, 66), WHITE, "#F3DEE6", inner=ellipse(0, -52, 13, 44, ROSE))
    return both_sides(place(ear, 92, -78, rotate=22)) + _dome(WHITE, "#F3DEE6", _face(PINK)) + _brim(ROSE, ROSE_SHADE)


def daisy(color=WHITE):
    return shape(puff(ring(6, 26), 0.52), color, shade_of(color), (-3, -4)) + shape(oval(0, 0, 12), GOLD, weight=0.7)


def _garden_lid():
    flowers = ((-124, -34, 1, WHITE), (124, -32, 0.95, LILAC), (-56, -88, 1.15, ROSE), (72, -92, 0.9, WHITE),
               (8, -34, 1.05, SKY))
    return (_dome(LEAF, LEAF_SHADE) + _brim(CREAM, CREAM_SHADE)
            + group(place(daisy(color), x, y, scale, x) for x, y, scale, color in flowers))


def _crown_lid():
    tips = ((-168, -104), (-84, -122), (0, -140), (84, -122), (168, -104))
    edge = [(-160, 16), tips[0], (-118, -56), tips[1], (-42, -64), tips[2], (42, -64), tips[3], (118, -56), tips[4],
            (160, 16)]
    crown = shape(polygon(edge, 0.08), GOLD, GOLD_SHADE, (-9, -4), highlight("M-148,-60 L-142,-20", 8))
    jewels = place(heart(), 0, -40, 0.8) + both_sides(shape(oval(88, -34, 13), SKY, SKY_SHADE, (-2, -3), weight=0.8))
    beads = group(shape(oval(x, y, 13), WHITE, CREAM_SHADE, (-2, -3)) for x, y in tips)
    return _dome(RED, RED_SHADE) + crown + jewels + beads + _brim(GOLD, GOLD_SHADE)


LIDS = {
    "cream_dome": _cream_dome(),
    "sipper_lid": _sipper_lid(),
    "puppy_lid": _puppy_lid(),
    "bunny_lid": _bunny_lid(),
    "garden_lid": _garden_lid(),
    "crown_lid": _crown_lid(),
}
