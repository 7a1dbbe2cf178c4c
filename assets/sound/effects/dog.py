"""The dog's voice: a puppy's pitch, and a tune of its own for each feeling."""

from sound.kit.foley import bell, bubbling, clink, crackle, pop, sparkle, squish, voice, whoosh
from sound.kit.synth import hiss, series, tone


def _yip(pitch):
    return voice(0.13, (pitch * 0.8, pitch * 1.3, pitch), "iau")


def _woof(pitch):
    return voice(0.17, (pitch, pitch * 1.35, pitch, pitch * 0.7), "uaou", breath=0.35).flutter(70, 0.3)


def _pant(pitch):
    return whoosh(0.13, pitch, pitch * 1.15) + voice(0.12, pitch / 3.5, "aa") * 0.15


def dog_yip():
    return _yip(760)


def dog_bark():
    return series(0.24, _woof, (430, 460))


def dog_yum():
    return voice(0.2, (420, 470), "mum") + voice(0.48, (480, 680, 620, 440), "iamm").at(0.22)


def dog_delighted():
    return series(0.15, _yip, (620, 720)) + voice(0.42, (680, 1000, 1040, 900), "uaai", vibrato=0.03).at(0.32)


def dog_love():
    hearts = series(0.16, bell, (1319, 1760))
    return voice(0.8, (520, 760, 700, 560, 480), "aouu", vibrato=0.025) + hearts.at(0.45) * 0.25


def dog_starry():
    return voice(0.65, (440, 560, 820, 760), "uoaau") + sparkle().at(0.3) * 0.5


def dog_cheer():
    return voice(0.2, (520, 700), "uu") + voice(0.5, (900, 980, 760), "uuo", 0.2).at(0.22) + _yip(820).at(0.76)


def dog_giggle():
    return series(0.11, lambda pitch: voice(0.09, (pitch * 1.1, pitch), "ei", 0.3), (800, 860, 790, 720, 660))


def dog_petted():
    return voice(0.5, (400, 520, 470, 640), "muuu").flutter(26, 0.45) + series(0.14, _yip, (700, 800)).at(0.52) * 0.8


def dog_content():
    return series(0.24, lambda pitch: voice(0.27, (pitch * 0.95, pitch, pitch), "mum"), (440, 523, 587, 523))


def dog_refreshed():
    return pop(520) * 0.6 + voice(0.65, (640, 560, 400), "aaa", breath=0.7).at(0.1)


def dog_melt():
    return voice(1, (760, 620, 440, 320), "aoum", vibrato=0.05) + bubbling(0.4, 3, 300).at(0.7) * 0.3


def dog_lick_lips():
    smacks = series(0.13, pop, (620, 700))
    return squish(0.3, 700, 2200, 1200) + smacks.at(0.32) * 0.7 + voice(0.25, (480, 580), "mm").at(0.6) * 0.4


def dog_sour():
    return voice(0.7, (700, 980, 940, 620), "eiiu", vibrato=0.06).flutter(19, 0.5)


def dog_yuck():
    return voice(0.5, (460, 420, 270), "meea", breath=0.3).flutter(38, 0.7)


def dog_spicy():
    return series(0.16, _yip, (850, 950, 1050)) + series(0.14, _pant, (1900, 1500) * 2).at(0.5)


def dog_fire():
    flame = whoosh(1, 400, 1300, 700, 400).flutter(23, 0.4) * 1.6 + crackle(0.8, 18, 2600).at(0.15) * 0.5
    return voice(0.45, (560, 900, 1150), "uaa", breath=0.3) + flame.at(0.3)


def dog_panting():
    return series(0.15, _pant, (1700, 1300) * 4)


def dog_brain_freeze():
    ice = series(0.12, clink, (3136, 2637, 2349, 1976))
    return voice(0.9, (640, 600, 660, 560), "uiii").flutter(14, 0.9) + ice * 0.3


def dog_burp():
    return voice(0.38, (130, 165, 120, 95), "oaou", breath=0.15).flutter(42, 0.6) + _yip(820).at(0.55) * 0.45


def dog_hiccup():
    return series(0.5, lambda pitch: pop(300) * 0.6 + voice(0.08, (pitch, pitch * 1.9), "ii").at(0.02), (600, 660))


def dog_sigh():
    return whoosh(0.3, 900, 1500) * 0.4 + voice(0.8, (480, 400, 300), "aoum", breath=0.9).at(0.3)


def dog_whine():
    return series(0.45, lambda pitch: voice(0.42, (pitch, pitch * 1.25, pitch * 0.85), "mim", vibrato=0.03), (880, 800))


def dog_tummy_rumble():
    rumble = tone(0.95, (120, 180, 105, 150, 90), (1, 0.9, 0.7, 0.4, 0.2)).flutter((17, 26, 12), 0.8).swell(1, 0.7, 1)
    return rumble + bubbling(0.8, 7, 260) * 0.5 + voice(0.4, (760, 860, 620), "mum").at(1) * 0.5


def dog_surprised():
    return whoosh(0.1, 1200, 2400) * 0.5 + voice(0.24, (480, 700, 1200), "uoa").at(0.07)


def dog_curious():
    return voice(0.42, (460, 420, 500, 780), "mauu")


def dog_howl():
    return voice(0.2, (420, 560), "aa") + voice(1.1, (560, 790, 800, 780, 600), "auuuu", vibrato=0.02).at(0.15)


def dog_yawn():
    return voice(1, (420, 700, 950, 560, 340), "maaou", breath=0.4) + pop(380).at(1) * 0.4


def dog_snore():
    return whoosh(0.7, 350, 600).flutter(30, 0.9) + tone(0.65, (1400, 1250, 850), (1,), 0.02).swell().at(0.8) * 0.15


def dog_sniff():
    return series(0.13, lambda pitch: hiss(0.09, (pitch, pitch * 1.5), 3).swell(0.5, 1), (2100, 2300, 2200, 2700))


def dog_sneeze():
    breaths = series(0.28, lambda pitch: voice(0.2, (pitch, pitch * 1.25), "aa", 0.5), (520, 640))
    return breaths * 0.5 + (hiss(0.25, (4000, 2000)).struck() * 1.5 + voice(0.2, (900, 520), "iu").at(0.04)).at(0.6)
