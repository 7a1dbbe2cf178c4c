"""Ears, tails and tufts. Each takes a breed and is drawn around the joint it turns on."""
from art.pen import *

EAR_PINK = "#FFB9B9"


def _flap(path, breed, *details):
    return shape(path, breed.ear, shade_of(breed.ear, 0.85), (-9, -13), group(details))


def floppy_ear(breed):
    gloss = lighten(breed.ear, 0.27)
    crease = shade_of(breed.ear, 0.85)
    return _flap("M-34,-10 C-8,-40 46,-38 82,-4 C112,24 136,72 130,112 C126,142 104,160 80,154"
                 " C52,146 46,110 38,76 C29,38 8,6 -34,-10Z", breed,
                 brush("M14,-16 Q48,-18 74,8", 11, gloss), brush("M84,20 Q90,28 93,36", 8, gloss),
                 brush("M78,96 Q84,112 82,128", 5, crease), brush("M98,84 Q106,102 103,120", 5, crease))


def long_ear(breed):
    freckles = (ellipse(x, y, size, size * 0.85, breed.light, 0.9) for x, y, size in
                ((84, 132, 10), (106, 100, 7), (72, 92, 5), (98, 164, 6)))
    return _flap("M-26,-12 C0,-36 46,-30 72,2 C98,36 126,100 126,146 C126,184 104,204 82,198"
                 " C50,188 48,130 40,86 C32,44 12,6 -26,-12Z", breed,
                 brush("M14,-14 Q46,-10 66,20", 10, lighten(breed.ear, 0.3)), freckles)


def curly_ear(breed):
    edge = [(-8, -12), (36, -24), (76, 2), (104, 44), (128, 92), (130, 144), (94, 178), (52, 154), (40, 104),
            (36, 56), (18, 18)]
    curls = (place(brush("M-11,-3 C-8,12 12,10 11,-5", 5, darken(breed.ear, 0.2)), x, y, rotate=turn)
             for x, y, turn in ((74, 66, -20), (102, 116, -30), (72, 132, 20)))
    return _flap(puff(edge, 0.68), breed, curls, brush("M14,-8 Q34,-16 52,0", 9, lighten(breed.ear)))


def folded_ear(breed):
    return _flap("M-30,-12 C-6,-44 50,-50 96,-24 C124,-8 134,20 126,52 C122,74 108,92 94,88"
                 " C60,76 40,16 -30,-12Z", breed,
                 brush("M14,-22 Q52,-32 86,-12", 10, lighten(breed.ear, 0.27)),
                 brush("M88,30 Q98,46 98,64", 5, darken(breed.ear)))


def _upright_ear(breed, height, width):
    top = -height
    outer = (f"M-64,10 C-52,-36 -4,{top + 14} 34,{top} Q52,{top - 5} 59,{top + 14}"
             f" C{width},{top + 60} {width},30 0,100Z")
    hollow = (f"M-26,4 C-14,-26 12,{top + 42} 32,{top + 30} Q40,{top + 27} 42,{top + 38}"
              f" C{width - 24},{top + 74} {width - 26},10 10,64Z")
    wisps = fill("M-28,8 Q-14,-20 2,-26 Q0,-14 6,-10 Q18,-22 30,-20 Q22,-8 26,0 Q38,-4 46,2 L10,66Z", breed.light)
    return _flap(outer, breed, shape(hollow, EAR_PINK, ROSE_SHADE, (5, 8), weight=0), wisps)


def pricked_ear(breed):
    return _upright_ear(breed, 88, 84)


def tall_ear(breed):
    return _upright_ear(breed, 116, 78)


def tipped_tail(breed):
    tip = fill("M20,-70 Q40,-50 52,-66 Q58,-44 74,-56 Q84,-38 104,-44 L110,-120 L30,-120Z", breed.light)
    return shape("M-8,8 C-12,-20 14,-26 28,-44 C40,-60 32,-84 40,-102 Q44,-110 52,-106 C76,-94 92,-74 94,-50"
                 " Q100,-52 104,-58 C112,-12 70,30 -8,8Z", breed.coat, breed.shade, (-8, -8), tip)


def curled_tail(breed):
    inside = dot(46, -66, 33, breed.light) + brush("M20,-34 C54,-14 88,-48 70,-74 C58,-88 38,-76 46,-60", tip=0.6)
    return shape("M-8,8 C-8,-10 4,-22 16,-30 C-8,-60 8,-112 56,-110 C108,-106 122,-48 88,-14 C66,8 30,14 -8,8Z",
                 breed.coat, breed.shade, (-7, -8), inside)


