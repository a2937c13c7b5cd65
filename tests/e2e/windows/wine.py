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

from desktop import run, wait_for

# The root store keeps each certificate as a list of properties, of which this is the encoded certificate.
ENCODED_CERTIFICATE_PROPERTY = 32


class Wine:
    """A new prefix: a Windows user who has never run the program. Its processes end with `close`."""

    def __init__(self, prefix):
        shutil.rmtree(prefix, ignore_errors=True)
        prefix.parent.mkdir(parents=True, exist_ok=True)
        os.environ.update(WINEPREFIX=str(prefix), WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=")
        # It would warn that the 32-bit half is missing, which 64-bit programs don't need.
        subprocess.run(["wineboot", "--init"], check=True, capture_output=True)
        self.prefix = prefix
        # A program that crashes prints its backtrace and ends, where a dialog would keep it waiting.
        run("wine", "reg", "add", r"HKCU\Software\Wine\WineDbg", "/v", "ShowCrashDialog", "/t", "REG_DWORD", "/d", 0,
            "/f")

    def close(self):
        subprocess.run(["wineserver", "--kill"], check=False)

    def windows_environment(self, name):
        return run("wine", "cmd", "/c", f"echo %{name}%").strip()

    def unix_path(self, windows_path):
        return Path(run("winepath", "--unix", windows_path).strip())

    def registry_value(self, key, name):
        """The data of a value as `reg` prints it, or None where there is none."""
        found = subprocess.run(["wine", "reg", "query", key, "/v", name], capture_output=True, text=True)
        line = re.search(rf"^\s+{re.escape(name)}\s+REG_\w+\s*(.*?)\s*$", found.stdout, re.MULTILINE)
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
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(title)}( - .+)?$"],
                           capture_output=True, text=True).stdout.split()
    return found[0] if found else None


def active_window():
    return subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True).stdout.strip()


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
        search = ["xdotool", "search", "--onlyvisible", "--class", f"^{re.escape(Path(self._executable).name)}$"]
        return set(subprocess.run(search, capture_output=True, text=True).stdout.split())

    @property
    def console(self):
        return self._output_file.read_bytes().decode("utf-8", errors="replace").replace("\r\n", "\n")

    def is_running(self):
        return self.process.poll() is None

    def kill(self):
        self.process.kill()
        self.process.wait()
