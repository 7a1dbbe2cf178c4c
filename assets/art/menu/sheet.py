"""The menu's small things. They are on the screen together, so they share a page and its draw calls."""
from art.menu import celebration, christmas, props


def sprites(sheet):
    for subject in (props, christmas, celebration):
        subject.add_to(sheet)
