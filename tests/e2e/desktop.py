"""A private desktop for the built program, and the waiting that all journeys share."""

import os
import subprocess
import time


def wait_for(condition, what, seconds=60):
    """Returns the condition's first true value. The limit is generous, because only a failing test reaches it."""
    deadline = time.monotonic() + seconds
    while not (value := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"Waited in vain for {what}")
        time.sleep(0.05)
    return value


def run(*command):
    return subprocess.run([str(word) for word in command], check=True, capture_output=True, text=True).stdout


def output(*command):
    """What a command printed, also when it failed, as a search that finds nothing does."""
    return subprocess.run([str(word) for word in command], capture_output=True, text=True).stdout


def succeeds(*command):
    return subprocess.run(command, capture_output=True).returncode == 0


class Desktop:
    """An X server with a window manager and a tray, and for a program of this system the accessibility bus. All of it
    dies with the private network."""

    def __init__(self, folder, accessible=True):
        self._processes = []
        for name in ("HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "LOCALAPPDATA"):
            (folder / name).mkdir(mode=0o700)
            os.environ[name] = str(folder / name)
        for name in [name for name in os.environ if name.lower().endswith("_proxy")]:
            del os.environ[name]
        os.environ["LANG"] = "C.UTF-8"
        if accessible:
            os.environ.update(QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")

        # Parallel tests all get display 0, so they must share neither its socket file nor its compiled keymap.
        run("mount", "-t", "tmpfs", "keymaps", "/var/lib/xkb")
        display = self._start("Xvfb", "-displayfd", "1", "-nolisten", "unix", "-noreset",
                              "-screen", "0", "1600x1000x24")
        os.environ["DISPLAY"] = ":" + display.stdout.readline().strip()
        assert os.environ["DISPLAY"] != ":", "The X server did not start"
        if accessible:
            bus = self._start("dbus-daemon", "--session", "--print-address", f"--address=unix:path={folder}/bus")
            os.environ["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
            self._start("/usr/libexec/at-spi-bus-launcher", "--launch-immediately")
        self._start("openbox")
        wait_for(lambda: succeeds("xdotool", "get_num_desktops"), "the window manager")
        self._start("trayer", "--edge", "bottom", "--align", "left", "--widthtype", "pixel", "--width", "200",
                    "--height", "32")
        wait_for(lambda: succeeds("xdotool", "search", "--onlyvisible", "--class", "trayer"), "the tray")
        if accessible:
            wait_for(lambda: succeeds("dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                                      "org.a11y.Bus.GetAddress"), "the accessibility bus")

    def _start(self, *command):
        process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self._processes.append(process)
        return process

    def close(self):
        for process in reversed(self._processes):
            process.kill()
            process.wait()
            process.stdout.close()

    @staticmethod
    def clipboard():
        return output("xclip", "-o", "-selection", "clipboard")

    @staticmethod
    def screenshot(path):
        run("import", "-window", "root", path)
