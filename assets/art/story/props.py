"""What moves in the story's pictures. A thing that stands is drawn from its foot, any other around its middle."""
from art.covers import doodles
from art.dishes import cake, garnish, hamburger, ice_cream, pizza, shaved_ice
from art.dog.breeds import BREEDS
from art.dog.still import still_head
from art.pen import *
from art.show import viewers
from art.ui import icons

FRIENDS = ((viewers.bunny, ROSE), (viewers.cat, SKY), (viewers.bear, FUR_SHADE), (viewers.frog, LEAF))


def pot():
    body = "M-70,-84 H70 C78,-20 66,0 40,0 H-40 C-66,0 -78,-20 -70,-84Z"
    trim = group((dot(x, y, 7, CREAM) for x, y in ((-46, -26), (0, -20), (46, -26), (-23, -48), (23, -48))),
                 highlight("M-61,-62 Q-61,-46 -58,-38", 6))
    soup = ellipse(0, -83, 64, 11, GOLD_SHADE) + dot(-26, -85, 6, LEAF) + dot(8, -82, 6, RED) + dot(34, -86, 5, LEAF)
    return group(shadow(0, 0, 96, 16), both_sides(tube("M68,-66 C100,-72 100,-40 70,-44", CREAM, 7)),
                 shape(body, RED, RED_SHADE, (-9, -6), trim), shape(oval(0, -86, 76, 18), CREAM, inner=soup))


def lid():
    return shape(oval(0, -34, 12, 10), GOLD, GOLD_SHADE, (-2, -3)) + shape(
        "M-76,0 C-60,-40 60,-40 76,0 Q0,18 -76,0Z", RED, RED_SHADE, (-7, -5), highlight("M-50,-8 Q-36,-22 -14,-23", 6))


def board():
    plank = shape(box(-96, -44, 192, 44, 18, 3), FUR, FUR_SHADE, (0, -10))
    return group(shadow(0, 0, 116, 14), plank, place(garnish.orange_slice(), -54, -48, 1.1, -12),
                 place(garnish.kiwi(), 56, -46, 1.1), place(garnish.strawberry(), 2, -50, 1.15, 10))


def spare_plate():
    """Laid for a guest who has not come."""
    hat = shape("M-26,0 L0,-70 L26,0 Q0,10 -26,0Z", MINT, MINT_SHADE, (-6, 0),
                line("M-26,-10 L26,-26 M-20,-36 L20,-48", WHITE, 7)) + shape(puff(ring(6, 9, y=-72)), GOLD, weight=0.8)
    return group(shadow(0, 4, 92, 20), shape(oval(0, -8, 78, 24), WHITE, "#E4DDF0", (0, -5),
                                             line(oval(0, -11, 56, 13), SKY, 4)), place(hat, 4, -14, rotate=12))


def phone(screen):
    live = shape(box(-36, -84, 46, 20, 8), RED, weight=0) + place(icons.video(), -13, -74, 0.26, outline=1.5)
    return group(shape(box(-56, -104, 112, 208, 22, 2), LILAC, LILAC_SHADE, (-5, -5)),
                 shape(box(-45, -92, 90, 180, 13), "#FFF0F3", inner=screen + live, weight=0.6))


def _selfie():
    return group(rectangle(-50, 30, 100, 70, "#CDF0E0"),
                 place(still_head(BREEDS[0], mouth="laugh"), 0, -6, 0.2, outline=2.5),
                 place(doodles.hamburger(), -10, 52, 0.6, outline=2.5), place(heart(), 28, 68, 0.36, outline=2.5))


def thought():
    cloud = shape(puff(ring(11, 112, 128), 0.58), WHITE, "#EDE4F7", (-6, -9))
    trail = shape(oval(-84, 148, 15), WHITE) + shape(oval(-112, 176, 8), WHITE)
    waves = both_sides(line("M66,-26 Q78,0 66,26 M84,-40 Q102,0 84,40", PINK, 7))
    return group(trail, cloud, waves, place(phone(_selfie()), 0, 0, 0.92, 6))


def tripod():
    legs = tube("M0,-90 V-46 L-40,0 M0,-46 L40,0 M0,-46 V6", GREY, 7)
    return shadow(0, 4, 70, 13) + legs + place(phone(_selfie()), 0, -160, 0.86, -5)


def comment(animal, emblems, color):
    """A viewer's face on a speech bubble."""
    bubble = shape(box(-50, -30, 160, 60, 28, 2), color, shade_of(color, 0.4), (0, -6))
    row = (place(emblem, 12 + 34 * index, -1, 0.46, outline=3) for index, emblem in enumerate(emblems))
    return group(bubble, row, place(animal(), -50, -8, 1.05, outline=4))


def friend(animal, color):
    """Leans out of a round window."""
    shoulders = clip(oval(0, 0, 45), shape(oval(0, 50, 30, 30), color, weight=0.8))
    paws = both_sides(shape(oval(24, 40, 11, 9), color, weight=0.8))
    return shoulders + place(animal(), 0, -6, 0.98, outline=4) + paws


def firework(color):
    return group((line(f"M{x * 0.45},{y * 0.45} L{x * 0.8},{y * 0.8}", color, 6) + dot(x, y, 4.5, WHITE)
                  for x, y in ring(12, 58)), sparkle(0, 0, 16))


def props():
    drawings = {
        "pot": pot(), "lid": lid(), "board": board(), "spare_plate": spare_plate(), "tripod": tripod(),
        "thought": place(thought(), scale=0.88, outline=4),
        "bulb": glow(0, -12, 120, 1, WHITE) + place(icons.bulb(), scale=2),
        "tea": place(doodles.bubble_tea(), 0, -66, 1.5, outline=4),
        "firework0": firework(GOLD), "firework1": firework(ROSE),
    }
    dishes = {"cake": cake, "hamburger": hamburger, "pizza": pizza, "ice_cream": ice_cream, "shaved_ice": shaved_ice}
    for name, dish in dishes.items():
        drawings[name] = place(dish.served(), 0, -16, 0.66, outline=3.4)
    for index, snack in enumerate((garnish.strawberry(), doodles.pizza(), doodles.cupcake(), doodles.hamburger())):
        drawings[f"snack{index}"] = place(snack, scale=1.05, outline=4)
    said = (((heart(),) * 3, WHITE), ((doodles.hamburger(), star(), star()), "#FFF3BD"),
            ((star(), heart(LILAC, LILAC_SHADE), doodles.bone()), WHITE), ((heart(), star(), heart()), "#E2F8EE"))
    for index, ((animal, color), words) in enumerate(zip(FRIENDS, said)):
        drawings[f"comment{index}"] = comment(animal, *words)
        drawings[f"friend{index}"] = friend(animal, color)
    return drawings
