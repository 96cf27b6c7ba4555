#!/usr/bin/env python3
"""The desktop host in a real window on an Xvfb display of the suite's own, driven with xdotool as a
player would: what is typed reaches every text box and the requests carry exactly that, and the back
key at the lobby asks before the game ends.

    window_input.py HOST LOCAL_SERVER OUT_DIR

The first host talks to the local servers through loopback recorders, which keep every web command
and game-server frame it sends; the second runs with its own local servers. Pictures of the typed
boxes and of the quit question go to OUT_DIR. Without Xvfb or xdotool the suite fails."""

import os
import shutil
import signal
import struct
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from recorders import GameRecorder, WebRecorder  # noqa: E402
from xsession import Missing, Window, Xvfb, require, wait_for  # noqa: E402

# Window pixels (from the top-left corner) on the way, each with a colour it shows there: the buttons
# tapped and the screens they lead to.
GUEST = (600, 440), (46, 160, 67)
AVATAR_OK = (440, 540), (40, 110, 200)
NAME_BOX = (395, 85), (240, 195, 248)
LOBBY = (330, 200), (104, 55, 61)
PANEL_AVATAR = (60, 100), (107, 30, 95)
USER_INFO = (100, 400), (62, 93, 33)
EDIT_NAME = (385, 60), (40, 110, 200)
FRIENDS = (912, 90), (38, 58, 43), (915, 72)
SEARCH_TAB = (760, 65), (68, 98, 98)
SEARCH_BOX = (600, 180), (226, 221, 245)
SEARCH = (915, 162)
PRIVATE_ROOMS = (960, 200), (56, 72, 83)
JOIN = (520, 210), (46, 160, 67)
PASSWORD_BOX = (290, 255), (226, 221, 245)
PASSWORD_OK = (340, 230), (40, 110, 200)
NOTICE_OK = (450, 380), (46, 160, 67)
CHAT = (808, 50), (27, 36, 29)
CHAT_BOX = (620, 580), (226, 221, 245)
CHAT_SEND = (930, 576)
QUIT_YES = (350, 340), (70, 110, 170)
QUIT_NO = (610, 352)
PANEL_NAME = (120, 45, 330, 80)
# The lobby's offer badge turns for ever: at the lobby only the area around a target has to stand still.
LOBBY_STILL = 80
LOBBY_STILL_TOP = 150

FRIEND_ROOM = {"did": 31, "host": "127.0.0.1", "deskid": 5001, "userid": 77, "name": "Rita", "icon": 1,
               "gender": 1, "facebookid": "", "playercount": 1, "cipherneed": 1, "smallblind": 100}
CIPHER_WRONG = (990001, struct.pack(">i", 1005))


