"""The sheet of the dog's cut-out parts. Each breed has pages of its own, so only the one on show is loaded."""
from art.dog import body, face, head
from art.dog.breeds import BREEDS
from art.dog.clothes import bandana
from art.pen import *


def breed_parts(breed):
    parts = {"body": body.body(breed), "leg": body.leg(breed), "arm": body.arm(breed), "ear": breed.draw_ear(breed),
             "tail": breed.draw_tail(breed), "tuft": breed.draw_tuft(breed), "brow": face.brow(breed.brow),
             "nose": face.nose(breed.nose)}
    parts.update({f"head_{kind}": head.head(breed, kind) for kind in head.HEAD_SHAPES})
    parts.update({f"eye_{key}": eye for key, eye in face.eyes(breed.iris).items()})
    if breed.draw_antlers:
        parts["antlers"] = breed.draw_antlers(breed)
    return parts


def sprites(sheet):
    for breed in BREEDS:
        for name, drawing in breed_parts(breed).items():
            sheet.add(f"dog/{breed.name}/{name}", drawing, group=breed.name)
    for key, mouth in face.mouths().items():
        sheet.add(f"dog/mouth_{key}", mouth)
    for key, color in head.FLUSHES.items():
        sheet.add(f"dog/flush_{key}", head.flush(color), density=1)
    sheet.add("dog/cheek", face.cheek())
    sheet.add("dog/tongue", face.tongue())
    sheet.add("dog/bandana", bandana())
    sheet.add("dog/shadow", shadow(0, 20, 205, 30), density=0.5)
