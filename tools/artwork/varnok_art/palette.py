"""The house colours: ink, vermilion, jade and gold on warm paper."""

INK = "#1c2036"
NIGHT = "#1d2f57"
INDIGO = "#2f4f8f"
SKY = "#8fb8d8"
JADE = "#1f7a68"
MINT = "#a5d3bd"
CRIMSON = "#c01e35"
VERMILION = "#dc4f1f"
BLUSH = "#f0a196"
PLUM = "#6d3a78"
BRONZE = "#a9782b"
GOLD = "#e2b24e"
PALE_GOLD = "#f8e3a6"
PAPER = "#fffcf3"
WHITE = "#ffffff"
SILVER = "#d5d9e2"
SLATE = "#6c7389"
BROWN = "#7d5236"
SKIN = "#fde3c8"


def rgba(colour):
    """The four channels, from 0 to 1, of "#rrggbb" or "#rrggbbaa"."""
    return [byte / 255 for byte in bytes.fromhex(colour[1:].ljust(8, "f"))]


def mix(colour, other, amount):
    """`colour` moved towards `other`; an amount of 1 arrives there."""
    channels = (a + (b - a) * amount for a, b in zip(rgba(colour), rgba(other)))
    return "#" + bytes(round(255 * channel) for channel in channels).hex()


def fade(colour, opacity):
    return f"{colour[:7]}{round(255 * opacity):02x}"
