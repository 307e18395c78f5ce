#!/usr/bin/env python3
"""Makes the icons, the page pictures and the animation of this folder from the drawings in svg/.

The results are committed, so only someone who changes a drawing needs to run this. It needs the
Debian packages librsvg2-bin, imagemagick and icoutils.
"""

import struct
import subprocess
import tempfile
from pathlib import Path

FOLDER = Path(__file__).resolve().parent

# Each tree icon and its layers, from the bottom up.
TREE_ICONS = {
    "root": ["root"],
    "sent": ["sent"],
    "joined": ["joined"],
    "update": ["update"],
    "server": ["server"],
    "review": ["page", "badge_active"],
    "review_ended": ["page", "badge_ended"],
    "ppdf": ["page_ppdf", "badge_active"],
    "ppdf_ended": ["page_ppdf", "badge_ended"],
}

# A page's picture is stretched over 20 x 20 dialog units, which is not a square. These canvases are that
# area in 9 point Segoe UI at 96 and 144 DPI. The drawing keeps clear of the first column, which is cut off.
PAGE_CANVASES = {"": (32, "35x38-2-3"), "_hidpi": (48, "50x63-1-7")}

GIF_SIZE = 128
GIF_FRAMES = 12
GIF_DELAY = 10  # hundredths of a second
GIF_INK = (0x26, 0x8A, 0x50)
GIF_BACKGROUND = 150  # This index is white and transparent; those below it fade from the ink to white.
KEEP_FRAME, CLEAR_FRAME = 1, 2


def run(*command, data=None):
    return subprocess.run([str(word) for word in command], input=data, stdout=subprocess.PIPE, check=True).stdout


def drawing(name):
    return (FOLDER / "svg" / f"{name}.svg").read_bytes()


def rasterise(svg, size):
    return run("rsvg-convert", "--width", size, "--height", size, data=svg)


def write_png(target, layers, size, *options):
    with tempfile.TemporaryDirectory() as scratch:
        files = [Path(scratch, f"{layer}.png") for layer in layers]
        for layer, file in zip(layers, files):
            file.write_bytes(rasterise(drawing(layer), size))
        # Without -strip every run would store its time in the file.
        run("convert", "-background", "none", *files, "-flatten", *options, "-strip", f"PNG32:{target}")


def write_icon(name, layers, sizes):
    with tempfile.TemporaryDirectory() as scratch:
        files = [Path(scratch, f"{size}.png") for size in sizes]
        for size, file in zip(sizes, files):
            write_png(file, layers, size)
        run("icotool", "--create", "--output", FOLDER / f"{name}.ico", *files)


def lzw(pixels):
    """Packs 8-bit pixels into a GIF's image data. A frame is too plain ever to fill the code table."""
    clear, end = 256, 257
    table = {bytes([value]): value for value in range(256)}
    codes = [(clear, 9)]
    word = b""
    for value in pixels:
        if word + bytes([value]) not in table:
            next_code = len(table) + 2
            codes.append((table[word], (next_code - 1).bit_length()))
            table[word + bytes([value])] = next_code
            word = b""
        word += bytes([value])
    assert len(table) + 2 < 4096
    codes += [(table[word], (len(table) + 1).bit_length()), (end, (len(table) + 2).bit_length())]

    bits = count = 0
    for code, width in codes:
        bits |= code << count
        count += width
    packed = bits.to_bytes((count + 7) // 8, "little")
    blocks = (packed[start : start + 255] for start in range(0, len(packed), 255))
    return b"\x08" + b"".join(bytes([len(block)]) + block for block in blocks) + b"\0"


def write_animation():
    """Written by hand, because image tools reorder the colour table and choose their own disposal methods."""
    gif = b"GIF89a" + struct.pack("<HHBBB", GIF_SIZE, GIF_SIZE, 0xF7, GIF_BACKGROUND, 0)
    for index in range(256):
        gif += bytes(ink + (255 - ink) * min(index, GIF_BACKGROUND) // GIF_BACKGROUND for ink in GIF_INK)
    gif += b"\x21\xff\x0bNETSCAPE2.0\x03\x01\0\0\0"  # Loop for ever.

    for frame in range(GIF_FRAMES):
        turned = drawing("loading").replace(b"rotate(0)", b"rotate(%d)" % (frame * 360 // GIF_FRAMES))
        opacities = run("convert", "-", "-alpha", "extract", "-depth", 8, "gray:-", data=rasterise(turned, GIF_SIZE))
        # Every frame covers the same pixels, so only the last has to be cleared away.
        disposal = CLEAR_FRAME if frame == GIF_FRAMES - 1 else KEEP_FRAME
        gif += b"\x21\xf9\x04" + struct.pack("<BHBB", disposal << 2 | 1, GIF_DELAY, GIF_BACKGROUND, 0)
        gif += b"\x2c" + struct.pack("<HHHHB", 0, 0, GIF_SIZE, GIF_SIZE, 0)
        gif += lzw(GIF_BACKGROUND * (255 - opacity) // 255 for opacity in opacities)
    (FOLDER / "loading.gif").write_bytes(gif + b"\x3b")


def main():
    write_icon("app", ["app"], [16, 20, 24, 32, 40, 48, 64])
    write_icon("app_hidpi", ["app"], [24, 32, 48, 64])
    write_icon("question", ["question"], [32, 40, 48, 64])
    for name, layers in TREE_ICONS.items():
        write_icon(name, layers, [16, 20])
        write_icon(f"{name}_hidpi", layers, [24, 32])
    for name in ("root", "sent", "joined"):
        for suffix, (size, canvas) in PAGE_CANVASES.items():
            write_png(FOLDER / f"{name}{suffix}.png", [name], size, "-extent", canvas)
    write_animation()


if __name__ == "__main__":
    main()
