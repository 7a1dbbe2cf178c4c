"""What stands around the dog while it is live, and the shelf on which the photo's foods are shown."""
from art.pen import *

SCENERY_INK = "#B5A0E4"


def ring_light():
    bulbs = (dot(x, y, 3.6, GOLD) for x, y in ring(18, 47))
    phone = shape(box(-13, -23, 26, 46, 6), "#D5C4F8", inner=dot(0, -14, 3, RED))
    return inked(group(glow(0, 0, 105, 0.9), tube("M0,20 V230", "#D5C4F8", 8), tube(oval(0, 0, 47), WHITE, 19), bulbs,
                       phone), 3.5, SCENERY_INK)


def shelf():
    checks = group([rectangle(x, -60, 32, 140, PINK, 0.2) for x in range(-336, 340, 64)],
                   [rectangle(-350, y, 700, 18, PINK, 0.2) for y in range(-44, 60, 36)])
    lace = shape(puff(ring(36, 326, 56, y=8), 0.62), WHITE, weight=0.7)
    return group(shadow(0, 50, 350, 40), inked(lace + shape(oval(0, 0, 312, 46), "#FFF4F4", inner=checks, weight=0.7),
                                               ink=ROSE_SHADE))


def sprites(sheet):
    sheet.add("show/ring_light", ring_light(), density=1)
    sheet.add("show/shelf", shelf(), density=1)
