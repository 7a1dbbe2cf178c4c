"""The bake: turns the sources under assets/ into what the game loads."""
