#!/usr/bin/env python3
# Prints the colour of a pixel of an Xvfb screen kept in a file (Xvfb -fbdir): "red green blue", each 0 to 255.
import struct
import sys

screen, x, y = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
with open(screen, "rb") as file:
    header = struct.unpack(">25I", file.read(100))
    headerSize, width, height, bytesPerLine, colourCount = header[0], header[4], header[5], header[12], header[19]
    if not (0 <= x < width and 0 <= y < height):
        sys.exit(f"{x},{y} lies off the {width}x{height} screen")
    file.seek(headerSize + colourCount * 12 + y * bytesPerLine + x * 4)
    blue, green, red, _ = file.read(4)
print(red, green, blue)
