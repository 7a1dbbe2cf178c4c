"""The lace napkin that a bought food stands on in both marts, lying on the table around its middle."""
from art.pen import *

_LINE = "#E8B9B4"


def napkin():
    lace = puff(ring(20, 104, 33), 0.62)
    eyelets = group(fill(oval(x, y, 4, 2.2), ROSE) for x, y in ring(20, 94, 29, turn=9))
    return group(place(fill(lace, INK, 0.12), 2, 5), fill(lace, WHITE), line(lace, _LINE, 3), eyelets,
                 fill(oval(0, 0, 78, 22), CREAM), line(oval(0, 0, 78, 22), ROSE, 3, dash="7 7"),
                 place(paw_mark(ROSE), 0, 0, (1.3, 0.6)))


def sprites(sheet):
    sheet.add("mart/napkin", napkin())
