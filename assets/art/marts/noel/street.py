"""The snowy street of the Christmas mart: the evening behind it, and what stands between the stalls."""
import math

from art.marts.grocery import face
from art.marts.noel.trimmings import *

TILE = (-700, -840, 1400, 1680)
WARM_LIGHT = "#FFE9A8"
NIGHT_LINE = "#6E5C9E"


def present(width, height, color, ribbon):
    """It stands on its origin."""
    half = width / 2
    band = rectangle(-width * 0.1, -height - 10, width * 0.2, height + 20, ribbon)
    return group(shape(box(-half, -height, width, height, 8, 3), color, shade_of(color), inner=band),
                 shape(box(-half - 6, -height - 4, width + 12, height * 0.3, 7, 3), lighten(color, 0.2), inner=band),
                 bow(0, -height - 10, width / 110, ribbon))


def _tier(y, half, rise, color, shade):
    hem = "".join(f" Q{half - half * (step + 0.5) / 2},{y + 30} {half - half * (step + 1) / 2},{y + 6 * (step < 3)}"
                  for step in range(4))
    outline = (f"M0,{y - rise} Q{half * 0.45},{y - rise * 0.35} {half},{y}{hem}"
               f" Q{-half * 0.45},{y - rise * 0.35} 0,{y - rise}Z")
    return shape(outline, color, shade, (-half * 0.14, -6), line(f"M{half},{y}{hem}", SNOW, 20))


def fir(color=PINE, shade=PINE_SHADE):
    tiers = ((-70, 190, 230), (-190, 152, 200), (-300, 114, 170), (-396, 74, 130))
    return group(shape(box(-24, -70, 48, 70, 8), EAR, EAR_SHADE), (_tier(*tier, color, shade) for tier in tiers))


def christmas_tree():
    swags = ("M-52,-424 Q0,-392 58,-412", "M-84,-338 Q0,-286 96,-318", "M-112,-236 Q0,-170 132,-212",
             "M-142,-122 Q0,-44 166,-94")
    spots = [point for swag in swags for point in points_along(swag, 4)[1:-1]] + [(-120, -102), (-96, -216)]
    baubles = (glow(x, y + 8, 34, 0.5, WARM_LIGHT) + ball(x, y + 8, 14, (RED, GOLD, PINK, SKY)[index % 4])
               for index, (x, y) in enumerate(spots))
    return group(shadow(0, 0, 210, 26, 0.16), fir(), (line(swag, GOLD, 6, dash="1 9") for swag in swags), baubles,
                 glow(0, -530, 100, 0.9, WARM_LIGHT), place(star(), 0, -530, 1.3))


def presents():
    return group(shadow(0, 0, 140, 16, 0.16), place(present(92, 110, MINT, PINK), -8, -8),
                 place(present(86, 62, RED, GOLD), -76, 4), place(present(70, 54, LILAC, CREAM), 70, 6))


def snowman():
    arms = both_sides(tube("M70,-150 L132,-200 M112,-184 L140,-178", EAR, 6, weight=0.7))
    head = shape(oval(0, -228, 68, 60), SNOW, SNOW_SHADE, inner=face(0, -226, 1.7))
    ears = both_sides(shape(oval(68, -232, 17, 24), PINK, PINK_SHADE))
    scarf = (shape("M24,-176 L56,-178 L68,-104 L36,-100Z", RED, inner=stripes(WHITE, 8, 24, 0))
             + shape(box(-66, -190, 132, 28, 14, 7), RED, RED_SHADE))
    return group(shadow(0, 0, 130, 20, 0.16), arms, shape(oval(0, -90, 100, 92), SNOW, SNOW_SHADE, (-12, -10)),
                 ball(-4, -122, 9, COCOA), ball(-4, -82, 9, COCOA),
                 line("M-66,-246 C-60,-314 60,-314 66,-246", PINK_SHADE, 9),
                 head, ears, shape("M-2,-230 L38,-220 L-2,-214Z", "#FF9A3D", weight=0.6), scarf)


def lamp_post():
    pole = shape(box(-10, -520, 20, 520, 8), WHITE, inner=place(stripes(RED, 16, 38), 0, -260))
    lantern = shape("M-34,-604 L34,-604 L24,-526 L-24,-526Z", WARM_LIGHT, inner=glow(0, -562, 34, 1, WHITE))
    cap = shape("M-48,-600 Q-20,-614 0,-646 Q20,-614 48,-600Z", PINE, PINE_SHADE,
                inner=icing(-50, 50, -622, 4, 8, SNOW, SNOW))
    return group(glow(0, -566, 130, 0.75, WARM_LIGHT), shadow(0, 0, 54, 10, 0.16), pole,
                 shape(box(-26, -44, 52, 44, 10), PINE, PINE_SHADE), lantern, cap,
                 shape(box(-32, -530, 64, 14, 7), PINE), bow(0, -490, 0.9, GOLD))


