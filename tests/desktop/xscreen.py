"""The X screen of a test display: the pixels of a window's area and PNG pictures of them, and
keys for characters the keyboard lacks, with libX11 itself (no other tool needed)."""

import ctypes
import ctypes.util
import struct
import zlib


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


_ALL_PLANES = 0xFFFFFFFF
_Z_PIXMAP = 2


class Screen:
    def __init__(self, display_name):
        self._x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self._x.XOpenDisplay.restype = ctypes.c_void_p
        self._x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self._x.XDefaultRootWindow.restype = ctypes.c_ulong
        self._x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self._x.XGetImage.restype = ctypes.POINTER(_XImage)
        self._x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                      ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self._x.XFree.argtypes = [ctypes.c_void_p]
        self._x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self._display = self._x.XOpenDisplay(display_name.encode())
        if not self._display:
            raise RuntimeError("cannot open display " + display_name)
        self._root = self._x.XDefaultRootWindow(self._display)

    def bind_characters(self, text):
        """Puts each character of text that no key makes on a spare key, for good: typing tools
        otherwise map a key for a moment only, and a window may read the key after it is gone."""
        x = self._x
        low, high = ctypes.c_int(), ctypes.c_int()
        x.XDisplayKeycodes(ctypes.c_void_p(self._display), ctypes.byref(low), ctypes.byref(high))
        count = high.value - low.value + 1
        per = ctypes.c_int()
        x.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
        x.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int, ctypes.POINTER(ctypes.c_int)]
        table = x.XGetKeyboardMapping(self._display, low.value, count, ctypes.byref(per))
        known = {table[i] for i in range(count * per.value)}
        spare = [low.value + k for k in range(count)
                 if all(table[k * per.value + j] == 0 for j in range(per.value))]
        x.XFree(table)
        x.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                             ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
        for char in dict.fromkeys(text):
            keysym = ord(char) if ord(char) < 0x100 else 0x01000000 | ord(char)
            if keysym in known:
                continue
            if not spare:
                raise RuntimeError("no spare key for " + repr(char))
            syms = (ctypes.c_ulong * 2)(keysym, keysym)
            x.XChangeKeyboardMapping(self._display, spare.pop(), 2, syms, 1)
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x.XSync(self._display, 0)

    def close(self):
        if self._display:
            self._x.XCloseDisplay(self._display)
            self._display = None

    def grab(self, x, y, width, height):
        """Rows of (r, g, b) bytes of the area, top row first."""
        image = self._x.XGetImage(self._display, self._root, x, y, width, height, _ALL_PLANES, _Z_PIXMAP)
        if not image:
            raise RuntimeError("the screen area cannot be read")
        im = image.contents
        if im.bits_per_pixel != 32:
            raise RuntimeError("a screen of %d bits per pixel" % im.bits_per_pixel)
        raw = ctypes.string_at(im.data, im.bytes_per_line * im.height)
        rows = []
        for row in range(im.height):
            line = raw[row * im.bytes_per_line: row * im.bytes_per_line + 4 * im.width]
            rgb = bytearray(3 * im.width)
            rgb[0::3] = line[2::4]
            rgb[1::3] = line[1::4]
            rgb[2::3] = line[0::4]
            rows.append(bytes(rgb))
        self._x.XFree(im.data)
        self._x.XFree(image)
        return rows

    @staticmethod
    def save_png(rows, path):
        width, height = len(rows[0]) // 3, len(rows)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        pixels = b"".join(b"\0" + row for row in rows)
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n")
            out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
            out.write(chunk(b"IDAT", zlib.compress(pixels, 6)))
            out.write(chunk(b"IEND", b""))
