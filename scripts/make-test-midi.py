#!/usr/bin/env python3
"""Writes a tiny General MIDI file (format 0, one track): four piano notes.

Usage: make-test-midi.py OUT.mid
"""
import struct
import sys

TICKS_PER_QUARTER = 96


def variable_length(value):
    """A MIDI variable-length quantity: 7 bits a byte, high bit set on all but the last."""
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.insert(0, (value & 0x7F) | 0x80)
        value >>= 7
    return bytes(out)


def track():
    events = bytearray()
    events += variable_length(0) + bytes([0xFF, 0x51, 0x03]) + (500000).to_bytes(3, "big")  # 120 bpm
    events += variable_length(0) + bytes([0xC0, 0x00])  # channel 1: acoustic grand piano
    for note in (60, 64, 67, 72):  # C major, up to the octave
        events += variable_length(0) + bytes([0x90, note, 100])
        events += variable_length(TICKS_PER_QUARTER // 2) + bytes([0x80, note, 0])
    events += variable_length(0) + bytes([0xFF, 0x2F, 0x00])  # end of track
    return b"MTrk" + struct.pack(">I", len(events)) + bytes(events)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    header = b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS_PER_QUARTER)
    with open(sys.argv[1], "wb") as f:
        f.write(header + track())


if __name__ == "__main__":
    main()
