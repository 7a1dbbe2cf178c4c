"""Light: rays, glows, sparkles and rings. They are white, to be tinted where they are used."""
from art.pen import *


def rays(radius=300, count=12):
    edges = ring(2 * count, radius)
    fans = " ".join(polygon([(0, 0), edges[index], edges[index + 1]]) for index in range(0, 2 * count, 2))
    return clip(fans, glow(0, 0, radius, 1, WHITE)) + glow(0, 0, radius * 0.55, 0.8, WHITE)


def add_to(sheet):
    sheet.add("ui/rays", rays(), frame=(-300, -300, 600, 600), density=0.6, group="prizes")
    sheet.add("ui/glow", glow(0, 0, 100, 1, WHITE), frame=(-100, -100, 200, 200), density=0.5)
    sheet.add("ui/shadow", shadow(0, 0, 100, 20), frame=(-100, -20, 200, 40), density=0.6)
    sheet.add("ui/sparkle", sparkle(0, 0, 24))
    sheet.add("ui/sparkle_gold", sparkle(0, 0, 24, GOLD))
    sheet.add("ui/dot", dot(0, 0, 30, WHITE))
    sheet.add("ui/ring", line(oval(0, 0, 44), WHITE, 8))
