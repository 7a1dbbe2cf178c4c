"""The six breeds: what tells one from another."""
from typing import Callable, NamedTuple

from art.dog import fur, markings
from art.pen import *

# The side of the head, from the temple at (170, -30) to the chin, which drops to `chin` when the mouth opens.
TUFTED = "C175,-2 184,24 202,40 Q200,51 190,54 Q193,66 199,73 Q192,83 178,82 C156,{jaw} 88,{chin} 0,{chin}"
PLUMP = "C178,-8 198,10 210,38 Q206,46 200,48 C206,{jaw} 104,{chin} 0,{chin}"
SLEEK = "C176,-4 182,24 179,52 C172,{jaw} 88,{chin} 0,{chin}"
CURLY = "Q194,-10 184,18 Q208,46 182,72 Q188,108 146,112 Q128,{chin} 84,{jaw} Q50,{chin} 0,{chin}"
RUFFED = ("Q182,-2 210,10 Q206,24 196,30 Q204,46 218,54 Q208,68 192,70 Q194,86 200,96 Q182,104 160,100"
          " C130,{jaw} 70,{chin} 0,{chin}")
JOWLY = "C176,-4 198,20 197,62 C196,{jaw} 130,{chin} 76,{jaw} Q44,{chin} 0,{chin}"


class Breed(NamedTuple):
    name: str
    coat: str
    shade: str
    ear: str
    cheeks: str
    marking: Callable
    draw_ear: Callable
    draw_tail: Callable
    draw_tuft: Callable
    light: str = CREAM
    brow: str = CREAM
    nose: str = INK
    iris: tuple = ("#A9603C", "#E09A56")
    upright_ears: bool = False
    body_spots: str = None
    draw_antlers: Callable = None


BREEDS = (
    Breed("biscuit", FUR, FUR_SHADE, EAR, TUFTED, markings.blaze, fur.floppy_ear, fur.tipped_tail, fur.cowlick),
    Breed("mochi", "#F9A862", "#E6884A", "#F9A862", PLUMP, markings.pale_cheeks, fur.pricked_ear, fur.curled_tail,
          fur.wisp, upright_ears=True),
    Breed("pepper", "#FFFCF7", "#EADCDC", "#7D6A78", SLEEK, markings.spots, fur.long_ear, fur.whip_tail, fur.wisp,
          light="#FFFCF7", brow="#7D6A78", body_spots="#7D6A78"),
    Breed("waffles", "#FAD9BE", "#EDBA9A", "#EBA784", CURLY, markings.pale_muzzle, fur.curly_ear, fur.pompom_tail,
          fur.topknot, brow="#DE9873"),
    Breed("nimbus", "#A3B1CF", "#8490B8", "#8E9BC0", RUFFED, markings.goggles, fur.tall_ear, fur.plume_tail,
          fur.spikes, light="#FFFCF7", brow="#A3B1CF", iris=("#4A8FD0", "#9BDDFB"), upright_ears=True),
    Breed("noel", "#D39A6C", "#BA7B55", "#96593E", JOWLY, markings.dapples, fur.folded_ear, fur.stub_tail,
          fur.holly_sprig, nose=RED, body_spots=CREAM, draw_antlers=fur.antlers),
)
