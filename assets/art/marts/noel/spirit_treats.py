"""What the spirits eat at Christmas: snow, light and the ring of bells."""
from art.marts.grocery import Food, bite_by_bite, face, one_by_one
from art.marts.noel.trimmings import *


def sugar_snowflake(name, color):
    arm = "M0,0 L0,-72 M-19,-62 L0,-44 L19,-62"
    turns = range(0, 360, 60)
    layers = ((None, 27), (shade_of(color), 17), (lighten(color, 0.5), 8))
    arms = (place(line(arm, tint, width), rotate=turn) for tint, width in layers for turn in turns)
    middle = shape(polygon(ring(6, 42), 0.2), lighten(color, 0.6), color, inner=face(0, 0, 0.95), weight=0.8)
    whole = place(group(arms, middle), 0, -108)
    stand = shape(mound([(-50, 0), (-30, -22), (0, -30), (30, -22), (50, 0)]), SNOW, SNOW_SHADE)
    mouthfuls = [[(62, -148, 42)], [(-52, -150, 54), (4, -164, 58), (66, -74, 44)]]
    stages = bite_by_bite(whole, mouthfuls, WHITE, over=stand, crumb=color)
    stages[0] += sparkle(-78, -180, 14, GOLD) + sparkle(80, -44, 11, GOLD)
    return Food(name, stages[0], stages)


def _snowball(color):
    return shape(puff(ring(10, 27), 0.85), color, shade_of(color), inner=face(0, 0, 0.68), weight=0.8)


def snow_globe(name, color, foot):
    balls = [place(_snowball(color), x, y) for x, y in ((-29, -70), (29, -70), (0, -114))]
    trim = group(place(star(), x, -22, 0.3, outline=2) for x in (-36, 0, 36))
    base = shape("M-56,-46 L56,-46 L68,-10 Q70,0 58,0 L-58,0 Q-70,0 -68,-10Z", foot, shade_of(foot), inner=trim)
    stages = one_by_one(balls, over=base)
    sphere = "M-52,-46 C-112,-104 -66,-190 0,-190 C66,-190 112,-104 52,-46Z"
    glass = group(fill(sphere, "#CDEBFF", 0.3), (dot(x, y, 3.5, WHITE) for x, y in scatter(9, -58, -166, 116, 50, 9)),
                  highlight("M-64,-120 Q-58,-158 -26,-173", 8, 0.9), line(sphere, weight=0.85))
    return Food(name, group(fill(sphere, "#A9D4F7"), stages[0], glass), stages, (glass,),
                [place(_snowball(color), scale=1.2)])


def jelly_bells(name, colors):
    hooks = ((-52, -122), (52, -122), (0, -150))
    arch = tube("M-84,-8 C-104,-230 104,-230 84,-8", PINE, 11)
    threads = line("M-52,-156 V-122 M52,-156 V-122 M0,-172 V-150", weight=0.6)
    foot = shape(box(-96, -22, 192, 22, 11, 4), SNOW, SNOW_SHADE)
    bells = [place(bell(color) + face(0, 24, 0.5), x, y, 1.12) for color, (x, y) in zip(colors, hooks)]
    stages = one_by_one(bells, group(threads, arch, foot), bow(0, -178, 0.8))
    pieces = [place(bell(color) + face(0, 24, 0.5), 0, -36, 1.35) for color in reversed(colors)]
    return Food(name, stages[0], stages, pieces=pieces)
