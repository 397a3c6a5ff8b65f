"""The caption map of the language switch, derived from the two language files."""

import json


def _captions(path):
    texts = json.loads(path.read_text(encoding="utf-8"))
    return {key: text for key, text in texts.items() if key.endswith(("_label_text", "_button_text"))}


def make(root):
    english = _captions(root / "locales/language_eng.json")
    chinese = _captions(root / "locales/language_chn.json")
    pairs = [(english[key], chinese[key]) for key in english]
    both_ways = dict(pairs + [(b, a) for a, b in pairs])
    if len(both_ways) != 2 * len(pairs):
        raise ValueError("two controls share a caption, so the language switch could not tell them apart")
    text = json.dumps(both_ways, ensure_ascii=False, indent=2)
    (root / "locales/language.json").write_text(text + "\n", encoding="utf-8")
