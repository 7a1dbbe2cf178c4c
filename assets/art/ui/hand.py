"""The gloved hand of the tutorials. Its origin is the tip of its finger."""
from art.pen import *


def hand():
    glove = ("M-14,14 C-14,-5 14,-5 14,14 L14,46 C20,36 36,38 38,52 C46,44 60,48 60,62 C70,56 81,63 80,78"
             " C80,104 72,118 60,128 L2,128 C-12,116 -30,98 -42,80 C-50,64 -32,54 -22,68 L-14,78Z")
    details = group(brush("M14,44 L15,66", 5), brush("M38,52 L38,69", 5), brush("M60,62 L59,74", 5),
                    place(paw_mark(ROSE), 32, 96, 0.72))
    cuff = shape(box(-8, 120, 78, 28, 13, 3), PINK, PINK_SHADE, (0, -6), highlight("M2,131 Q8,126 20,126", 4))
    drawing = shape(glove, WHITE, "#F3DDE0", (-6, -4), details) + cuff
    return place(silhouette(drawing, SHADOW), 5, 8, opacity=0.2) + drawing


def add_to(sheet):
    sheet.add("ui/hand", hand())
