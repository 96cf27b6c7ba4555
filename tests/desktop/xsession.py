"""A test's own X display (Xvfb on a free number) and the host's window on it, driven with xdotool."""

import os
import shutil
import subprocess
import time

from xscreen import Screen


class Missing(Exception):
    pass


def require(*tools):
    absent = [t for t in tools if shutil.which(t) is None]
    if absent:
        raise Missing("no %s here (scripts/setup installs them): this suite needs a display server "
                      "and drives a real window" % ", ".join(absent))


def wait_for(condition, what, timeout=20.0):
    """Polls condition until it gives something true; fails with what after timeout."""
    end = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.05)


class Xvfb:
    def __init__(self, first=100, size="1280x800x24"):
        require("Xvfb", "xdotool")
        for number in range(first, first + 100):
            if os.path.exists("/tmp/.X11-unix/X%d" % number) or os.path.exists("/tmp/.X%d-lock" % number):
                continue
            self.name = ":%d" % number
            self._process = subprocess.Popen(["Xvfb", self.name, "-screen", "0", size, "-nolisten", "tcp"],
                                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            socket_file = "/tmp/.X11-unix/X%d" % number
            try:
                wait_for(lambda: os.path.exists(socket_file) or self._process.poll() is not None,
                         "Xvfb on " + self.name, 10)
            except AssertionError:
                self.stop()
                raise
            if self._process.poll() is None:
                self.screen = Screen(self.name)
                return
        raise Missing("no free display number for Xvfb")

    def env(self):
        env = dict(os.environ)
        env["DISPLAY"] = self.name
        env.pop("SDL_VIDEODRIVER", None)
        return env

    def stop(self):
        if getattr(self, "screen", None) is not None:
            self.screen.close()
        if self._process.poll() is None:
            self._process.terminate()
            self._process.wait(10)


class Window:
    """The host's window: clicks at its pixels (from its top-left corner), keys and typing, and
    pictures of it."""

    def __init__(self, xvfb, title):
        self._xvfb = xvfb
        found = wait_for(lambda: self._search(title), "a window named " + title, 30)
        self.id = found[0]
        geometry = self.xdotool("getwindowgeometry", "--shell", self.id)
        values = dict(line.split("=", 1) for line in geometry.split())
        self.x, self.y = int(values["X"]), int(values["Y"])
        self.width, self.height = int(values["WIDTH"]), int(values["HEIGHT"])
        self.xdotool("windowfocus", "--sync", self.id)

    def _search(self, title):
        out = subprocess.run(["xdotool", "search", "--name", title], env=self._xvfb.env(),
                             capture_output=True, text=True).stdout.split()
        return out or None

    def xdotool(self, *args):
        return subprocess.run(["xdotool"] + list(args), env=self._xvfb.env(), capture_output=True, text=True,
                              check=True).stdout

    def click(self, x, y):
        self.xdotool("mousemove", "--window", self.id, str(x), str(y), "click", "1")

    def key(self, *keys):
        self.xdotool("key", "--delay", "30", *keys)

    def type(self, text):
        self.xdotool("type", "--delay", "40", text)

    def pixels(self, left=0, top=0, right=None, bottom=None):
        """Rows of (r, g, b) bytes of the window, or of the area given."""
        right = self.width if right is None else right
        bottom = self.height if bottom is None else bottom
        return self._xvfb.screen.grab(self.x + left, self.y + top, right - left, bottom - top)

    def picture(self, path):
        rows = self.pixels()
        Screen.save_png(rows, path)
        return rows
