"""What stands in the menu's room, at home and while waiting for a stream, and the shop's trimmings."""
from art.decor import furniture
from art.pen import *

GLASS = "#F2FAFD"
STEEL, STEEL_SHADE = "#EDE6F7", "#CFC2E8"


def _pearl():
    glint = ellipse(-3.5, -4, 3, 2.2, WHITE, 0.8, -35)
    return shape(oval(0, 0, 9.5), "#6B3B32", "#4F2A2A", (-1.5, -2), glint, weight=0)


def _ice():
    cube = box(-13, -13, 26, 26, 7, 2)
    return fill(cube, WHITE, 0.42) + line(cube, WHITE, 1.4, 0.7) + highlight("M-8,0 Q-8,-8 0,-8", 3)


def bubble_tea():
    """From the middle of its foot."""
    wave = "M-70,-92 C-50,-108 -36,-76 -14,-86 C6,-96 14,-106 32,-94 C46,-84 56,-92 70,-100"
    pearls = ((-8, -60), (28, -56), (-34, -50), (-20, -38), (0, -41), (19, -37), (38, -39), (-39, -30), (-9, -24),
              (10, -25), (29, -23), (-28, -19), (-38, -13), (-19, -12), (0, -10), (19, -12), (38, -13))
    drink = clip("M-57,-146 Q0,-134 57,-146 L45,-20 C43,-6 22,-4 0,-4 C-22,-4 -43,-6 -45,-20Z",
                 rectangle(-70, -110, 140, 110, gradient("#FBE2C0", "#DDA066")),
                 fill(wave + " L70,-150 L-70,-150Z", gradient("#FFB9C9", "#FF93AE")),
                 brush(wave, 6, "#FFE9DC"),
                 (place(_ice(), x, y, 1, turn) for x, y, turn in ((-26, -122, -16), (6, -116, 18), (36, -126, -8))),
                 (place(_pearl(), x, y) for x, y in pearls))
    cup = shape("M-64,-168 L64,-168 L50,-18 C48,0 24,3 0,3 C-24,3 -48,0 -50,-18Z", GLASS,
                inner=drink + ellipse(0, -146, 57, 8, "#FFD3DC") + highlight("M-50,-134 L-41,-52", 8))
    straw = shape(box(-9, -82, 18, 90, 4), MINT,
                  inner=group(line(f"M-12,{y} l24,-10", WHITE, 6) for y in (-66, -48, -30, -12)))
    cream = shape(puff([(-50, -168), (-36, -188), (-14, -200), (14, -200), (36, -188), (50, -168)]), WHITE, CREAM_SHADE,
                  weight=0.5, ink="#E2BD9E")
    dome = shape("M-58,-172 C-58,-232 58,-232 58,-172Z", "#E9F6FC",
                 inner=cream + brush("M-28,-184 Q-6,-176 24,-192", 4, FUR_SHADE))
    rim = shape("M-66,-177 Q0,-171 66,-177 C74,-175 74,-163 66,-161 Q0,-152 -66,-161 C-74,-163 -74,-175 -66,-177Z",
                WHITE, "#DDE6F2", (-3, -5))
    return group(shadow(5, 0, 74, 16), cup, place(straw, 8, -180, 1, 13), dome, rim)


def microphone():
    """From the middle of its foot."""
    mesh = (line(f"M-36,{y} Q0,{y + 9} 36,{y}", STEEL_SHADE, 3) for y in (-176, -162, -148))
    capsule = shape(box(-31, -196, 62, 128, 31, 3), PINK, PINK_SHADE, (-6, -3), group(
        shape("M-40,-204 H40 V-132 Q0,-122 -40,-132Z", STEEL, STEEL_SHADE, (-12, 0), group(mesh), weight=0.8),
        place(paw_mark(CREAM), 0, -102, 0.6), highlight("M-20,-160 Q-20,-180 -6,-185", 6)))
    return group(shadow(4, 0, 66, 14), shape(oval(0, -8, 46, 15), LILAC, LILAC_SHADE, (0, -5)),
                 tube("M0,-14 V-48 M-43,-118 C-48,-28 48,-28 43,-118", LILAC, 7), capsule,
                 both_sides(shape(oval(41, -120, 9), GOLD, GOLD_SHADE, (-2, -2), weight=0.8)))


def viewfinder_corner():
    """The upper left one, around its angle."""
    corner = "M0,64 V22 Q0,0 22,0 H64"
    return place(line(corner, SHADOW, 13, 0.18), 0, 3) + line(corner, WHITE, 10)


def halo():
    """Around the button that the tutorial's hand points at."""
    outline = box(-216, -68, 432, 136, 64, 3)
    return line(outline, GOLD, 22, 0.35) + line(outline, GOLD, 12) + line(outline, WHITE, 5)


def add_to(sheet):
    sheet.add("menu/tea", place(bubble_tea(), scale=0.72, outline=4))
    sheet.add("menu/microphone", place(microphone(), scale=0.9))
    sheet.add("menu/ring_light", place(furniture.ring_light(), scale=0.8, outline=4, ink="#A58FD8"))
    sheet.add("menu/corner", viewfinder_corner())
    sheet.add("menu/halo", halo(), density=1)
