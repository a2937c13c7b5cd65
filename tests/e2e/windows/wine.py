"""Windows under Wine: a user account of its own, and the program driven through the X server as a user would, by
keyboard. Qt's accessibility doesn't reach the desktop from Wine, so what the program did is read from its windows'
titles, its database, the registry and its console."""

import hashlib
import os
import re
import shutil
import ssl
import struct
import subprocess
from pathlib import Path
from xml.sax.saxutils import escape

from desktop import output, run, wait_for

# The root store keeps each certificate as a list of properties, of which this is the encoded certificate.
ENCODED_CERTIFICATE_PROPERTY = 32
# The recipe of every Wine prefix of the tests.
NEW_WINE_PREFIX = Path(__file__).resolve().parents[3] / "scripts" / "new-wine-prefix"
# Wine's own fonts, which Debian packages apart.
WINE_FONTS = Path("/usr/share/wine/fonts")


class Wine:
    """A new prefix: a Windows user who has never run the program. Its processes end with `close`. Its fonts are
    those of a Windows machine, or in a plain prefix all that the machine has, as a user may have installed fonts
    that Qt's font engine for Windows can't use."""

    def __init__(self, prefix, plain=False):
        prefix.parent.mkdir(parents=True, exist_ok=True)
        os.environ.update(WINEPREFIX=str(prefix), WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=")
        if not plain:
            os.environ["FONTCONFIG_FILE"] = str(self._windows_like_fonts(prefix.parent / "fonts"))
        # Its errors go to the journey's output.
        subprocess.run([NEW_WINE_PREFIX, prefix], check=True, stdout=subprocess.DEVNULL)
        self.prefix = prefix
        if not plain:
            # Windows' own user-interface font, in Wine's version, where Windows keeps its fonts.
            for name in ("tahoma.ttf", "tahomabd.ttf"):
                shutil.copy(WINE_FONTS / name, prefix / "drive_c" / "windows" / "Fonts")

    @staticmethod
    def _windows_like_fonts(folder):
        """Wine takes the folders of the machine's fonts from fontconfig and loads all that they hold. A Windows
        machine has no font without outlines, such as Debian's colour emoji, which Qt's Windows font engine would
        measure at its one bitmap size, 128 pixels: so Wine gets only the folders without one."""
        def folders(pattern):
            # fc-list prints each file as "FILE: ".
            return {str(Path(line.removesuffix(": ")).parent) for line in run("fc-list", pattern, "file").splitlines()}

        folder.mkdir(exist_ok=True)
        kept = sorted(folders(":outline=true") - folders(":outline=false") - folders(":color=true"))
        config = folder / "fonts.conf"
        config.write_text("<?xml version=\"1.0\"?>\n<fontconfig>\n"
                          + "".join(f"  <dir>{escape(name)}</dir>\n" for name in kept)
                          + f"  <cachedir>{escape(str(folder / 'cache'))}</cachedir>\n</fontconfig>\n")
        return config

    def close(self):
        subprocess.run(["wineserver", "--kill"], check=False)

    def windows_environment(self, name):
        return run("wine", "cmd", "/c", f"echo %{name}%").strip()

    def unix_path(self, windows_path):
        return Path(run("winepath", "--unix", windows_path).strip())

    def registry_value(self, key, name):
        """The data of a value as `reg` prints it, or None where there is none."""
        found = output("wine", "reg", "query", key, "/v", name)
        line = re.search(rf"^\s+{re.escape(name)}\s+REG_\w+\s*(.*?)\s*$", found, re.MULTILINE)
        return line and line[1]

    def set_registry_value(self, key, name, data):
        run("wine", "reg", "add", key, "/v", name, "/t", "REG_SZ", "/d", data, "/f")

    def trust(self, certificate_file):
        """Adds a certificate authority to the user's root store, written as the store keeps it in the registry: the
        encoded certificate as the one property of an entry named by its SHA-1 thumbprint."""
        encoded = ssl.PEM_cert_to_DER_cert(Path(certificate_file).read_text())
        entry = struct.pack("<III", ENCODED_CERTIFICATE_PROPERTY, 1, len(encoded)) + encoded
        key = rf"HKCU\Software\Microsoft\SystemCertificates\Root\Certificates\{hashlib.sha1(encoded).hexdigest().upper()}"
        run("wine", "reg", "add", key, "/v", "Blob", "/t", "REG_BINARY", "/d", entry.hex(), "/f")


def window(title):
    """The shown window of that title, or None. Qt on Windows adds the program's name to every title but its own."""
    found = output("xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(title)}( - .+)?$").split()
    return found[0] if found else None


def tray_tooltip(icon):
    """Whether Wine's tray shows a tooltip: a window of its own beside the one of the icon at that point."""
    for found in output("xdotool", "search", "--onlyvisible", "--class", "^explorer\\.exe$").split():
        # A window that has gone in the meantime has no geometry.
        geometry = dict(line.split("=") for line in output("xdotool", "getwindowgeometry", "--shell", found).split())
        if geometry and not (0 <= icon[0] - int(geometry["X"]) < int(geometry["WIDTH"])
                             and 0 <= icon[1] - int(geometry["Y"]) < int(geometry["HEIGHT"])):
            return True
    return False


def active_window():
    return output("xdotool", "getactivewindow").strip()


def wait_for_active(title):
    """Keys go to the window that has the focus, which a new window gets a moment after it is shown."""
    return wait_for(lambda: (found := window(title)) and found == active_window() and found,
                    f"the window {title!r} to have the focus")


def press(*keys):
    run("xdotool", "key", "--delay", 100, *keys)


def type_text(text):
    run("xdotool", "type", "--delay", 50, "--", text)


class WindowsProgram:
    """The installed program under Wine, with its console in a file."""

    def __init__(self, executable, folder, output_file):
        self._executable = executable
        self._output_file = output_file
        environment = {name: value for name, value in os.environ.items() if not name.startswith("QT_")}
        with self._output_file.open("wb") as output:
            self.process = subprocess.Popen(["wine", executable],
                                            cwd=folder, stdout=output, stderr=subprocess.STDOUT, env=environment)

    def windows(self):
        """Its shown windows, menus too. Wine names their class after the program's file."""
        return set(output("xdotool", "search", "--onlyvisible", "--class",
                          f"^{re.escape(Path(self._executable).name)}$").split())

    @property
    def console(self):
        return self._output_file.read_bytes().decode("utf-8", errors="replace").replace("\r\n", "\n")

    def is_running(self):
        return self.process.poll() is None

    def kill(self):
        self.process.kill()
        self.process.wait()
