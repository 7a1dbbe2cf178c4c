"""The five backgrounds, drawn on a 720 x 1280 screen from its top left. The middle stays calm for the dog."""
from art.decor.furniture import *
from art.dog.effects import snowflake
from art.pen import *

WIDTH, HEIGHT = 720, 1280
_SKIRTING = 880
_SCENERY_OUTLINE = 3


def _wallpaper(color, stripe, motif):
    stripes = (rectangle(x, 0, 45, _SKIRTING, stripe) for x in range(22, WIDTH, 90))
    motifs = (place(motif, x, y + (45 if x % 180 else 0), 0.4, (x + y) % 50 - 25)
              for x in range(0, WIDTH + 1, 90) for y in range(30, _SKIRTING, 90))
    return group(rectangle(0, 0, WIDTH, HEIGHT, color), stripes, motifs)


def _panelling(top, color):
    groove = shade_of(color, 0.3)
    return group(rectangle(0, top, WIDTH, _SKIRTING - top, color), rectangle(0, top, WIDTH, 20, groove),
                 (line(f"M{x},{top} V{_SKIRTING}", groove, 4) for x in range(0, WIDTH + 1, 60)),
                 soft(box(-20, top - 14, 760, 22, 6), PAINT, offset=(0, -5)))


def _floor(color="#F3CFA8", rug=BLOSSOM):
    joints = (line(f"M0,{y} H720 M{y * 37 % 300 + 40},{y} v44 m350,0 v-44", shade_of(color, 0.45), 3)
              for y in range(_SKIRTING, HEIGHT, 44))
    return group(rectangle(0, _SKIRTING, WIDTH, HEIGHT, color), joints,
                 soft(box(-20, _SKIRTING - 22, 760, 24, 4), PAINT),
                 shape(oval(360, 1090, 330, 110), rug, inner=line(oval(360, 1090, 300, 90), WHITE, 5, dash="12 14")))


def _view(top, bottom, hills, *sky):
    return group(rectangle(-160, -180, 320, 360, gradient(top, bottom)), sky,
                 fill("M-160,70 Q-90,10 -10,70 Q80,10 160,50 L160,180 L-160,180Z", hills))


def _sunny_view():
    return _view("#B9E4F8", "#F0FAF2", "#CBEBC6", glow(-44, -96, 80), dot(-44, -96, 26, "#FFEDA0"),
                 place(cloud(), -66, -62, 0.8), place(cloud(), 62, -108, 0.5))


def living_room():
    return group(_wallpaper(WALL, "#FFDECF", paw_mark("#FFF6EE")), _panelling(700, "#D3EEDF"), _floor(),
                 place(arched_window(_sunny_view()) + curtains(BLOSSOM), 360, 400, 0.94), garland(96, bulb),
                 place(standing_lamp(), 660, 920), place(armchair("#FFE2A8"), 56, 920, 1.15),
                 place(picture(POWDER, place(paw_mark(WHITE), 0, -2)), 68, 400, rotate=-4),
                 place(shelf(130, books(), place(plant(), scale=0.6)), 664, 400), glow(360, 620, 330, 0.35))


def studio():
    stars = (sparkle(x, y, size, "#FFF6CF")
             for x, y, size in ((-90, -60, 9), (-40, -110, 7), (100, -30, 8), (30, -70, 5)))
    moon = fill("M70,-120 C40,-110 44,-62 84,-66 Q98,-68 104,-80 C76,-72 58,-98 70,-120Z", "#FFF3BD")
    room = group(_wallpaper("#EFE2FA", "#E8D8F7", fill(star_path(), "#F9F2FF")), _panelling(620, "#FBDDE4"),
                 _floor("#EBD3E6", HEATHER), place(arched_window(_view("#B3A8EC", "#FBD0DF", "#CFC2F0", stars, moon)),
                                                   360, 400, 0.94),
                 garland(96, bulb), place(shelf(180, jar("#F9C3CD"), place(plant(), scale=0.7)), 84, 290),
                 place(shelf(140, books(), jar("#FBDD9A")), 650, 470), place(speaker(), 60, 910, 1.25),
                 place(picture("#D5F0E4", place(shape(HEART_PATH, "#FFCBD6"), 0, -2, 0.76)), 640, 272, rotate=5),
                 place(speaker(), 660, 910, 1.25), place(plant(), 664, 704, 0.8), glow(360, 600, 330, 0.35))
    return inked(room, ink="#C4A5D6")