class Host:
    def __init__(self, xvfb, program, data, log, *args):
        self.log = log
        with open(log, "w") as out:
            env = dict(xvfb.env(), SDL_AUDIODRIVER="dummy")
            self.process = subprocess.Popen([program, "--data", data] + list(args), env=env, stdout=out,
                                            stderr=subprocess.STDOUT)
        try:
            self.window = Window(xvfb, "Quintara")
        except AssertionError:
            self.end()
            raise

    def text(self):
        with open(self.log, errors="replace") as f:
            return f.read()

    def children(self):
        found = set()
        for task in os.listdir("/proc/%d/task" % self.process.pid):
            with open("/proc/%d/task/%s/children" % (self.process.pid, task)) as f:
                found.update(int(p) for p in f.read().split())
        return found

    def end(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
        return self.process.wait(20)


def shows(window, point_colour):
    (x, y), colour = point_colour[:2]
    pixel = window.pixels(x, y, x + 1, y + 1)[0]
    return all(abs(a - b) <= 8 for a, b in zip(pixel, colour))


OUT = "."


def until(window, point_colour, what, timeout=20):
    try:
        wait_for(lambda: shows(window, point_colour), what, timeout)
    except AssertionError:
        window.picture(os.path.join(OUT, "failed-waiting-%s.png" % window.id))
        raise


def tap(window, target, expected, what, near=None):
    """Taps the target once it shows and the window stands still (a dialog sliding takes no taps),
    then waits for what the tap leads to. With near, only that many pixels around the target need
    to stand still (a table's timers run on)."""
    (x, y), _ = target[:2]
    area = (0, 0, window.width, window.height) if near is None else (
        max(x - near, 0), max(y - near, 0), x + near, y + near)

    def settled():
        return shows(window, target) and still(window, area)
    try:
        wait_for(settled, "the button for " + what)
    except AssertionError:
        window.picture(os.path.join(OUT, "failed-waiting-%s.png" % window.id))
        raise
    window.click(*(target[2] if len(target) > 2 else (x, y)))
    if expected is not None:
        until(window, expected, what)


def focus(window, box, caret_area):
    """Taps an empty box once the window stands still and waits for its caret (the text colour,
    dark): its keyboard is open."""
    def dark():
        return any(all(c < 70 for c in row[i:i + 3]) for row in region(window, *caret_area)
                   for i in range(0, len(row), 3))
    tap(window, box, None, "the box", near=80)
    try:
        wait_for(dark, "the caret in the box")
    except AssertionError:
        window.picture(os.path.join(OUT, "failed-waiting-%s.png" % window.id))
        raise


def still(window, area):
    before = region(window, *area)
    time.sleep(0.2)
    return before == region(window, *area)


def picture(window, area, path):
    """A picture once the area has taken in what was typed."""
    wait_for(lambda: still(window, area), "the typed text drawn")
    window.picture(path)


def region(window, left, top, right, bottom):
    return window.pixels(left, top, right, bottom)


def one(found, what):
    assert found, "no " + what
    return found


def fresh(folder):
    """A new player each run: the way in passes the first-login steps."""
    shutil.rmtree(folder, ignore_errors=True)
    return folder


def typing_run(xvfb, host_program, server_program, out):
    data = fresh(os.path.join(out, "typing-data"))
    server = subprocess.Popen([server_program, "--port", "0", "--data", data], stdout=subprocess.PIPE,
                              stderr=open(os.path.join(out, "typing-server.log"), "w"), text=True)
    room = GameRecorder(replies={18013: CIPHER_WRONG})
    web = None
    host = None
    try:
        url = server.stdout.readline().split()[-1]
        web = WebRecorder(url, {"Social/loadFriendDesk": [dict(FRIEND_ROOM, port=room.port)],
                                "User/changeName": {"errorcode": 0}})
        host = Host(xvfb, host_program, data, os.path.join(out, "typing-host.log"), "--web-service", web.url)
        w = host.window
        xvfb.screen.bind_characters("é")
        w.xdotool("windowfocus", "--sync", w.id)

        # A new guest: the avatar choice, then the name box opens by itself.
        tap(w, GUEST, AVATAR_OK, "the avatar choice after the guest login")
        w.key("Escape")
        until(w, NAME_BOX, "the name box")
        subprocess.run(["xclip", "-selection", "clipboard"], input=b"0123456789abcdefghijXYZ", env=xvfb.env(), stderr=subprocess.DEVNULL,
                       check=True)
        w.key(*["BackSpace"] * 12)
        w.key("ctrl+v", "Return")
        wait_for(lambda: web.sent("User/changeName"), "the rename request")
        assert web.sent("User/changeName")[-1] == {"name": "0123456789abcdef"}, web.sent("User/changeName")
        w.key("Escape")
        until(w, LOBBY, "the lobby")
        pasted = region(w, *PANEL_NAME)

        tap(w, PANEL_AVATAR, USER_INFO, "the user's profile", near=LOBBY_STILL)
        tap(w, EDIT_NAME, NAME_BOX, "the name box", near=LOBBY_STILL)
        w.key(*["BackSpace"] * 16)
        w.type("Rita é")
        picture(w, (160, 55, 410, 95), os.path.join(out, "name-typed.png"))
        w.key("Return")
        wait_for(lambda: len(web.sent("User/changeName")) == 2, "the second rename request")
        assert web.sent("User/changeName")[-1] == {"name": "Rita é"}, web.sent("User/changeName")
        w.key("Escape")
        until(w, LOBBY, "the lobby")
        wait_for(lambda: region(w, *PANEL_NAME) != pasted, "the new name on the lobby panel")
        w.picture(os.path.join(out, "name-on-panel.png"))

        tap(w, FRIENDS, SEARCH_TAB, "the friends dialog", near=LOBBY_STILL)
        tap(w, SEARCH_TAB, SEARCH_BOX, "the search page", near=40)
        focus(w, SEARCH_BOX, (70, 145, 90, 180))
        w.type("Ab1 é")
        picture(w, (65, 135, 800, 190), os.path.join(out, "search-typed.png"))
        w.click(*SEARCH)
        searched = wait_for(lambda: web.sent("User/searchUser"), "the search request")
        assert searched == [{"name": "Ab1 é"}], searched
        w.key("Escape")
        until(w, LOBBY, "the lobby")

        tap(w, PRIVATE_ROOMS, JOIN, "the friend's room", near=LOBBY_STILL)
        tap(w, JOIN, PASSWORD_OK, "the password entry", near=LOBBY_STILL)
        focus(w, PASSWORD_BOX, (102, 225, 120, 260))
        w.type("pw12")
        picture(w, (100, 218, 305, 266), os.path.join(out, "password-typed.png"))
        w.click(*PASSWORD_OK[0])
        joined = wait_for(lambda: room.sent(18013), "the join request")
        assert joined[0].endswith(b"\x00\x00\x13\x89pw12\x00"), joined
        until(w, NOTICE_OK, "the wrong-password notice")
        assert "pw12" not in host.text(), "the password is in the host's log"
        tap(w, NOTICE_OK, PASSWORD_OK, "the room list again", near=LOBBY_STILL)
        w.key("Escape")
        until(w, LOBBY, "the lobby")

        tap(w, LOBBY, CHAT, "the table", near=LOBBY_STILL)
        tap(w, CHAT, CHAT_BOX, "the chat dialog", near=60)
        focus(w, CHAT_BOX, (603, 550, 620, 585))
        w.type("gg all é")
        picture(w, (598, 544, 890, 592), os.path.join(out, "chat-typed.png"))
        w.click(*CHAT_SEND)
        chat = wait_for(lambda: web.games[0].sent(23000), "the chat request")
        assert chat[0].endswith("gg all é".encode() + b"\x00"), chat
    finally:
        if host is not None:
            host.end()
        if web is not None:
            web.stop()
        room.stop()
        server.terminate()
        server.wait(10)


def quit_run(xvfb, host_program, out):
    host = Host(xvfb, host_program, fresh(os.path.join(out, "quit-data")), os.path.join(out, "quit-host.log"))
    try:
        w = host.window
        servers = wait_for(host.children, "the host's local servers")
        tap(w, GUEST, AVATAR_OK, "the avatar choice after the guest login")
        w.key("Escape")
        until(w, NAME_BOX, "the name box")
        w.key("Escape")
        until(w, EDIT_NAME, "the name box closed")
        assert shows(w, USER_INFO), "the back key while editing closed the profile too"
        w.key("Escape")
        until(w, LOBBY, "the lobby")
        # Below the top bar: the offer badge in it turns for ever.
        lobby = w.pixels(0, LOBBY_STILL_TOP)

        w.key("Escape")
        until(w, QUIT_YES, "the quit question")
        w.picture(os.path.join(out, "quit-question.png"))
        w.click(*QUIT_NO)
        wait_for(lambda: w.pixels(0, LOBBY_STILL_TOP) == lobby, "the lobby as it was")
        assert host.process.poll() is None

        w.key("Escape")
        until(w, QUIT_YES, "the quit question")
        w.click(*QUIT_YES[0])
        assert host.process.wait(20) == 0, "the host ended with %s" % host.process.returncode
        assert "host ran 0 frames" not in host.text()
        left = [pid for pid in servers if os.path.exists("/proc/%d" % pid)
                and open("/proc/%d/stat" % pid).read().split()[2] != "Z"]
        assert not left, "server processes left behind: %s" % left
    finally:
        host.end()


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    global OUT
    host_program, server_program, out = sys.argv[1:]
    OUT = out
    os.makedirs(out, exist_ok=True)
    started = time.monotonic()
    displays = []
    try:
        require("xclip")
        # A display each: the two hosts run side by side.
        displays = [Xvfb(), Xvfb()]
    except Missing as missing:
        for xvfb in displays:
            xvfb.stop()
        print("window input: FAILED: %s" % missing)
        return 1
    runs = [("typing reached the search, rename, password and chat requests",
             lambda: typing_run(displays[0], host_program, server_program, out)),
            ("the quit question kept the lobby on No and ended the game on Yes",
             lambda: quit_run(displays[1], host_program, out))]
    failures = []

    def run(passed, body):
        try:
            body()
            print("window input: " + passed)
        except Exception as failure:  # each run reports its own failure
            failures.append(failure)
            print("window input: FAILED: %s: %s (pictures and logs in %s)" % (type(failure).__name__, failure, out))

    threads = [threading.Thread(target=run, args=r) for r in runs]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    for xvfb in displays:
        xvfb.stop()
    if failures:
        return 1
    print("window input: passed in %.1f s; pictures in %s" % (time.monotonic() - started, out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
