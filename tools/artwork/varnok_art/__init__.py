"""The drawings and compositions behind every picture and sound of the game."""
