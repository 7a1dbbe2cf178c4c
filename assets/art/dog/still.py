"""The dog put together as one drawing, for portraits and icons."""
from art.dog import body, clothes, face, head, joints
from art.pen import *


def still_head(breed, hat=None, eyes="open", mouth="blep"):
    """Around the middle of the head."""
    ears = both_sides(place(breed.draw_ear(breed), *joints.EAR_ROOT, rotate=-8))
    eye = face.eyes(breed.iris)[eyes]
    eye_x, eye_y = joints.EYE
    return group(breed.draw_antlers and breed.draw_antlers(breed),
                 breed.upright_ears and ears,
                 head.head(breed),
                 both_sides(place(face.cheek(), *joints.CHEEK) + place(face.brow(breed.brow), *joints.BROW)),
                 place(eye, -eye_x, eye_y, flip=eyes in face.MIRRORED_EYES),
                 place(eye, eye_x, eye_y),
                 place(face.mouths()[mouth] + face.nose(breed.nose), *joints.MUZZLE),
                 not breed.upright_ears and ears,
                 place(hat or breed.draw_tuft(breed), *joints.CROWN))


def still_dog(breed, outfit=None, **expression):
    """Around the middle of the table's far edge, as the rig is."""
    worn = clothes.pieces(outfit) if outfit else {"collar": clothes.bandana()}
    return group(worn.get("back"),
                 place(breed.draw_tail(breed), *joints.TAIL),
                 body.body(breed),
                 worn.get("shirt"),
                 both_sides(place(group(body.leg(breed), worn.get("legSleeve")), *joints.LEG)),
                 worn["collar"],
                 place(still_head(breed, worn.get("crown"), **expression), *joints.HEAD, rotate=-4))
