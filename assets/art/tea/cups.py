"""The six cups, around their middle. All share the rim and the wall under it, so any lid and sleeve fits any cup."""
from typing import NamedTuple

from art.pen import *

RIM = -225
RIM_RADIUS = 192
GLASS, GLASS_SHADE = "#F4FBFE", "#D8ECF6"
_WALL = 12
_SHARED_WALL = f"M168,{RIM} L152,-40"


class Cup(NamedTuple):
    """`wall` is the right half of the inside, from the shared wall down to the middle of the floor."""
    wall: str
    gleam: str
    behind: Drawing = NOTHING
    printed: Drawing = NOTHING

    @property
    def inside(self):
        return symmetric(f"M0,{RIM} L{_SHARED_WALL[1:]} {self.wall}")


def _jar_handle():
    handle = "M160,-20 C250,-36 256,40 248,84 C242,136 214,166 160,160"
    return tube(handle, GLASS, 26) + highlight("M196,-20 Q232,-14 240,20", 7, 1)


def _jar_ribs():
    return group(line(f"M-150,{y} Q0,{y + 22} 150,{y}", WHITE, 7, 0.55) for y in (196, 218))


def _goblet_foot():
    foot = symmetric("M0,170 L40,170 C20,214 18,232 44,240 C90,244 118,250 118,259 C118,271 50,274 0,274")
    return shape(foot, GLASS, GLASS_SHADE, (-9, -6), highlight("M-92,256 Q-60,248 -30,250", 6, 1))


def _bear_limbs():
    ear = shape(oval(186, -22, 34), FUR, FUR_SHADE, inner=dot(192, -22, 17, ROSE))
    return both_sides(ear)


def _bear_print():
    eye = ellipse(66, 14, 12, 14) + dot(62, 8, 4.5, WHITE) + blush(108, 44, 30, 18)
    muzzle = shape(oval(0, 44, 40, 30), CREAM, weight=0.7) + ellipse(0, 34, 13, 9)
    smile = both_sides(line("M0,40 Q2,58 17,54", weight=0.7))
    foot = shape(oval(128, 236, 46, 38), FUR, FUR_SHADE, inner=place(paw_mark(PINK), 126, 234, 1.05))
    return both_sides(eye + foot) + muzzle + smile


def _pot_print():
    return group(sparkle(x, y, radius, WHITE, 0.85) for x, y, radius in ((128, 50, 20), (152, 88, 11), (-112, 20, 12)))


CUPS = {
    "classic_cup": Cup("L128,222 C125,250 70,256 0,256", "M-130,-20 L-112,170"),
    "round_cup": Cup("C150,-10 152,60 146,110 C136,210 80,256 0,256", "M-128,-20 C-130,60 -126,130 -98,180"),
    "jar_cup": Cup("L154,212 Q154,250 104,253 L0,256", "M-130,-20 L-131,165", _jar_handle(), _jar_ribs()),
    "pot_cup": Cup("C150,-15 192,30 192,115 C192,215 110,256 0,256", "M-138,4 C-172,60 -176,130 -146,180",
                   printed=_pot_print()),
    "goblet_cup": Cup("C148,10 146,90 96,148 Q58,188 0,190", "M-128,-20 Q-124,70 -88,120", _goblet_foot()),
    "bear_cup": Cup("C150,-24 176,-10 176,40 C176,75 152,85 152,102 C152,118 172,140 170,190 C168,240 110,256 0,256",
                    "M-140,-10 Q-158,20 -152,56", _bear_limbs(), _bear_print()),
}


def _rim():
    lip = shape(oval(0, RIM, RIM_RADIUS, 31), WHITE, GLASS_SHADE, (-3, -5))
    return lip + shape(oval(0, RIM, RIM_RADIUS - 22, 17), GLASS_SHADE, weight=0.6)


def back(cup):
    """What lies behind the drink."""
    return cup.behind + fill(cup.inside, gradient("#E9F5FB", GLASS, GLASS, "#DDEEF7", across=True)) + _rim()


def front(cup):
    """The wall, its gleams and the near half of the rim."""
    wall = clip(box(-300, RIM, 600, 600), erase(tube(cup.inside, GLASS, 2 * _WALL), cup.inside))
    gleams = highlight("M-146,-176 L-134,-56", 17, 0.7) + highlight(cup.gleam, 17, 0.7)
    gleams += highlight("M148,-170 L140,-84", 7, 0.6)
    near_rim = clip(box(-300, RIM, 600, 60), erase(_rim(), oval(0, RIM, RIM_RADIUS - 24, 15.5)))
    return wall + gleams + cup.printed + near_rim


def drink(cup, color=WHITE):
    """The cup's whole inside. In white, the game tints it."""
    swirls = group(brush(path, 24, "#C9A9A0", 0.2) for path in (
        "M-96,230 C-120,150 -70,110 -96,20", "M-10,240 C10,170 -44,120 -24,40", "M66,230 C86,150 34,110 56,10"))
    shade = erase(fill(cup.inside, "#B98C90", 0.22), _shifted(cup))
    return fill(cup.inside, color) + clip(cup.inside, swirls, shade)


def _shifted(cup):
    return polygon((x - 36, y - 14) for x, y in points_along(cup.inside))


def slices(cup):
    """The inside as a stack of trapezia, from which the game takes the cup's walls and its width at any height."""
    corners = [(168, RIM)] + points_along(f"M152,-40 {cup.wall}", 5)
    return [list(dict.fromkeys([(-top[0], top[1]), top, bottom, (-bottom[0], bottom[1])]))
            for top, bottom in zip(corners, corners[1:])]


def whole(cup):
    """The cup with a little milk tea in it, for its icon."""
    return back(cup) + clip(box(-300, -30, 600, 400), drink(cup, "#F3CB9C")) + front(cup)
