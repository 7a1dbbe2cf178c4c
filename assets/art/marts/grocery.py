"""What the foods of both marts are made with: a shape is drawn once, then multiplied by its flavours and its bites.

A food stands on y = 0 and fits `FRAME`. A piece, which the player carries in its place, is drawn around its middle.
"""
import random
from typing import NamedTuple

from art.pen import *

FRAME = (-105, -212, 210, 220)
GLASS, GLASS_SHADE = "#F2FBFF", "#CFE8F7"


class Food(NamedTuple):
    """`stages` go from just opened to finished. As the package opens, the first scrap flies and the second falls."""
    name: str
    package: Drawing
    stages: list
    scraps: tuple = ()
    pieces: tuple = ()


def sprite_name(mart, food, part=""):
    """The package is "<mart>/<name>"; the parts are "1", "2"..., "piece1"... and "scrap1"..."""
    return f"{mart}/{food.name}/{part}" if part else f"{mart}/{food.name}"


def add_foods(sheet, mart, foods, frame=FRAME, package_density=1.5):
    """The packages share their pages and their frame. The rest of a food has a page that loads once it is bought."""
    for food in foods:
        sheet.add(sprite_name(mart, food), food.package, frame=frame, density=package_density)
        for kind, drawings in (("", food.stages), ("piece", food.pieces), ("scrap", food.scraps)):
            for number, drawing in enumerate(drawings, 1):
                sheet.add(sprite_name(mart, food, f"{kind}{number}"), drawing, group=food.name)


def crumbs(x, y, color, count=5, spread=(44, 8)):
    chance = random.Random(f"{x} {y} {count}")
    spots = ((x + spread[0] * (2 * (index + 0.5) / count - 1), y + chance.uniform(-1, 1) * spread[1])
             for index in range(count))
    return group(shape(polygon(ring(5, chance.uniform(4.5, 7.5), x=left, y=top, turn=left * 9), 0.3), color, weight=0.5)
                 for left, top in spots)


def bite_by_bite(whole, mouthfuls, filling, under=None, over=None, crumb=None):
    """The stages of something bitten: whole, after each mouthful (a list of (x, y, radius)), and gone.

    `under` and `over` are what is not eaten, such as a stick or a sleeve.
    """
    stages = [group(under, whole, over)]
    taken = []
    for mouthful in mouthfuls:
        taken = taken + mouthful
        x, y, radius = mouthful[0]
        flying = crumbs(x, y + radius * 0.3, crumb or filling, 3, (radius * 0.6, 10))
        stages.append(group(under, bitten(whole, taken, filling), over, flying))
    return stages + [group(under, over, crumbs(0, -8, crumb or filling))]


def one_by_one(portions, under=None, over=None, crumb=None):
    """The stages of a dish whose portions, given back to front, leave from the front."""
    stages = [group(under, portions[:left], over) for left in range(len(portions), 0, -1)]
    return stages + [group(under, crumb, over)]


def zigzag(left, right, y, teeth, depth):
    """The points of a crimped or torn edge."""
    return [(left + (right - left) * index / (2 * teeth), y + depth * (index % 2)) for index in range(2 * teeth + 1)]


def torn(package, y):
    """The scraps of a package that is ripped across at that height."""
    edge = zigzag(-300, 300, y, 26, 10)
    return tuple(cut(package, [polygon(edge + [(300, far), (-300, far)])]) for far in (400, -600))


def pouch(width, height, color, inner=None, band=None):
    """A sealed pillow bag with crimped ends."""
    half = width / 2
    teeth = round(width / 17)
    waist = (f"M{-half},{-height + 18} C{-half + 12},{-height + 34} {-half - 7},{-height * 0.6} {-half - 2},"
             f"{-height * 0.4} Q{-half + 8},-36 {-half},-18 L{half},-18 Q{half - 8},-36 {half + 2},{-height * 0.4}"
             f" C{half + 7},{-height * 0.6} {half - 12},{-height + 34} {half},{-height + 18}Z")
    seal = band or lighten(color, 0.45)
    top = polygon(zigzag(-half, half, -height, teeth, 6) + [(half, -height + 20), (-half, -height + 20)])
    foot = polygon(zigzag(-half, half, 0, teeth, -6) + [(half, -20), (-half, -20)])
    gleam = highlight(f"M{-half + 17},{-height + 40} Q{-half + 8},{-height * 0.62} {-half + 12},{-height * 0.45}", 7,
                      0.6)
    return group(shape(waist, color, shade_of(color), (-9, -5), group(inner, gleam)),
                 shape(top, seal, weight=0.85), shape(foot, seal, weight=0.85))


def liquid(vessel, color, surface, inner=None):
    """A see-through vessel filled up to the height `surface`, or empty for None."""
    if surface is None:
        return shape(vessel, GLASS, GLASS_SHADE, (-7, -3), ellipse(0, -4, 60, 7, color, 0.6))
    wave = (f"M-200,{surface} L-70,{surface} Q-35,{surface - 8} 0,{surface} Q35,{surface + 8} 70,{surface}"
            f" L200,{surface}")
    body = f"{wave} L200,40 L-200,40Z"
    drink = clip(body, shape(vessel, color, shade_of(color), (-9, -4), inner, weight=0))
    return shape(vessel, GLASS, GLASS_SHADE, (-7, -3), drink + line(wave, lighten(color, 0.55), 6))


def straw(path, color):
    return tube(path, WHITE, 10, weight=0.8) + line(path, color, 9.5, dash="3 19")


def face(x, y, scale=1):
    """The happy face that the packages wear."""
    eye = ellipse(15, -2, 4, 5) + dot(13.8, -4, 1.6, WHITE) + blush(25, 7, 9, 6)
    return place(both_sides(eye) + brush("M-7,4 Q0,13 7,4", 4), x, y, scale)


def steam(x, y):
    curl = "M0,0 C-11,-12 10,-22 0,-38"
    return group(place(brush(curl, 7, WHITE, 0.85), x + across, y + down) for across, down in ((-16, 0), (14, -8)))
