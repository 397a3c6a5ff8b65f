"""Takes the Simplified Chinese face out of a Noto Sans CJK collection.

Usage: extract_face.py COLLECTION.ttc OUTPUT.ttf

Every glyph is kept, so that any nickname can be shown. The face gets a family name of its own,
which keeps the font matcher from confusing it with the copy installed on the system.
"""

import sys
from pathlib import Path

from fontTools.ttLib import TTCollection

SOURCE_FAMILY = "Noto Sans CJK SC"
FAMILY = "NotoSansSC"
FAMILY_NAME_ID = 1


def main(collection, output):
    faces = TTCollection(collection, lazy=True, recalcBBoxes=False, recalcTimestamp=False)
    face = next((f for f in faces if f["name"].getDebugName(FAMILY_NAME_ID) == SOURCE_FAMILY), None)
    if face is None:
        sys.exit(f"{collection} has no face named {SOURCE_FAMILY}")
    for record in face["name"].names:
        record.string = record.toUnicode().replace(SOURCE_FAMILY, FAMILY).replace("NotoSansCJKsc", FAMILY)
    Path(output).parent.mkdir(parents=True, exist_ok=True)
    face.save(output)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