def _cottage(color, height):
    windows = (glow(x, y + 14, 44, 0.55, WARM_LIGHT) + fill(box(x - 14, y, 28, 36, 10), WARM_LIGHT)
               + line(f"M{x},{y} v36 M{x - 14},{y + 18} h28", color, 3)
               for x in (-36, 36) for y in range(-height + 22, -50, 74))
    return group(rectangle(34, -height - 84, 24, 70, darken(color, 0.1)),
                 fill(box(29, -height - 92, 34, 14, 7), "#F1EEFF"),
                 fill(polygon([(-80, 0), (-80, -height), (0, -height - 80), (80, -height), (80, 0)]), color), windows,
                 line(f"M-90,{-height + 6} L0,{-height - 84} L90,{-height + 6}", "#F1EEFF", 22))


def _rolling(y, rise, waves, color):
    """A bank of snow whose two ends meet."""
    crest = [(x, y + rise * math.cos(math.tau * waves * x / TILE[2])) for x in range(-770, 771, 35)]
    return fill(smooth(crest, closed=False) + " L770,900 L-770,900Z", color)


def evening():
    """One tile of the backdrop."""
    sky = rectangle(-710, -850, 1420, 1000, gradient("#4A4FA6", "#6667C2", "#9A8CDF", "#F3B9DA"))
    stars = group(sparkle(x, y, 6 + index % 4 * 3, WARM_LIGHT, 0.85) if index % 2 else dot(x, y, 2.5, WHITE, 0.8)
                  for index, (x, y) in enumerate(scatter(1, -690, -830, 1380, 640, 64)))
    far_firs = (place(fir("#8FA6DC", "#8196D2"), x, 110, scale, outline=0.01)
                for x, scale in ((-620, 0.42), (-250, 0.6), (110, 0.5), (470, 0.62), (625, 0.38)))
    cottages = (place(_cottage(color, height), x, 130) for x, color, height in (
        (-480, "#B394D8", 230), (-330, "#D79FCB", 160), (-90, "#93A0E0", 250), (250, "#D79FCB", 220),
                                                                                (390, "#A999E2", 150)))
    glitter = group(sparkle(x, y, 9, WHITE) + ellipse(x + 36, y + 30, 30, 5, "#D9DDF8")
                    for x, y in scatter(6, -660, 330, 1280, 480, 22))
    prints = group(place(paw_mark("#CDD2F4"), x, 372 + 22 * (index % 2) + 14 * math.sin(x / 150), (0.5, 0.62), 90)
                   for index, x in enumerate(range(-665, 700, 70)))
    return group(sky, stars, _rolling(-40, 50, 2, "#BDB2EC"), far_firs, cottages, _rolling(128, 12, 3, "#DCDDFA"),
                 _rolling(230, 16, 2, "#EDEFFF"), _rolling(470, 14, 3, "#F8F9FF"), prints, glitter)


def moon():
    return glow(0, 0, 130, 0.5, WARM_LIGHT) + erase(dot(0, 0, 54, "#FFF3C4"), oval(26, -16, 46))


def sled():
    """The player's cart: its back, the tinsel that fills it, and its front."""
    back = shape(box(-166, -212, 360, 70, 26), RED_SHADE)
    filling = shape(mound([(-150, -170), *((x, -206) for x in range(-150, 181, 33)), (180, -170)], 0.6), GOLD,
                    GOLD_SHADE)
    runner = tube("M-150,-10 L170,-10 C222,-10 226,-62 198,-62 M-90,-10 L-76,-56 M110,-10 L96,-56", GOLD, 11)
    hull = "M-180,-180 L208,-180 C212,-100 180,-48 120,-48 L-96,-48 C-156,-48 -182,-100 -180,-180Z"
    flakes = group(snowflake(x, y, radius, width=4) for x, y, radius in ((-62, -112, 20), (112, -112, 20)))
    inner = group(line("M-160,-150 C-150,-90 -130,-68 -90,-68 L116,-68 C156,-68 180,-90 188,-150", GOLD, 5), flakes)
    rim = shape(puff([(x, -188) for x in range(-180, 209, 43)] + [(x, -164) for x in range(207, -181, -43)], 0.75),
                SNOW, SNOW_SHADE)
    return back, filling, group(shadow(20, -4, 220, 16), runner, shape(hull, RED, RED_SHADE, (-8, -10), inner), rim,
                                holly(24, -112, 1.15))
