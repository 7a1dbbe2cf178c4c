"""The cover between scenes: its wallpaper, its paw-shaped iris and what its dogs sit in."""
from art.covers.doodles import ORNAMENTS, SNACKS, bone
from art.pen import *

TILE = 240


def wallpaper():
    marks = ((paw_mark(WHITE), -60, -60, 1.3, -18), (paw_mark(WHITE), 60, 60, 1.3, 16),
             (silhouette(bone(), WHITE), 60, -60, 0.7, 30), (fill(HEART_PATH, WHITE), -60, 60, 0.7, -12))
    return group(place(mark, *spot, opacity=0.4) for mark, *spot in marks)


def iris(draw):
    """A paw print, each part drawn by `draw`. Its origin is the middle of the pad, which grows to clear the screen."""
    pad = symmetric("M0,-104 C64,-104 84,-52 116,-16 C160,40 116,104 56,90 Q24,82 0,82")
    toes = place(draw(oval(0, 0, 44, 58)), 60, -186, rotate=12) + place(draw(oval(0, 0, 39, 52)), 156, -102, rotate=30)
    return draw(pad) + both_sides(toes)


def teacup():
    body = "M-236,0 L236,0 C240,150 170,236 90,246 L-90,246 C-170,236 -240,150 -236,0Z"
    spots = (dot(x, y, 17, WHITE, 0.85) for x, y in ((-170, 84), (-108, 170), (170, 84), (108, 170)))
    return group(shape(oval(0, 246, 270, 36), WHITE, CREAM_SHADE, (0, -10)),
                 tube("M220,50 C330,20 330,170 176,180", MINT, 26),
                 shape(body, MINT, MINT_SHADE, (-20, -14), group(spots, place(heart(WHITE, CREAM_SHADE), 0, 140, 1.7))))


def bowl():
    body = "M-214,0 L214,0 L272,190 Q280,226 236,232 Q0,256 -236,232 Q-280,226 -272,190Z"
    return shape(body, SKY, SKY_SHADE, (-20, -16), place(bone(), 0, 142, 2) + highlight("M-206,60 L-238,176", 14))


def parcel():
    flaps = both_sides(shape("M220,4 L304,-52 Q316,-56 320,-44 L330,-6 L226,60Z", FUR_SHADE))
    label = rectangle(-250, 186, 500, 26, PINK) + place(paw_mark(EAR), 0, 118, 2.1)
    return flaps + shape(box(-230, 0, 460, 250, 18, 4), FUR, FUR_SHADE, (-20, -12), label)


def vessel(body, rim_color):
    rim = shape(box(-250, 0, 500, 34, 17), rim_color, shade_of(rim_color), (0, -8))
    return shadow(0, 262, 320, 40) + body + rim


def sprites(sheet):
    backdrop = rectangle(-400, -680, 800, 1360, gradient("#FFB9CB", "#FFD9CF"))
    sheet.add("cover/backdrop", backdrop, frame=(-360, -640, 720, 1280), density=0.125)
    sheet.add("cover/wallpaper", wallpaper(), frame=(-TILE / 2, -TILE / 2, TILE, TILE), density=1)
    sheet.add("cover/iris", iris(lambda path: fill(path, WHITE)))
    # The rim lies over the mask's edge, which is not smoothed.
    sheet.add("cover/iris_rim", iris(lambda path: line(path, PINK, 9) + line(path, WHITE, 4)))
    for name, drawing in {"teacup": vessel(teacup(), WHITE), "bowl": vessel(bowl(), CREAM),
                          "parcel": vessel(parcel(), FUR)}.items():
        sheet.add(f"cover/{name}", drawing, density=1)
    for name, draw in (SNACKS | ORNAMENTS).items():
        sheet.add(f"doodle/{name}", inked(draw(), 4))
