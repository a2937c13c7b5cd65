"""The Chinese README says what the English one says: the same headings, in the same order and at the same levels,
and in each section the same figures. A figure is a number in digits, or a number word from two to twenty ("both"
and "twice" count as two); "one" and "一" are left out, as both languages use them for "a"."""

import re
import unittest
from collections import Counter
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

ENGLISH_NUMBERS = {word: value for value, word in enumerate(
    "two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen seventeen eighteen "
    "nineteen twenty".split(), start=2)} | {"both": 2, "twice": 2}
CHINESE_DIGITS = {"二": 2, "两": 2, "三": 3, "四": 4, "五": 5, "六": 6, "七": 7, "八": 8, "九": 9}

DIGITS = re.compile(r"\d+(?:,\d{3})*(?:\.\d+)?")
ENGLISH_WORD = re.compile(r"\b(" + "|".join(ENGLISH_NUMBERS) + r")\b", re.IGNORECASE)
# Not an ordinal (第三).
CHINESE_NUMBER = re.compile(r"(?<!第)([一二两三四五六七八九十]+)")


def chinese_value(numeral):
    """十一 is 11, 二十 is 20; None for 一 alone, and for what is no number."""
    if numeral == "一":
        return None
    if "十" not in numeral:
        return CHINESE_DIGITS.get(numeral) if len(numeral) == 1 else None
    tens, _, units = numeral.partition("十")
    if "十" in units or (tens and tens not in CHINESE_DIGITS) or (units and units not in CHINESE_DIGITS | {"一": 1}):
        return None
    return (CHINESE_DIGITS[tens] if tens else 1) * 10 + ({"一": 1} | CHINESE_DIGITS).get(units, 0)


def figures(text):
    found = Counter(match.replace(",", "") for match in DIGITS.findall(text))
    found.update(str(ENGLISH_NUMBERS[word.lower()]) for word in ENGLISH_WORD.findall(text))
    found.update(str(value) for numeral in CHINESE_NUMBER.findall(text) if (value := chinese_value(numeral)))
    return found


def sections(path):
    """Each heading's level and text, with the figures of the text below it, up to the next heading."""
    found = [(0, "(top)", [])]
    in_code = False
    for line in path.read_text(encoding="utf-8").splitlines():
        in_code ^= line.startswith("```")
        if heading := not in_code and re.match(r"(#+) (.*)", line):
            found.append((len(heading[1]), heading[2], []))
        else:
            found[-1][2].append(line)
    return [(level, title, figures("\n".join(lines))) for level, title, lines in found]


class Readmes(unittest.TestCase):
    def test_the_figure_rule_reads_both_languages(self):
        cases = [
            ("Under Wine, ten tests are skipped", {"10": 1}),
            ("在 Wine 下有十一个测试被跳过", {"11": 1}),
            ("二十个，十个，两次，三条", {"20": 1, "10": 1, "2": 1, "3": 1}),
            ("one run on 15 cores, 1,000 cards in 18.2 ms, both files", {"15": 1, "1000": 1, "18.2": 1, "2": 1}),
            ("一次运行，第三方", {}),
        ]
        for text, expected in cases:
            with self.subTest(text):
                self.assertEqual(figures(text), Counter(expected))

    def test_the_chinese_readme_has_the_headings_and_figures_of_the_english_one(self):
        english = sections(ROOT / "README.md")
        chinese = sections(ROOT / "README.zh-CN.md")

        self.assertEqual([level for level, _, _ in chinese], [level for level, _, _ in english],
                         f"headings: {[title for _, title, _ in chinese]} against {[title for _, title, _ in english]}")
        for (_, title, figures_en), (_, title_zh, figures_zh) in zip(english, chinese):
            with self.subTest(title):
                self.assertFalse(figures_zh != figures_en,
                                 f"{title_zh!r}: only in Chinese {dict(figures_zh - figures_en)}, "
                                 f"only in English {dict(figures_en - figures_zh)}")


if __name__ == "__main__":
    unittest.main()
