"""The sheet of the dog's cut-out parts.

Each breed has a page of its own that repeats the common parts, so only the dog on show is loaded and it is drawn
without changing pages.
"""
from art.dog import body, effects, face, head
from art.dog.breeds import BREEDS
from art.dog.clothes import bandana
from art.pen import *


def _parts(breed):
    parts = {"body": body.body(breed), "leg": body.leg(breed), "arm": body.arm(breed), "ear": breed.draw_ear(breed),
             "tail": breed.draw_tail(breed), "crown": breed.draw_tuft(breed), "brow": face.brow(breed.brow),
             "nose": face.nose(breed.nose), "cheek": face.cheek(), "tongue": face.tongue(), "tears": effects.tears(),
             "collar": bandana()}
    parts.update({f"head_{kind}": head.head(breed, kind) for kind in head.HEAD_SHAPES})
    parts.update({f"eye_{key}": eye for key, eye in face.eyes(breed.iris).items()})
    parts.update({f"mouth_{key}": mouth for key, mouth in face.mouths().items()})
    if breed.draw_antlers:
        parts["antlers"] = breed.draw_antlers(breed)
    return parts


def sprites(sheet):
    for breed in BREEDS:
        for name, drawing in _parts(breed).items():
            sheet.add(f"dog/{breed.name}/{name}", drawing, group=breed.name)
        for key, color in head.FLUSHES.items():
            sheet.add(f"dog/{breed.name}/flush_{key}", head.flush(color), density=1, group=breed.name)
        sheet.add(f"dog/{breed.name}/shadow", shadow(0, 20, 205, 30), density=0.5, group=breed.name)