def whip_tail(breed):
    spots = dot(52, -24, 11, breed.ear) + dot(84, -62, 9, breed.ear) + dot(76, -122, 22, breed.ear)
    return shape("M-8,-22 C40,-24 66,-54 62,-108 C62,-130 82,-130 88,-110 C110,-40 66,14 -8,8Z",
                 breed.coat, breed.shade, (-5, -6), spots)


def pompom_tail(breed):
    pompom = shape(puff(ring(7, 36, x=70, y=-78)), breed.ear, shade_of(breed.ear), (-6, -8),
                   brush("M48,-88 Q54,-102 68,-102", 7, lighten(breed.ear)))
    return tube("M0,-4 Q56,-10 68,-64", breed.coat, 20) + pompom


def plume_tail(breed):
    underside = fill("M40,-140 Q74,-96 62,-78 Q82,-60 62,-36 Q64,-10 20,20 L140,20 L140,-140Z", breed.light)
    return shape("M-8,8 C-14,-24 20,-34 26,-62 C30,-86 18,-104 22,-128 C60,-132 92,-112 102,-88 Q108,-92 114,-98"
                 " Q124,-70 114,-48 Q120,-48 126,-50 C114,0 56,22 -8,8Z", breed.coat, breed.shade, (-8, -8), underside)


def stub_tail(breed):
    tip = fill("M30,-70 Q44,-40 58,-46 Q60,-22 96,-16 L100,-90Z", breed.light)
    return shape("M-8,8 C-4,-34 30,-58 66,-74 Q76,-76 76,-62 Q84,-64 90,-62 C94,-16 56,18 -8,8Z",
                 breed.coat, breed.shade, (-6, -7), tip)


def _lock(edge, breed):
    """Fur that grows out of the head, so it has no outline at its root."""
    return fill(edge + " L24,6 L-24,6Z", breed.coat) + line(edge)


def cowlick(breed):
    return _lock("M-34,0 C-44,-8 -46,-20 -40,-29 Q-28,-18 -14,-18 C-16,-36 0,-48 20,-46 Q10,-34 16,-19"
                 " Q30,-28 44,-21 Q36,-12 34,0", breed)


def wisp(breed):
    return _lock("M-22,-1 Q-22,-14 -12,-24 Q-6,-16 2,-13 Q10,-22 22,-21 Q18,-10 22,-1", breed)


def spikes(breed):
    return _lock("M-38,1 Q-42,-12 -36,-24 Q-26,-14 -16,-13 Q-14,-30 0,-40 Q14,-30 16,-13 Q26,-14 36,-24"
                 " Q42,-12 38,1", breed)


def topknot(breed):
    curls = shape(puff(ring(9, 76, 40, y=-6, turn=20), 0.62), breed.ear, shade_of(breed.ear), (-6, -9),
                  brush("M-52,-16 Q-42,-34 -20,-32", 8, lighten(breed.ear)))
    loop = shape("M0,0 C10,-22 34,-24 34,0 C34,24 10,22 0,0Z", PINK, PINK_SHADE, (-2, -4), weight=0.8)
    return curls + place(both_sides(loop) + shape(oval(0, 0, 8), ROSE, weight=0.8), 54, -26, rotate=24)


def holly():
    leaf = shape("M0,0 Q10,-4 12,-16 Q24,-8 34,-16 Q38,-4 52,0 Q38,4 34,16 Q24,8 12,16 Q10,4 0,0Z", LEAF, LEAF_SHADE,
                 (0, -5), weight=0.8)
    berries = (shape(oval(x, y, 10), RED, RED_SHADE, (-2, -3), dot(x - 3, y - 4, 2.5, WHITE), weight=0.8)
               for x, y in ((0, -10), (-10, 4), (10, 4)))
    return both_sides(place(leaf, 4, -4, rotate=-24)) + berries


def holly_sprig(_breed):
    return place(holly(), 0, -4)


def antlers(_breed):
    """Drawn around the middle of the head, and worn behind it."""
    beam = "M62,-120 C66,-170 84,-206 116,-228 M72,-172 Q48,-188 46,-214 M86,-198 Q116,-188 138,-194"
    return both_sides(tube(beam, "#F6DDB0", 21) + highlight("M78,-194 Q90,-214 108,-226", 5))
