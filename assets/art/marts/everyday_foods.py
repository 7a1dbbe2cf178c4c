"""Every food of the everyday mart: its shapes in their flavours. The names are those of content/mart.yaml."""
from art.marts.grocery import add_foods
from art.marts.savoury import chips, corn_dog, cup_noodles, dumplings, onigiri, pizza, popcorn, sandwich, soda
from art.marts.spirit_treats import cloud_floss, dango, dew_flask, star_jar
from art.marts.sweets import chocolate_bar, doughnut, ice_pop, lollipop, macarons, milk, pudding
from art.pen import *

MART = "mart"
ORANGE, MATCHA, CUSTARD, CARAMEL = "#FFA552", "#A9CF6E", "#FFE58F", "#C9743A"

FOODS = [
    cup_noodles("SpicyNoodles", RED, "#F2704A"),
    cup_noodles("MisoNoodles", MINT, "#E9B264"),
    onigiri("SalmonOnigiri", "#FF9A76"),
    chips("SaltedChips", SKY, CUSTARD),
    chips("ChiliChips", RED, ORANGE),
    soda("Cola", COCOA, SKY),
    soda("MelonSoda", LEAF, GOLD),
    corn_dog("KetchupCornDog", RED, RED),
    corn_dog("MustardCornDog", SKY, GOLD),
    dumplings("PorkDumplings", CREAM),
    dumplings("ShrimpDumplings", ROSE),
    sandwich("TomatoSandwich", GOLD, RED),

    chocolate_bar("MilkChocolate", COCOA, LILAC),
    chocolate_bar("MatchaChocolate", MATCHA, PINK),
    doughnut("BerryDoughnut", PINK, MINT),
    doughnut("GrapeDoughnut", LILAC, GOLD),
    lollipop("RainbowLollipop", (PINK, GOLD, MINT, SKY)),
    lollipop("SourLollipop", (LEAF, CUSTARD)),
    pudding("CaramelPudding", CUSTARD, CARAMEL),
    macarons("Macarons", (MINT, LILAC, ROSE), PINK),
    milk("BananaMilk", CUSTARD, LEAF),
    milk("StrawberryMilk", ROSE, RED),
    ice_pop("WatermelonPop", "#FF7F86", LEAF, INK),
    ice_pop("BlueberryPop", SKY, LILAC, WHITE),

    star_jar("SunStars", GOLD),
    star_jar("CometStars", SKY),
    star_jar("RoseStars", ROSE),
    cloud_floss("DawnCloud", ROSE, CUSTARD),
    cloud_floss("RainCloud", lighten(SKY), LILAC),
    cloud_floss("DuskCloud", lighten(LILAC), ROSE),
    dew_flask("MorningDew", MINT),
    dew_flask("MoonDew", LILAC),
    dew_flask("HoneyDew", GOLD),
    dango("BlossomDango", (MATCHA, WHITE, ROSE)),
    dango("MoonDango", (LILAC, lighten(SKY), CUSTARD)),
    dango("SunsetDango", (PINK, ORANGE, CUSTARD)),

    popcorn("ButterPopcorn", RED, "#FFF3C4"),
    popcorn("CaramelPopcorn", SKY, "#F2B062"),
    popcorn("BerryPopcorn", MINT, ROSE),
    popcorn("CheesePopcorn", LILAC, GOLD),
    pizza("MiniPizza"),
]


def sprites(sheet):
    # The packages are never shown at their full size, and all of them are in memory at once.
    add_foods(sheet, MART, FOODS, package_density=1.15)