def kitchen():
    tiles = (fill(box(x - (45 if row % 2 else 0), row * 56, 84, 50, 10), "#E9F8F0")
             for row in range(16) for x in range(0, 770, 90))
    awning = group(soft(f"M{x},-190 h50 v56 a25,22 0 0 1 -50,0Z", PAINT if index % 2 else "#FFC2C2", offset=(0, -6))
                   for index, x in enumerate(range(-175, 175, 50)))
    window = shape(box(-164, -170, 328, 330, 16), PAINT) + shape(
        box(-148, -154, 296, 298, 10), WHITE, inner=place(_sunny_view(), 0, 20) + tube("M0,-170 V180", PAINT, 8))
    return group(rectangle(0, 0, WIDTH, HEIGHT, "#D8F0E4"), tiles, _floor("#F7E3C8", POWDER),
                 place(window + awning, 360, 400, 0.94), garland(70, pennant),
                 place(cupboard(190, 140, BUTTER), -24, 200), place(mug(BLOSSOM), 60, 340),
                 place(mug(POWDER), 136, 340),
                 place(shelf(160, jar("#F9C3CD"), jar("#FBDD9A")), 640, 300),
                 place(cupboard(600, 210, BUTTER, 6), -20, 690), soft(box(-20, 672, 610, 24, 9), WOOD),
                 place(kettle(), 56, 672), place(fridge(), 660, 910), place(plant(), 660, 490, 0.8),
                 glow(360, 620, 330, 0.35))


def garden():
    pickets = (soft(f"M{x},860 V676 Q{x + 20},640 {x + 40},676 V860Z", PAINT, offset=(-6, 0))
               for x in range(-12, WIDTH, 54))
    daisies = (place(flower(WHITE), x * 97 % WIDTH, 920 + x * 53 % 340, 0.45, outline=1.5) for x in range(1, 18))
    rainbow = (line(oval(400, 640, 360 - 20 * band), color, 20, 0.6)
               for band, color in enumerate((BLOSSOM, BUTTER, SAGE)))
    return group(rectangle(0, 0, WIDTH, HEIGHT, "#BDE6B4"), rectangle(0, 0, WIDTH, 760, gradient("#B4E0F8", "#F4FBF0")),
                 clip(box(0, 0, WIDTH, 700), rainbow), glow(590, 230, 140), dot(590, 230, 46, "#FFEDA0"),
                 place(cloud(), 540, 274, 1.3), place(cloud(), 330, 210, 0.8), place(cloud(), 680, 440),
                 fill("M0,600 Q170,500 380,610 Q560,500 720,560 V860 H0Z", "#D7F0CB"),
                 fill("M0,700 Q300,590 720,680 V860 H0Z", "#C6E9BC"), tube("M0,716 H720 M0,810 H720", WOOD, 14),
                 pickets,
                 place(blossom_tree(), 30, 890, 1.2), garland(70, pennant), place(kennel(), 650, 900, 1.3),
                 place(bush(BLOSSOM), 70, 910), daisies, glow(360, 620, 300, 0.4))


def christmas_cabin():
    logs = (soft(box(-30, y, 780, 64, 20), "#F8DCBE", place(wood_streak(WOOD_SHADE), y * 7 % 560, y + 30),
                 offset=(0, -10)) for y in range(-10, _SKIRTING, 64))
    snow = (dot(index * 67 % 300 - 150, index * 41 % 230 - 160, 3 + index % 3, WHITE) for index in range(26))
    view = _view("#8FA5E3", "#D5E3FA", WHITE, snow, place(snowflake(), -70, -80, 0.7), place(snowflake(), 66, -60, 0.5))
    berries = (dot(x, y, 6, "#FF8C8C") for x, y in ring(7, 37, turn=20))
    wreath = group(shape(puff(ring(11, 50)), "#93D3A8", "#76BD98", ink="#6AA88A"),
                   shape(oval(0, 0, 24), "#F8DCBE", ink="#6AA88A"), berries,
                   both_sides(soft("M0,44 C14,24 36,26 34,48 C32,68 12,62 0,44Z", "#FF9C9C")))
    return group(rectangle(0, 0, WIDTH, HEIGHT, WOOD_SHADE), logs, _floor("#E8BC98", "#FFB3B3"),
                 place(arched_window(view) + curtains("#FFABA8"), 360, 400, 0.94),
                 garland(96, bulb, ("#FF9C9C", BUTTER, "#93D3A8")), place(wreath, 72, 400),
                 place(fireplace(), 50, 900), place(fir_tree(), 660, 930, 1.08), glow(360, 620, 330, 0.35))


ROOMS = {room.__name__: inked(room(), _SCENERY_OUTLINE, WALL_LINE)
         for room in (living_room, studio, kitchen, garden, christmas_cabin)}


def sprites(sheet):
    for name, room in ROOMS.items():
        sheet.add(f"decor/room/{name}", place(room, -WIDTH / 2, -HEIGHT / 2),
                  frame=(-WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT), density=1, group=name)
