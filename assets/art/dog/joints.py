"""Where the dog's parts join, shared by the rig and the still pictures.

The dog's origin is the middle of the table's far edge. Paired parts are given for the right of the picture.
"""
# From the dog's origin.
HEAD = (0, -254)
NECK = (0, -130)
TAIL = (132, -10)
LEG = (80, -130)
ARM = (96, -66)

# From the middle of the head.
EAR_ROOT = (106, -114)
CROWN = (0, -138)
EYE = (85, 20)
BROW = (72, -40)
CHEEK = (130, 74)
MUZZLE = (0, 40)

# From the muzzle.
MOUTH = (0, 46)
