"""The hamburger: seven layers, dropped or squirted."""
from art.dishes.hamburger import PIVOTS, SAUCES, layers
from rigs.dishes.assembly import Assembly


def rigs():
    rig = Assembly("hamburger")
    for step, options in layers().items():
        rig.layer(step, options, PIVOTS[step])
        if step != "sauce":
            rig.dropped(step, PIVOTS[step][1] - 20)
    rig.bottle("sauce", SAUCES)
    rig.add_sparkles()
    squirt = rig.poured("sauce", [(-78, -92), (76, -92)], -100)
    squirt.key("sauce", "scaleX", (0.2, 0), (0.85, 1)).key("sauce", "scaleY", (0.2, 0.5), (1, 1))
    yield rig
