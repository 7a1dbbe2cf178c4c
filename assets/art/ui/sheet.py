"""The UI kit's sheet. Every screen draws from it, so its subjects share their atlas pages."""
from art.ui import buttons, effects, hand, icons, marks, panels


def sprites(sheet):
    for subject in (buttons, panels, icons, marks, effects, hand):
        subject.add_to(sheet)
