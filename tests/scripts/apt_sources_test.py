"""The twin of the apt sources that scripts/build-windows reads Debian's source packages through, for each layout that a
Debian machine may have: one-line files, deb822 files, or both."""

import subprocess
import tempfile
import unittest
from pathlib import Path

BUILD_WINDOWS = Path(__file__).resolve().parents[2] / "scripts" / "build-windows"

ONE_LINE = """\
# deb http://archive.example/debian bookworm contrib
deb http://archive.example/debian bookworm main
deb-src http://archive.example/debian bookworm main
 deb\t[signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://security.example/debian-security bookworm-security main
"""
DEB822 = """\
Types: deb
URIs: http://archive.example/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

types: deb deb-src
URIs: http://mirror.example/debian
Suites: bookworm
Components: main non-free-firmware
"""
EXTRA_LIST = "deb http://mirror.example/extra bookworm main\n"

FROM_ONE_LINE = {
    "http://archive.example/debian bookworm main",
    "http://security.example/debian-security bookworm-security main",
}
FROM_DEB822 = {
    "http://archive.example/debian bookworm main",
    "http://archive.example/debian bookworm-updates main",
    "http://mirror.example/debian bookworm main",
    "http://mirror.example/debian bookworm non-free-firmware",
}


def source_targets(twin):
    """What apt would fetch the lists of source packages from, through the twin, as build-windows asks it."""
    options = []
    for name, value in {"Dir::Etc::sourcelist": twin / "none", "Dir::Etc::sourceparts": twin / "parts",
                        "Dir::State::Lists": twin / "lists", "Dir::Cache": twin / "cache"}.items():
        options += ["-o", f"{name}={value}"]
    listed = subprocess.run(["apt-get", *options, "indextargets", "--no-release-info",
                             "--format", "$(CREATED_BY) $(SITE) $(RELEASE) $(COMPONENT)"],
                            check=True, capture_output=True, text=True).stdout
    return {line.removeprefix("Sources ") for line in listed.splitlines() if line.startswith("Sources ")}


class AptSourcesTwin(unittest.TestCase):
    def test_each_layout_gives_source_packages_from_every_entry_and_names_its_files(self):
        layouts = [
            ("sources.list only", {"sources.list": ONE_LINE}, FROM_ONE_LINE,
             "/etc/apt/sources.list"),
            ("deb822 only", {"sources.list.d/debian.sources": DEB822}, FROM_DEB822,
             "/etc/apt/sources.list.d/debian.sources"),
            ("both", {"sources.list": ONE_LINE, "sources.list.d/debian.sources": DEB822,
                      "sources.list.d/extra.list": EXTRA_LIST},
             FROM_ONE_LINE | FROM_DEB822 | {"http://mirror.example/extra bookworm main"},
             "/etc/apt/sources.list.d/debian.sources /etc/apt/sources.list /etc/apt/sources.list.d/extra.list"),
        ]
        for layout, files, expected, named in layouts:
            with self.subTest(layout), tempfile.TemporaryDirectory() as folder:
                root, twin = Path(folder) / "root", Path(folder) / "twin"
                for name, text in files.items():
                    (root / "etc/apt" / name).parent.mkdir(parents=True, exist_ok=True)
                    (root / "etc/apt" / name).write_text(text)
                (twin / "lists" / "partial").mkdir(parents=True)
                said = subprocess.run([BUILD_WINDOWS, "--twin", root, twin],
                                      check=True, capture_output=True, text=True).stdout

                self.assertEqual(said, f"Debian's sources from {named}\n")
                self.assertEqual(source_targets(twin), expected)

    def test_a_machine_without_entries_is_told_so(self):
        layouts = [("nothing", {}),
                   ("only comments", {"sources.list": "# See sources.list.d/debian.sources\n",
                                      "sources.list.d/debian.sources": "# Types: deb\n"})]
        for layout, files in layouts:
            with self.subTest(layout), tempfile.TemporaryDirectory() as folder:
                root = Path(folder) / "root"
                (root / "etc/apt/sources.list.d").mkdir(parents=True)
                for name, text in files.items():
                    (root / "etc/apt" / name).write_text(text)
                failed = subprocess.run([BUILD_WINDOWS, "--twin", root, Path(folder) / "twin"],
                                        capture_output=True, text=True)

                self.assertNotEqual(failed.returncode, 0)
                self.assertIn(f"No apt sources in {root}/etc/apt/sources.list", failed.stderr)


if __name__ == "__main__":
    unittest.main()
