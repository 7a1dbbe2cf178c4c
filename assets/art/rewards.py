"""The pictures of the menu's reward popups: the lucky wheel, the missions' emblems and the invitation."""
from art.covers import doodles
from art.dog.breeds import BREEDS
from art.dog.still import still_head
from art.pen import *
from art.show import viewers
from art.ui import icons
from art.ui.marks import coin

WHEEL_RADIUS = 226
RIM_RADIUS = 258
# Clockwise from the top, each with the size of its heap of coins. The game writes the amounts on them.
SECTORS = ((GOLD, 6), (SKY, 1), (PINK, 3), (MINT, 2), (LILAC, 5), ("#FFA873", 4))
HEAP = ((0, 0), (-24, 4), (24, 4), (-13, -17), (13, -17), (0, 18))


def _sector(color, coins):
    wedge = polygon([(0, 0), (-173.2, -300), (173.2, -300)])
    spots = ((-13, 0), (13, 2)) if coins == 2 else sorted(HEAP[:coins], key=lambda spot: spot[1])
    return group(clip(wedge, dot(0, 0, 300, color), dot(0, 0, 150, lighten(color, 0.4))),
                 (place(coin(), x, y - 108, 0.42, x, outline=3) for x, y in spots))


def wheel():
    sectors = (place(_sector(*sector), rotate=60 * index) for index, sector in enumerate(SECTORS))
    spokes = (line(f"M0,0 L{x:.1f},{y:.1f}", weight=0.8) for x, y in ring(6, WHEEL_RADIUS, turn=30))
    pegs = (shape(oval(x, y, 8), CREAM, weight=0.7) for x, y in ring(6, WHEEL_RADIUS - 16, turn=30))
    return shape(oval(0, 0, WHEEL_RADIUS), WHITE, inner=group(sectors, spokes)) + pegs


def _bulbs(first, draw):
    return group(draw(x, y) for x, y in ring(24, (WHEEL_RADIUS + RIM_RADIUS) / 2, turn=7.5)[first::2])


def wheel_stand():
    """Around the axle."""
    foot = shape(symmetric("M0,150 L60,150 Q70,330 130,420 Q136,446 110,446 L0,446"), LILAC, LILAC_SHADE, (-14, 0),
                 place(paw_mark(WHITE), 0, 340, 1.5))
    rim = shape(oval(0, 0, RIM_RADIUS), PINK, PINK_SHADE, (-5, -8))
    unlit = (_bulbs(first, lambda x, y: shape(oval(x, y, 8), ROSE, weight=0.5)) for first in (0, 1))
    return group(foot, ellipse(0, 14, RIM_RADIUS, RIM_RADIUS, SHADOW, 0.16), rim, unlit)


def wheel_lights():
    return _bulbs(0, lambda x, y: glow(x, y, 22, 0.9, "#FFF3B8") + shape(oval(x, y, 8), "#FFFBE0", weight=0.5))


def wheel_hub():
    face = place(paw_mark(PINK), 0, -2, 1.1)
    return shadow(2, 8, 60, 58) + shape(oval(0, 0, 46), CREAM, CREAM_SHADE, (-4, -6), face)


def wheel_pointer():
    """Around its pin."""
    drop = symmetric("M0,-30 C30,-30 40,2 24,26 Q12,46 4,58 Q0,63 0,63")
    return (shape(drop, RED, RED_SHADE, (-5, -5), highlight("M-22,0 Q-20,-18 -6,-22", 5))
            + shape(oval(0, 2, 10), GOLD, weight=0.7))


def ledge():
    """Around the middle of its far edge."""
    frill = "M-260,40 H260 v14" + " a26,20 0 0 1 -52,0" * 10 + "Z"
    return (shape(frill, ROSE, ROSE_SHADE, (0, -6), weight=0.8)
            + shape(box(-270, 0, 540, 52, 20, 2), FUR, FUR_SHADE, (0, -12), highlight("M120,14 Q180,11 236,14", 5)))


def trophy():
    handles = both_sides(tube("M24,-26 C50,-30 46,6 18,6", GOLD, 5))
    bowl = shape("M-29,-38 H29 C32,0 16,14 0,14 C-16,14 -32,0 -29,-38Z", GOLD, GOLD_SHADE, (-6, -3),
                 place(paw_mark(CREAM), -1, -15, 0.62))
    return group(handles, shape(box(-7, 10, 14, 20), GOLD_SHADE), bowl,
                 shape(box(-23, 26, 46, 16, 6), COCOA, COCOA_SHADE, (0, -4)))


def mission_emblems():
    return {"tea": place(doodles.bubble_tea(), 0, 7, 0.9),
            "feast": place(doodles.pizza(), 12, -10, 0.8, 20) + place(doodles.hamburger(), -8, 14, 0.95),
            "fans": group(place(viewers.cat(), 20, -14, 0.7), place(viewers.bunny(), -16, 10, 0.8),
                          place(heart(), 28, 28, 0.5, 14)),
            "trophy": trophy()}


def invitation():
    """Friends crowd out of an envelope."""
    friends = ((viewers.frog, -214, 54, -18), (viewers.chick, 214, 54, 18), (viewers.bunny, -134, -4, -10),
               (viewers.cat, 134, -4, 10))
    pocket = shape(box(-172, 34, 344, 70, 18, 3), ROSE, ROSE_SHADE, (-5, -8),
                   line("M-172,38 L0,80 L172,38", ROSE_SHADE, 5))
    return group(shadow(0, 102, 260, 16),
                 (place(animal(), x, y, 1.15, turn, outline=4) for animal, x, y, turn in friends),
                 place(still_head(BREEDS[0], eyes="happy", mouth="laugh"), 0, -14, 0.38, outline=4), pocket,
                 place(heart(), 0, 74, 0.75, outline=4), sparkle(-216, -22, 15, GOLD), sparkle(212, -26, 12, GOLD))


def collar():
    """A collar with its tag, and a pencil to write on it."""
    studs = group(dot(x, y, 5, CREAM) for x, y in ((-104, -25), (-60, -14), (60, -14), (104, -25)))
    band = shape(oval(0, -50, 134, 26), MINT_SHADE) + shape(
        "M-134,-54 C-110,-18 110,-18 134,-54 V-28 C110,14 -110,14 -134,-28Z", MINT, MINT_SHADE, (0, -7), studs)
    tag = place(doodles.bone(GOLD, GOLD_SHADE), 0, 46, 1.7, -4) + place(paw_mark(GOLD_SHADE), 0, 45, 0.6)
    return group(band, tube(oval(0, 10, 11, 16), GREY, 4, weight=0.7), tag, place(icons.pencil(), 116, 40, 1.1))


def sprites(sheet):
    for name, draw in {"wheel": wheel, "stand": wheel_stand, "lights": wheel_lights, "hub": wheel_hub,
                       "pointer": wheel_pointer, "ledge": ledge}.items():
        sheet.add(f"wheel/{name}", draw(), group="wheel", density=1 if name == "lights" else 1.5)
    for name, emblem in mission_emblems().items():
        sheet.add(f"mission/{name}", inked(emblem, 4), frame=(-52, -52, 104, 104))
    sheet.add("popup/invitation", invitation())
    sheet.add("popup/collar", collar())
